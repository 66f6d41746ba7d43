/*
 * Moves the values of an old-layout save onto the variables declared now. OnParse reads the text
 * as JSON, fills an OldSave from it and walks its collections and their variables by index.
 * MigrateVariable looks each pair of names up in the reference table, takes the GUID text found
 * there and writes the old text under that GUID through SaveManager. A variable that cannot be
 * placed is passed over and the walk goes on.
 */
#include "state/operations/OldSaveParser.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/json/Json.h"
#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "platform/sys/Guid.h"
#include "state/save/SaveManager.h"

namespace {

using Quillmoss::VoveVuzuruzad::MValue2;
using Quillmoss::VoveVuzuruzad::OldSave;
using Quillmoss::VoveVuzuruzad::SaveManager;

// The partner of the first occurrence of `name` in a pair of parallel lists; none when the name is absent or
// has no partner.
template <class Value>
const Value* FindByName(const std::vector<std::string>& names, const std::vector<Value>& values,
                        const std::string& name) {
    const auto found = std::find(names.begin(), names.end(), name);
    const auto position = static_cast<std::size_t>(found - names.begin());
    return position < values.size() ? &values[position] : nullptr;
}

void LogNotInReferenceTable(std::string_view what, const std::string& collectionName,
                            const std::string& variableName) {
    engine::Debug::LogWarning(std::string(what) + "\"" + collectionName + ":" + variableName +
                              "\" don't exist in NewCollection File (Or not parse Guid assigned)");
}

// The old entry's text goes to the variable the reference table names, when the catalogue still declares it.
void MigrateVariable(const OldSave::Collection* referenceCollection, const std::string& collectionName,
                     const std::string& variableName, const MValue2& oldEntry) {
    // A missing collection is checked here and not in the caller's loop, so every variable in it
    // gets a warning of its own.
    if (referenceCollection == nullptr) {
        LogNotInReferenceTable("The Collection ", collectionName, variableName);
        return;
    }
    const MValue2* reference =
        FindByName(referenceCollection->m_keys, referenceCollection->m_values, variableName);
    if (reference == nullptr) {
        LogNotInReferenceTable("The Variable ", collectionName, variableName);
        return;
    }
    // The reference entry supplies only the GUID; the value written is the old entry's own
    // defaultData. The GUID is dereferenced only after it has parsed, so the order of the two
    // tests below matters.
    const auto id = sys::Guid::TryParse(reference->idData);
    if (id && SaveManager::ExistPersistentVariable(*id)) {
        SaveManager::SaveScritableFile().SetVariableValue(*id, oldEntry.defaultData);
    }
}

}  // namespace

bool OldSaveParser::OnParse(std::string_view JSON, const OldSave& OldSaveCollection) {
    engine::Debug::Log("JSON:" + std::string(JSON));
    const auto document = engine::ParseJson(JSON, "The old save");
    if (!document) {
        return false;
    }
    // A bare array or number can be valid JSON too, so the shape is checked before any field is
    // read.
    if (!document->is_object()) {
        engine::Debug::LogError("The old save is not a JSON object with \"DataBase\"");
        return false;
    }
    OldSave save;
    engine::JsonUtility::FromJsonDocumentOverwrite(*document, save);
    engine::Debug::Log("Save: " + save.ToString());

    const auto& names = save.DataBase.m_keys;
    const auto& collections = save.DataBase.m_values;
    const auto& referenceTable = OldSaveCollection.DataBase;
    // Names and collections are separate lists read from data and may differ in length. The
    // shorter one sets the bound: three names with two collections give two passes.
    for (std::size_t c = 0; c < std::min(names.size(), collections.size()); ++c) {
        const OldSave::Collection& collection = collections[c].Collection;
        const auto* referenceCollection =
            FindByName(referenceTable.m_keys, referenceTable.m_values, names[c]);
        for (std::size_t v = 0; v < std::min(collection.m_keys.size(), collection.m_values.size()); ++v) {
            MigrateVariable(referenceCollection != nullptr ? &referenceCollection->Collection : nullptr,
                            names[c], collection.m_keys[v], collection.m_values[v]);
        }
    }
    // True means the text was readable, even when no variable found a place.
    return true;
}
