/*
 * Supplies the content, the store and the small helpers that the store tests share. Three JSON
 * texts refer to one another by GUID and by item id, and setup hands them to a content run before
 * it creates the store object that the tests modify. The static helpers build times and economy
 * modifiers, or read and write saved variables by GUID, so they work only on the engine that setup
 * has started.
 */
#include "tests/state/stores/StoreFixture.h"

#include <string>

#include "platform/sys/Guid.h"
#include "state/save/SaveManager.h"

using Quillmoss::Inventory::NEconomyModifier;
using Quillmoss::Inventory::NStoreObject;
using Quillmoss::VoveVuzuruzad::SaveManager;

namespace {

// The ids here are repeated in the item record, the trading catalogue and TestTrading, so a change
// to one has to be made in all of them. Every default is 0, so a test begins with no money and
// nothing owned.
constexpr std::string_view kCatalogue = R"({"collections": [
    {"name": "Currency", "variables": [
        {"id": "f7647485-15c0-4f74-a591-32bfb3a5fd29", "name": "Currency_2_Coins", "type": "Int", "default": "0"},
        {"id": "0b77f90f-db01-4087-afbe-f58eb2500d4e", "name": "Currency_3_Hearts", "type": "Int", "default": "0"}
    ]},
    {"name": "TrainSkins", "variables": [
        {"id": "49844ba7-03e4-4433-a770-48d5ff09bc5e", "name": "TrainSkins_1_Red", "type": "Int", "default": "0"},
        {"id": "7178795d-644b-4247-839e-ddd692885237", "name": "TrainSkins_2_Blue", "type": "Int", "default": "0"},
        {"id": "15ec4acc-ab23-4a70-8111-dc6242caf00c", "name": "TrainSkins_3_Gold", "type": "Int", "default": "0"}
    ]},
    {"name": "System", "variables": [
        {"id": "e86c20b0-d96c-4db8-b702-862dc3e4969a", "name": "Level", "type": "Int", "default": "0"}
    ]}
]})";

// Each smidSerializable names the variable that counts the item. Ghost's GUID is deliberately
// absent from kCatalogue, which is what the tests for an item without a counter depend on.
constexpr std::string_view kSkins = R"({"inventoryType": 13, "inventoryObjects": [
    {"type": 13, "id": 1, "objectName": "Red", "smidSerializable": "49844ba7-03e4-4433-a770-48d5ff09bc5e"},
    {"type": 13, "id": 2, "objectName": "Blue", "smidSerializable": "7178795d-644b-4247-839e-ddd692885237"},
    {"type": 13, "id": 3, "objectName": "Gold", "smidSerializable": "15ec4acc-ab23-4a70-8111-dc6242caf00c"},
    {"type": 13, "id": 4, "objectName": "Ghost", "smidSerializable": "d83680e9-73f5-40e7-b4d0-1f38c3d2e182"}
]})";

// Ids and entries are paired by position: 103 is third in indexProducts and so means the third
// product, Gold. Gold turns defaultCurrency off and names hearts, while the other entries are paid
// in the default currency, coins.
constexpr std::string_view kTrading = R"({"$type": "TradingObject",
    "Products": [
        {"costAmmount": 10, "inventory": 13, "inventoryId": 1},
        {"costAmmount": 20, "inventory": 13, "inventoryId": 2},
        {"costAmmount": 30, "defaultCurrency": false, "currency": "0b77f90f-db01-4087-afbe-f58eb2500d4e",
         "inventory": 13, "inventoryId": 3},
        {"costAmmount": 5, "inventory": 13, "inventoryId": 4}
    ],
    "indexProducts": [101, 102, 103, 104],
    "Services": [{"costAmmount": 25, "name": "Skip"}, {"costAmmount": 0, "name": "Reroll"}],
    "indexServices": [7, 8],
    "defualtCurrency": "f7647485-15c0-4f74-a591-32bfb3a5fd29"
})";

}  // namespace

void StoreFixture::SetUp() {
    run_ = std::make_unique<StoreContentRun>(
        StoreContentRun::Content{kCatalogue, "InventoryRecord/Inventory_TrainSkins", kSkins, kTrading});
    reports = &run_->Reports();

    store = std::make_unique<NStoreObject>(7);
    store->storeName = "Skins";
    // The order fixes the slots that tests use for prices and modifier lists.
    store->itemIds = {TestTrading::Red, TestTrading::Blue, TestTrading::Gold, TestTrading::Ghost};
    store->servicesIds = {7, 8};
}

// The store goes before the engine it was used with, and the borrowed reports pointer is cleared
// before the run that owns the recorder is destroyed.
void StoreFixture::TearDown() {
    store.reset();
    reports = nullptr;
    run_.reset();
}

sys::DateTime StoreFixture::At(int hour, int minute) {
    return sys::DateTime{2026, 12, 18, hour, minute, 0, sys::DateTimeKind::Local};
}

// With no time window or variable condition added, the modifier holds whenever it is evaluated. A
// negative amount lowers the cost: Plus(-5) turns 25 into 20.
NEconomyModifier StoreFixture::Plus(float amount) {
    NEconomyModifier modifier;
    modifier.costAdditive = true;
    modifier.costAdditiveAmount = amount;
    return modifier;
}

NEconomyModifier StoreFixture::Times(float factor) {
    NEconomyModifier modifier;
    modifier.costPriceMultiplier = factor;
    return modifier;
}

NEconomyModifier StoreFixture::OffSale() {
    NEconomyModifier modifier;
    modifier.available = false;
    return modifier;
}

// Works on its own copy of the modifier, so calls can be nested, as in During(OffSale(), 13, 13),
// which covers hour 13 alone.
NEconomyModifier StoreFixture::During(NEconomyModifier modifier, int from, int to) {
    modifier.timeLapse.AddHours(from, to);
    return modifier;
}

NEconomyModifier StoreFixture::Never(NEconomyModifier modifier) {
    // The range lies long before the fixture's 2026 clock, so the modifier has a condition that is
    // present and fails, unlike one with no condition.
    modifier.timeLapse.AddYears(1900, 1901);
    return modifier;
}

int StoreFixture::Value(std::string_view variable) {
    return SaveManager::GetPersistentVariable<int>(sys::Guid::Parse(variable), -1);
}

void StoreFixture::SetValue(std::string_view variable, int value) {
    SaveManager::SetPersistentVariable<int>(sys::Guid::Parse(variable), value);
}
