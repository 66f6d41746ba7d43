/*
 * Loads the game's real content and checks that the references inside it lead somewhere: stores to
 * catalogue entries, products to inventory items, currencies and modifier conditions to declared
 * variables. SetUp loads the variables, the trading catalogue and the stores into the fixture, and
 * the Expect helpers look up GUID texts among those variables. The "where" text passed down to the
 * helpers names the entry at fault in the failure message. The quests are read from their own
 * database.
 */
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "platform/sys/Guid.h"
#include "platform/sys/NumberFormat.h"
#include "state/catalogue/NEconomyModifier.h"
#include "state/catalogue/TradingManager.h"
#include "state/catalogue/TradingObject.h"
#include "state/inventory/InventoriesRecord.h"
#include "state/inventory/InventoryType.h"
#include "state/quests/QuestData.h"
#include "state/quests/QuestDatabase.h"
#include "state/save/SaveController.h"
#include "state/save/SaveManager.h"
#include "state/save/catalogue/CatalogueLoader.h"
#include "state/stores/NStoreObject.h"
#include "tests/support/EngineHarness.h"

namespace {

using Quillmoss::Inventory::GenericObject;
using Quillmoss::Inventory::InventoriesRecord;
using Quillmoss::Inventory::NEconomyModifier;
using Quillmoss::Inventory::NStoreObject;
using Quillmoss::Inventory::TradingObject;
using Quillmoss::VoveVuzuruzad::SaveController;
using Quillmoss::VoveVuzuruzad::SaveManager;
using Quillmoss::VoveVuzuruzad::TradingManager;
using Quillmoss::VoveVuzuruzad::TypeData;
using VoveVuzuruzad::Quests::QuestData;
using VoveVuzuruzad::Quests::QuestDatabase;
namespace CatalogueLoader = Quillmoss::VoveVuzuruzad::CatalogueLoader;

// The game's own content: the trading catalogue, every store and the quests, checked against the inventory
// records and the variables catalogue.
class StoresContentTest : public ::testing::Test {
protected:
    // gtest does not run the test body after a fatal failure in SetUp, so the tests can use the
    // variables and the trading catalogue without checking them again. The list of stores is not
    // checked here.
    void SetUp() override {
        variables = CatalogueLoader::Load(SaveManager::CatalogueResourcePath).controller;
        ASSERT_NE(variables, nullptr);
        trading = engine::Resources::Load<TradingObject>("Stores/Trading");
        ASSERT_TRUE(trading) << "the trading catalogue is missing";
        stores = engine::Resources::LoadAll<NStoreObject>("Stores");
    }

    // The GUID text names a declared variable of the kind.
    void ExpectDeclared(const std::string& guidText, TypeData kind, const std::string& where) const {
        // The checks go from text to GUID, from GUID to variable and from variable to its kind.
        // The first two are fatal because the next step dereferences their result; a wrong kind is
        // only recorded.
        const auto id = sys::Guid::TryParse(guidText);
        ASSERT_TRUE(id.has_value()) << where << ": \"" << guidText << "\" is not a GUID";
        const auto* variable = variables->GetVariable(*id);
        ASSERT_NE(variable, nullptr) << where << ": " << guidText << " is not declared";
        EXPECT_EQ(variable->IdType(), kind) << where << ": " << variable->FullPath();
    }

    void ExpectModifiersResolve(const std::vector<NEconomyModifier>& modifiers,
                                const std::string& where) const {
        // Conditions name their variables by GUID text. Here a variable only has to exist, while
        // its kind is left open. A text that is no GUID ends the walk, but an undeclared variable
        // does not, so several can be reported in one run.
        for (const NEconomyModifier& modifier : modifiers) {
            for (const auto& condition : modifier.variable.variables) {
                const auto id = sys::Guid::TryParse(condition.variable);
                ASSERT_TRUE(id.has_value()) << where << " " << modifier.name;
                EXPECT_NE(variables->GetVariable(*id), nullptr) << where << " " << modifier.name;
            }
        }
    }

    void ExpectCurrencyDeclared(const GenericObject& entry, const std::string& where) const {
        // An entry that uses the default currency has its own currency text left unchecked. The
        // default currency itself is checked once, for the whole catalogue.
        if (!entry.defaultCurrency) {
            ExpectDeclared(entry.currency, TypeData::Int, where + " currency");
        }
        ExpectModifiersResolve(entry.modifiers, where);
    }

