/*
 * Prepares a store of five goods and the screen objects that show a restocking choice of them.
 * Setup starts an engine on JSON content and creates the store; a test then asks for a screen,
 * enables it, moves the game clock and reads back which products are shown. Screens point at the
 * fixture's store without owning it, which decides the order of teardown. Counts and coins are
 * saved variables addressed by GUID.
 */
#include "tests/state/stores/restock/RestockFixture.h"

#include "platform/sys/Guid.h"
#include "platform/sys/TimeSpan.h"
#include "state/save/SaveManager.h"
#include "util/time/NTimeManager.h"

using Quillmoss::Inventory::NStoreController;
using Quillmoss::Inventory::NStoreObject;
using Quillmoss::TimeManager::NTimeManager;
using Quillmoss::VoveVuzuruzad::SaveManager;

namespace {

// One currency and one counter for each good, all starting at 0. The same GUIDs appear in kItems
// and TestGoods and have to stay equal there.
constexpr std::string_view kCatalogue = R"({"collections": [
    {"name": "Currency", "variables": [
        {"id": "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0aff", "name": "Currency_2_Coins", "type": "Int", "default": "0"}
    ]},
    {"name": "Items", "variables": [
        {"id": "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a01", "name": "Items_1_Amber", "type": "Int", "default": "0"},
        {"id": "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a02", "name": "Items_2_Brass", "type": "Int", "default": "0"},
        {"id": "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a03", "name": "Items_3_Cobalt", "type": "Int", "default": "0"},
        {"id": "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a04", "name": "Items_4_Dusk", "type": "Int", "default": "0"},
        {"id": "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a05", "name": "Items_5_Ember", "type": "Int", "default": "0"}
    ]}
]})";

// The limits differ on purpose for the tests: Cobalt may reach 3 and Ember 2, the others 1. Only
// Amber names a sprite.
constexpr std::string_view kItems = R"({"inventoryType": 1, "inventoryObjects": [
    {"type": 1, "id": 1, "objectName": "Amber", "topAmmountLimit": 1, "sprite": "Items/Amber",
     "smidSerializable": "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a01"},
    {"type": 1, "id": 2, "objectName": "Brass", "topAmmountLimit": 1,
     "smidSerializable": "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a02"},
    {"type": 1, "id": 3, "objectName": "Cobalt", "topAmmountLimit": 3,
     "smidSerializable": "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a03"},
    {"type": 1, "id": 4, "objectName": "Dusk", "topAmmountLimit": 1,
     "smidSerializable": "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a04"},
    {"type": 1, "id": 5, "objectName": "Ember", "topAmmountLimit": 2,
     "smidSerializable": "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a05"}
]})";

// Ids pair with products by position, so 203 is the third entry, Cobalt, the only renewable one.
// No entry names a currency, so all are priced in the default one, coins. Amber alone sets
// sellAmmount, to 2.
constexpr std::string_view kTrading = R"({"$type": "TradingObject",
    "Products": [
        {"costAmmount": 3, "inventory": 1, "inventoryId": 1, "sellAmmount": 2},
        {"costAmmount": 1, "inventory": 1, "inventoryId": 2},
        {"costAmmount": 5, "inventory": 1, "inventoryId": 3, "isRenewable": true},
        {"costAmmount": 2, "inventory": 1, "inventoryId": 4},
        {"costAmmount": 4, "inventory": 1, "inventoryId": 5}
    ],
    "indexProducts": [201, 202, 203, 204, 205],
    "defualtCurrency": "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0aff"
})";

}  // namespace

void RestockFixture::SetUp() {
    run_ = std::make_unique<StoreContentRun>(
        StoreContentRun::Content{kCatalogue, "InventoryRecord/Inventory_Items", kItems, kTrading});
    reports = &run_->Reports();

    // Only the id, the name and the items are set here. The number of offers, the share of cheap
    // ones and the restock time remain the defaults of a new store.
    store = std::make_unique<NStoreObject>(2);
    store->storeName = "Lamps";
    store->itemIds = {TestGoods::Amber.product, TestGoods::Brass.product, TestGoods::Cobalt.product,
                      TestGoods::Dusk.product, TestGoods::Ember.product};
}

// Screens hold a raw pointer to the store, so the engine run ends first and the store is released
// last. Releasing the store earlier would leave any screen still alive with a dangling pointer.
void RestockFixture::TearDown() {
    reports = nullptr;
    run_.reset();
    store.reset();
}

NStoreController& RestockFixture::Screen(std::int32_t key) {
    auto& object = engine::GameObject::Create("StoreScreen");
    // Deactivated before the component is added, so the store and the key are already in place
    // when Enable activates the object.
    object.SetActive(false);
    auto& screen = object.AddComponent<NStoreController>();
    screen.store = store.get();
    // Despite its name, this field takes the numeric key of the screen, not the store's title.
    screen.storeName = key;
    return screen;
}

void RestockFixture::Enable(NStoreController& screen) {
    screen.GetGameObject().SetActive(true);
}

void RestockFixture::Disable(NStoreController& screen) {
    screen.GetGameObject().SetActive(false);
}

// Sets the offset afresh on each call: ClockAt(5) followed by ClockAt(3) leaves the clock at 3
// seconds, not 8.
void RestockFixture::ClockAt(double seconds) {
    NTimeManager::OverwriteCurrentTime(sys::TimeSpan::FromSeconds(seconds));
}

std::vector<std::int32_t> RestockFixture::Shown(const NStoreController& screen) {
    std::vector<std::int32_t> shown;
    for (const auto& offer : screen.ItemsOnStore()) {
        // An offer knows its slot, and itemIds turns the slot into a product id: slot 2 reads 203.
        // An empty place gives 0, which no good uses, and so keeps its position in the result. A
        // slot outside itemIds makes at() throw, and a negative one does too, since the cast turns
        // it into a huge index.
        shown.push_back(offer != nullptr ? screen.store->itemIds.at(static_cast<std::size_t>(offer->Index()))
                                         : 0);
    }
    return shown;
}

int RestockFixture::Count(std::string_view counter) {
    return SaveManager::GetPersistentVariable<int>(sys::Guid::Parse(counter), -1);
}

void RestockFixture::SetCount(std::string_view counter, int value) {
    SaveManager::SetPersistentVariable<int>(sys::Guid::Parse(counter), value);
}
