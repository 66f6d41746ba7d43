#pragma once

#include <utility>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "state/catalogue/NEconomyModifier.h"

namespace Quillmoss::Inventory {

// The price modifiers of one store slot.
struct ListContainer {
    std::vector<NEconomyModifier> modifiers;

    ListContainer() = default;
    explicit ListContainer(std::vector<NEconomyModifier> list) : modifiers(std::move(list)) {}

    ENGINE_JSON_FIELDS(ListContainer, modifiers)
};

// One modifier list per slot, parallel to the store's product ids (or service ids). A slot past its end has
// no modifiers of its own.
struct MasterList {
    std::vector<ListContainer> arrayModifiers;

    ENGINE_JSON_FIELDS(MasterList, arrayModifiers)
};

}  // namespace Quillmoss::Inventory
