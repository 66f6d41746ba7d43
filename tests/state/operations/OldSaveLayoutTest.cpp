/*
 * Checks that the old save's layout is read from and written to JSON with its exact member names.
 * Keys and values are parallel lists at two levels: collection names beside collections, and
 * variable names beside their entries.
 */
#include <gtest/gtest.h>

#include "platform/engine/json/JsonUtility.h"
#include "state/operations/OldSave.h"

namespace {

using Quillmoss::VoveVuzuruzad::OldSave;

TEST(OldSaveLayoutTest, ReadsTheNestedParallelLists) {
    OldSave save;
    engine::JsonUtility::FromJsonOverwrite(
        R"({"DataBase":{"m_keys":["Money","System"],"m_values":[)"
        R"({"Collection":{"m_keys":["Coins"],"m_values":[{"Type":0,"defaultData":"150","idData":""}]}},)"
        R"({"Collection":{"m_keys":["Level","Music"],"m_values":[{"Type":0,"defaultData":"3"},{"Type":3}]}}]}})",
        save);
    ASSERT_EQ(save.DataBase.m_keys.size(), 2U);
    ASSERT_EQ(save.DataBase.m_values.size(), 2U);
    // Index 1 in the keys is "System", so index 1 in the values is its collection.
    const OldSave::Collection& system = save.DataBase.m_values[1].Collection;
    ASSERT_EQ(system.m_keys.size(), 2U);
    EXPECT_EQ(system.m_keys[1], "Music");
    EXPECT_EQ(system.m_values[0].defaultData, "3");
    // This entry has a type but no other members, and reading must accept such gaps.
    EXPECT_EQ(system.m_values[1].Type, 3);
    EXPECT_EQ(save.DataBase.m_values[0].Collection.m_values[0].defaultData, "150");
}

TEST(OldSaveLayoutTest, WritesMembersNamedAsTheFields) {
    OldSave save;
    save.DataBase.m_keys = {"Money"};
    save.DataBase.m_values.resize(1);
    save.DataBase.m_values[0].Collection.m_keys = {"Coins"};
    // The braces fill Type, defaultData and idData in that order, which is also the order in the
    // written text.
    save.DataBase.m_values[0].Collection.m_values = {{0, "150", "id"}};
    EXPECT_EQ(engine::JsonUtility::ToJson(save),
              R"({"DataBase":{"m_keys":["Money"],"m_values":[{"Collection":{"m_keys":["Coins"],)"
              R"("m_values":[{"Type":0,"defaultData":"150","idData":"id"}]}}]}})");
}

}  // namespace
