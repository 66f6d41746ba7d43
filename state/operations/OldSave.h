#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace Quillmoss::VoveVuzuruzad {

// The save layout before variables had GUIDs: collections of named variables, each map kept as two
// parallel lists, as the old tools wrote them. The same shape serves as the reference table that maps
// every old name to the GUID of the variable that holds it now.

// One old variable: in a player's save, defaultData is its value text; in the reference table, its default,
// and idData is the GUID of the variable that now holds it.
struct MValue2 {
    std::int32_t Type = 0;
    std::string defaultData;
    std::string idData;

    ENGINE_JSON_FIELDS(MValue2, Type, defaultData, idData)
};

// One old collection: variable names and their entries, position by position.
struct OldSaveCollection {
    std::vector<std::string> m_keys;
    std::vector<MValue2> m_values;

    // Reports lists of unequal length; the names without a partner are skipped.
    void OnAfterDeserialize() const;

    ENGINE_JSON_FIELDS(OldSaveCollection, m_keys, m_values)
};

struct MValue {
    OldSaveCollection Collection;

    ENGINE_JSON_FIELDS(MValue, Collection)
};

// Collection names and their collections, position by position.
struct Database {
    std::vector<std::string> m_keys;
    std::vector<MValue> m_values;

    void OnAfterDeserialize() const;

    ENGINE_JSON_FIELDS(Database, m_keys, m_values)
};

class OldSave final : public engine::ScriptableObject {
public:
    using Collection = OldSaveCollection;

    // The reference table: every old collection and variable name with the GUID of the variable that holds it
    // now.
    static constexpr std::string_view referenceTablePath = "SaveManager/Collections";

    Database DataBase;

    // "<name> (OldSave)", as the engine prints an asset.
    [[nodiscard]] std::string ToString() const;

    ENGINE_JSON_FIELDS(OldSave, DataBase)
};

}  // namespace Quillmoss::VoveVuzuruzad
