#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace Quillmoss::VoveVuzuruzad {

// One variable as the catalogue file writes it. Kinds and owners are spelled by name ("Int",
// "SaveManagerGUI").
struct CatalogueVariable {
    std::string id;
    std::string name;
    std::string type;
    std::string owner = "SaveManagerGUI";
    std::string defaultValue;
    std::string description;

    ENGINE_JSON_FIELDS(CatalogueVariable, id, name, type, owner, (defaultValue, "default"), description)
};

struct CatalogueCollection {
    std::string name;
    std::vector<CatalogueVariable> variables;

    ENGINE_JSON_FIELDS(CatalogueCollection, name, variables)
};

// The authored catalogue of persistent variables ("SaveManager/CollectionsNew"), grouped by collection:
//
//     {"collections": [{"name": "Currency", "variables": [
//         {"id": "…", "name": "Currency_2_Tickets", "type": "Int", "default": "0", "description":
//         "Coins"}]}]}
class VariableCatalogue : public engine::ScriptableObject {
public:
    std::int64_t initialDate = 0;
    std::vector<CatalogueCollection> collections;

    ENGINE_JSON_FIELDS(VariableCatalogue, initialDate, collections)
};

}  // namespace Quillmoss::VoveVuzuruzad
