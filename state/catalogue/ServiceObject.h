#pragma once

#include <string>

#include "platform/engine/json/JsonFields.h"
#include "state/catalogue/GenericObject.h"

namespace Quillmoss::Inventory {

// A catalogue entry that is paid for but delivers no item.
class ServiceObject : public GenericObject {
public:
    std::string name;

    ENGINE_JSON_FIELDS_WITH_BASE(ServiceObject, GenericObject, name)
};

}  // namespace Quillmoss::Inventory
