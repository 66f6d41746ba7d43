/*
 * Checks the shipped reference table against the shipped catalogue of variables. It walks the
 * table's two levels of parallel lists and looks up each entry's id in the store, so a renamed id,
 * a changed type or a changed default on one side only makes it fail and names the entry.
 */
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "platform/sys/Guid.h"
#include "state/operations/OldSave.h"
#include "state/save/SaveManager.h"
#include "state/save/VariableBase.h"
#include "tests/support/EngineHarness.h"

namespace {

using Quillmoss::VoveVuzuruzad::OldSave;
using Quillmoss::VoveVuzuruzad::SaveManager;
using Quillmoss::VoveVuzuruzad::TypeData;

// The game's own reference table places every old name on a declared variable of the same kind.
TEST(ReferenceTableContentTest, EveryOldNameMapsToADeclaredVariableOfItsKind) {
    // The engine must be running before the table is loaded, and the store is reset so that it
    // starts from this engine's content.
    const EngineHarness harness;
    SaveManager::ResetForTests();
    // The capture has to exist before the load, or errors logged while reading the table would go
    // unnoticed.
    const engine::LogCapture log;
    const auto table = engine::Resources::Load<OldSave>(OldSave::referenceTablePath);
    ASSERT_TRUE(table);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    const auto& collections = table->DataBase;
    // Equal lengths are asserted before the loop because m_values is indexed by a position from
    // m_keys.
    ASSERT_EQ(collections.m_keys.size(), collections.m_values.size());
    for (std::size_t c = 0; c < collections.m_keys.size(); ++c) {
        const OldSave::Collection& collection = collections.m_values[c].Collection;
        ASSERT_EQ(collection.m_keys.size(), collection.m_values.size()) << collections.m_keys[c];
        for (std::size_t v = 0; v < collection.m_keys.size(); ++v) {
            // Gives "collection:variable", so a failure points at the table entry.
            const std::string where = collections.m_keys[c] + ":" + collection.m_keys[v];
            const auto& entry = collection.m_values[v];
            const auto id = sys::Guid::TryParse(entry.idData);
            ASSERT_TRUE(id) << where;
            const auto* variable = SaveManager::GetPersistentVariableBase(*id);
            ASSERT_NE(variable, nullptr) << where;
            // The table holds the type as a number, which must equal the declared TypeData value.
            EXPECT_EQ(variable->IdType(), static_cast<TypeData>(entry.Type)) << where;
            EXPECT_EQ(variable->DefaultValue(), entry.defaultData) << where;
        }
    }
    // Resets the store again so that no variables of the real catalogue carry over into later
    // tests.
    SaveManager::ResetForTests();
}

}  // namespace