    EngineHarness harness;
    std::unique_ptr<SaveController> variables;
    engine::Ref<TradingObject> trading;
    std::vector<engine::Ref<NStoreObject>> stores;
};

TEST_F(StoresContentTest, EveryCatalogueEntryHasAnIdAndEveryProductSellsAnItem) {
    // The ids are kept in lists beside the entries, with entry i having id i. The loops below use
    // one index for both lists, so different lengths must stop the test here.
    ASSERT_EQ(trading->Products.size(), trading->indexProducts.size());
    ASSERT_EQ(trading->Services.size(), trading->indexServices.size());
    // A set drops duplicates, so the sizes agree only if no id repeats: the ids 1, 2, 2 would give
    // 2 against 3.
    EXPECT_EQ(std::set<int>(trading->indexProducts.begin(), trading->indexProducts.end()).size(),
              trading->indexProducts.size())
        << "product ids are unique";
    EXPECT_EQ(std::set<int>(trading->indexServices.begin(), trading->indexServices.end()).size(),
              trading->indexServices.size())
        << "service ids are unique";
    ExpectDeclared(trading->defualtCurrency, TypeData::Int, "the default currency");

    for (std::size_t i = 0; i < trading->Products.size(); ++i) {
        const auto& product = trading->Products[i];
        const std::string where = "product " + sys::ToString(trading->indexProducts[i]);
        // A product points to its item by inventory type and id together, so the same id can be
        // right in one inventory and lead nowhere in another.
        EXPECT_NE(InventoriesRecord::GetItemFromInventoryTypeAndId(product.inventory, product.inventoryId),
                  nullptr)
            << where << " sells " << Quillmoss::Inventory::InventoryTypeName(product.inventory) << " "
            << product.inventoryId << ", which no record has";
        ExpectCurrencyDeclared(product, where);
    }
    for (std::size_t i = 0; i < trading->Services.size(); ++i) {
        const auto& service = trading->Services[i];
        // Services are not looked up in the inventories; they need a name, which also identifies
        // them in the messages.
        EXPECT_FALSE(service.name.empty());
        ExpectCurrencyDeclared(service, "service " + service.name);
    }
}

TEST_F(StoresContentTest, EveryStoreListsEntriesOfTheCatalogue) {
    // Without this an empty folder would pass, because the loop would have nothing to check.
    ASSERT_FALSE(stores.empty());
    std::set<int> ids;
    std::set<std::string> names;
    for (const auto& store : stores) {
        const std::string where = "store " + store->storeName;
        // insert returns in "second" whether the value was new, so the failure names the later of
        // two stores that share an id.
        EXPECT_TRUE(ids.insert(store->idStore).second) << where << " shares its id";
        EXPECT_TRUE(names.insert(store->storeName).second) << where << " shares its name";
        for (const int id : store->itemIds) {
            EXPECT_NE(trading->GetProduct(id), nullptr) << where << " lists product " << id;
        }
        for (const int id : store->servicesIds) {
            EXPECT_NE(trading->GetService(id), nullptr) << where << " lists service " << id;
        }
        // A store may have fewer modifier slots than listed entries but not more: 2 slots for 3
        // products pass, 4 slots fail.
        EXPECT_LE(store->modifiers.arrayModifiers.size(), store->itemIds.size()) << where;
        EXPECT_LE(store->servicesModifiers.arrayModifiers.size(), store->servicesIds.size()) << where;
        // Modifiers sit at three levels, on the store, on its product slots and on its service
        // slots, and the conditions of each have to resolve.
        ExpectModifiersResolve(store->storeModifier, where);
        for (const auto& slot : store->modifiers.arrayModifiers) {
            ExpectModifiersResolve(slot.modifiers, where);
        }
        for (const auto& slot : store->servicesModifiers.arrayModifiers) {
            ExpectModifiersResolve(slot.modifiers, where);
        }
    }
}

TEST_F(StoresContentTest, TheStoresTheStopShopFindsByNameExist) {
    for (const std::string name :
         {"AllConductorStore", "AllTrainSkinStore", "AllWallpaperStore", "AllStickerStore"}) {
        // The names have to match exactly, so renaming one of these stores in the content fails
        // here.
        const bool found = std::any_of(stores.begin(), stores.end(),
                                       [&name](const auto& store) { return store->storeName == name; });
        EXPECT_TRUE(found) << name;
    }
}

TEST_F(StoresContentTest, EveryQuestHasAUniqueIdAndAGoal) {
    const auto& quests = QuestDatabase::AllQuests();
    ASSERT_FALSE(quests.empty());
    std::set<int> ids;
    for (const auto& quest : quests) {
        EXPECT_TRUE(ids.insert(quest->questId.ID()).second) << quest->Name() << " shares its quest id";
        // A goal of 0 or less fails. These are EXPECTs, so one run reports all the faulty quests
        // and not just the first.
        EXPECT_GT(quest->goal, 0) << quest->Name();
        EXPECT_FALSE(quest->type.Name().empty()) << quest->Name() << " has a type that is no member";
    }
}

TEST_F(StoresContentTest, TheContentLoadsWithoutAnError) {
    // SetUp has already loaded the trading catalogue and the stores, before the capture existed.
    // Unloading first keeps the loads below from being answered with those objects, which would
    // hide an error logged while reading.
    engine::Resources::UnloadAll();
    engine::LogCapture log;
    EXPECT_TRUE(engine::Resources::Load<TradingObject>("Stores/Trading"));
    EXPECT_FALSE(engine::Resources::LoadAll<NStoreObject>("Stores").empty());
    EXPECT_FALSE(engine::Resources::LoadAll<QuestData>(QuestDatabase::ResourceFolder).empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
