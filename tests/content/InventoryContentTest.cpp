/*
 * Checks the game's inventory records against the variables catalogue, since every item keeps its
 * count in a catalogue variable found by the item's GUID. The fixture loads both sides, and the
 * tests go from the records as a whole, through the items inside them, to the variable behind each
 * item. Undeclared counters are gathered and reported together, so one run lists everything the
 * catalogue lacks.
 */
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Ref.h"
#include "platform/engine/resources/Resources.h"
#include "platform/sys/Guid.h"
#include "state/inventory/InventoriesRecord.h"
#include "state/inventory/InventoryItemBase.h"
#include "state/inventory/InventoryRecordBase.h"
#include "state/inventory/InventoryType.h"
#include "state/save/SaveController.h"
#include "state/save/SaveManager.h"
#include "state/save/VariableBase.h"
#include "state/save/catalogue/CatalogueLoader.h"
#include "tests/support/EngineHarness.h"

namespace {

using Quillmoss::Inventory::eInventoryType;
using Quillmoss::Inventory::InventoriesRecord;
using Quillmoss::Inventory::InventoryItemBase;
using Quillmoss::Inventory::InventoryRecordBase;
using Quillmoss::Inventory::InventoryTypeName;
using Quillmoss::VoveVuzuruzad::SaveController;
using Quillmoss::VoveVuzuruzad::SaveManager;
using Quillmoss::VoveVuzuruzad::TypeData;
namespace CatalogueLoader = Quillmoss::VoveVuzuruzad::CatalogueLoader;

// The inventory types the game's screens, shops and narrative read.
constexpr eInventoryType kTypesTheGameUses[] = {
    eInventoryType::Items,         eInventoryType::Currency,    eInventoryType::TrainConductors,
    eInventoryType::Passengers,    eInventoryType::TrainSkins,  eInventoryType::Wallpapers,
    eInventoryType::TrainStickers, eInventoryType::TrainWagons, eInventoryType::WagonPlacesOnSell,
};

// Looks at the version in the high half of byte 6 and the variant in the top two bits of byte 8.
// Bytes 0x4A and 0x9C pass, as 0x4A >> 4 is 4 and 0x9C & 0xC0 is 0x80; with 0xC1 as byte 8 the
// mask gives 0xC0 and the GUID fails.
bool IsVersion4(const sys::Guid& guid) {
    return (guid.Bytes()[6] >> 4) == 4 && (guid.Bytes()[8] & 0xC0) == 0x80;
}

// The catalogue entry an item's counter needs, as the catalogue file writes it.
std::string CatalogueEntry(const InventoryItemBase& item) {
    // The entry does not say which collection it goes into; the failure that prints it names that.
    return "{\"id\": \"" + item.SmidSerializable() + "\", \"name\": \"" + item.VariableCompositeName() +
           "\", \"type\": \"Int\", \"owner\": \"InventoryManager\", \"default\": \"0\", \"description\": \"" +
           item.Description() + "\"}";
}

// The game's inventory records checked against the variables catalogue: every item counts in an integer
// declared under the naming rule, in the collection of its type.
class InventoryContentTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests use the catalogue
    // without checking it again. Loader faults are not looked at in this file.
    void SetUp() override {
        variables = CatalogueLoader::Load(SaveManager::CatalogueResourcePath).controller;
        ASSERT_NE(variables, nullptr);
        records = engine::Resources::LoadAll<InventoryRecordBase>(InventoriesRecord::ResourceFolder);
        // Without this, an empty folder would let the loops over the records pass with nothing
        // checked.
        ASSERT_FALSE(records.empty()) << "no inventory record";
    }

    EngineHarness harness;
    std::unique_ptr<SaveController> variables;
    std::vector<engine::Ref<InventoryRecordBase>> records;
};

// A repeated type or a name that does not follow the type fails in the first loop, and a needed
// type without a record in the second. A record of a type outside the needed list is allowed.
TEST_F(InventoryContentTest, EveryTypeTheGameUsesHasOneRecordNamedAfterIt) {
    std::set<eInventoryType> seen;
    for (const auto& record : records) {
        EXPECT_TRUE(seen.insert(record->InventoryType()).second)
            << record->Name() << ": a second record of " << InventoryTypeName(record->InventoryType());
        EXPECT_EQ(record->Name(), "Inventory_" + InventoryTypeName(record->InventoryType()));
    }
    for (const eInventoryType type : kTypesTheGameUses) {
        EXPECT_TRUE(seen.contains(type)) << "no record of " << InventoryTypeName(type);
    }
}

TEST_F(InventoryContentTest, ItemsBelongToTheirRecordWithUniqueIdsAndVersion4Guids) {
    // Declared outside the loop because GUIDs must differ across all records, while ids start
    // afresh for each one: id 1 may appear in two records but not twice in the same one.
    std::set<sys::Guid> guids;
    for (const auto& record : records) {
        EXPECT_FALSE(record->InventoryObjects().empty()) << record->Name() << " has no item";
        std::set<std::int32_t> ids;
        for (const InventoryItemBase& item : record->InventoryObjects()) {
            const std::string where = record->Name() + ": " + item.VariableCompositeName();
            EXPECT_EQ(item.Type(), record->InventoryType()) << where;
            EXPECT_TRUE(ids.insert(item.Id()).second) << where << " repeats an id";
            EXPECT_FALSE(item.ObjectName().empty()) << where;
            // Compares the stored text with the parsed GUID written out again, so other spellings
            // of the same value fail.
            EXPECT_EQ(item.SmidSerializable(), item.SaveManagerId().ToString())
                << where << ": lower-case GUID text";
            EXPECT_TRUE(IsVersion4(item.SaveManagerId())) << where;
            EXPECT_TRUE(guids.insert(item.SaveManagerId()).second) << where << " repeats a GUID";
        }
    }
}

// Goes from the item to its variable by GUID and then back from collection and name to the GUID.
// Both ways must agree, or code using the name would reach a different counter than the item does.
TEST_F(InventoryContentTest, EveryItemCountsInADeclaredIntegerNamedByTheRule) {
    // Missing entries, by collection, in the catalogue's own form, so the failure says what to declare.
    std::map<std::string, std::vector<std::string>> missing;
    for (const auto& record : records) {
        for (const InventoryItemBase& item : record->InventoryObjects()) {
            const std::string collection = InventoryTypeName(item.Type());
            const auto* variable = variables->GetVariable(item.SaveManagerId());
            if (variable == nullptr) {
                missing[collection].push_back(CatalogueEntry(item));
                // The checks below need the variable, so an undeclared item is noted and the loop
                // goes on to find the rest.
                continue;
            }
            const std::string where = item.VariableCompositeName();
            EXPECT_EQ(variable->IdType(), TypeData::Int) << where;
            EXPECT_EQ(variable->NameCollection(), collection) << where;
            EXPECT_EQ(variable->NameVariable(), item.VariableCompositeName()) << where;
            EXPECT_EQ(variables->GetVariableID(collection, item.VariableCompositeName()),
                      item.SaveManagerId())
                << where;
        }
    }
    // Gives one failure per collection, with each entry on its own line; when nothing is missing
    // the loop does not run.
    for (const auto& [collection, entries] : missing) {
        std::string lines;
        for (const std::string& entry : entries) {
            lines += "\n    " + entry;
        }
        ADD_FAILURE() << "collection \"" << collection << "\" lacks " << entries.size()
                      << " item counters:" << lines;
    }
}

}  // namespace
