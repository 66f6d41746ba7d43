/*
 * Gives each inventory test a content folder of its own, holding a variable catalogue and two
 * records written as JSON, and an engine that runs on it. SetUp writes the resources before
 * StartRun builds the harness, so the first lookup finds them. StartNewRun replaces the harness
 * and keeps the folder. Count and SetCount go to SaveManager by guid, past the item code under
 * test, so a test can check one against the other.
 */
#include "tests/state/inventory/InventoryFixture.h"

#include <filesystem>
#include <string>
#include <utility>

#include "platform/engine/resources/Resources.h"
#include "platform/sys/TimeSpan.h"
#include "state/save/SaveController.h"
#include "state/save/SaveManager.h"
#include "tests/state/support/JsonResourceFile.h"
#include "util/time/NTimeManager.h"

using Quillmoss::Inventory::eInventoryType;
using Quillmoss::Inventory::InventoryItemBase;
using Quillmoss::VoveVuzuruzad::SaveController;
using Quillmoss::VoveVuzuruzad::SaveManager;

namespace {

// The guids here, in InventoryTestData and in the two records below are joined only by their text,
// so a guid changed in one place must change in the others too. The item names follow the form
// type, id, name, as VariableCompositeName builds it.
constexpr std::string_view kCatalogue = R"({"collections": [
    {"name": "Items", "variables": [
        {"id": "48e2df38-5b9e-417b-b458-a890b3162fbc", "name": "Items_1_Apple", "type": "Int", "default": "0"},
        {"id": "c716bd0c-fce9-47f8-8dd8-ea4e8bbef121", "name": "Items_5_Pear", "type": "Int", "default": "0"},
        {"id": "08836d6e-c1d9-4059-b3cd-4fe1ce4bc58a", "name": "Items_7_Plum", "type": "Int", "default": "0"},
        {"id": "03d4f010-b89f-4268-be86-3eb8ce61c951", "name": "Items_2_Fig", "type": "Int", "default": "0"}
    ]},
    {"name": "Currency", "variables": [
        {"id": "f8feecf1-8d20-4045-8c2e-2056b25af98a", "name": "Currency_2_Coins", "type": "Int", "default": "0"},
        {"id": "153288d1-8850-4ba1-b9c7-52b480b014d5", "name": "Currency_3_Gems", "type": "Int", "default": "0"}
    ]},
    {"name": "Progress", "variables": [
        {"id": "92d9191d-746c-4b1f-9dfa-c0dc02ffccda", "name": "Level", "type": "Int", "default": "0"},
        {"id": "ed621a00-a478-43e5-bacc-ad16abbd0234", "name": "Rival", "type": "Int", "default": "3"},
        {"id": "922841f9-ff79-4ed7-9cce-2153458e0680", "name": "LastVisit", "type": "DateTime",
         "default": "2026-01-01 00:00:00.0000000"},
        {"id": "3ee9684c-10d8-48be-88a4-0ce22300a6e1", "name": "Nickname", "type": "String", "default": "Ann"}
    ]}
]})";

// The ids stand as 1, 5, 7, 2, not sorted, so an answer in authored order can be told from one in
// id order.
constexpr std::string_view kItems = R"({"inventoryType": 1, "inventoryObjects": [
    {"type": 1, "id": 1, "objectName": "Apple", "topAmmountLimit": 1,
     "smidSerializable": "48e2df38-5b9e-417b-b458-a890b3162fbc"},
    {"type": 1, "id": 5, "objectName": "Pear", "topAmmountLimit": 5,
     "smidSerializable": "c716bd0c-fce9-47f8-8dd8-ea4e8bbef121"},
    {"type": 1, "id": 7, "objectName": "Plum", "topAmmountLimit": 0,
     "smidSerializable": "08836d6e-c1d9-4059-b3cd-4fe1ce4bc58a"},
    {"type": 1, "id": 2, "objectName": "Fig", "topAmmountLimit": 1,
     "smidSerializable": "03d4f010-b89f-4268-be86-3eb8ce61c951"}
]})";

// Id 2 is Coins here and Fig in the Items record: an id is unique within its record only, while
// the guid tells the two counters apart.
constexpr std::string_view kCurrency = R"({"inventoryType": 2, "inventoryObjects": [
    {"type": 2, "id": 2, "objectName": "Coins", "topAmmountLimit": 999999,
     "smidSerializable": "f8feecf1-8d20-4045-8c2e-2056b25af98a"},
    {"type": 2, "id": 3, "objectName": "Gems", "topAmmountLimit": 999999,
     "smidSerializable": "153288d1-8850-4ba1-b9c7-52b480b014d5"}
]})";

}  // namespace

void InventoryFixture::SetUp() {
    // The folder must exist first, since WriteResource asks it for its path.
    content_ = std::make_unique<TemporaryFolder>("railwick-inventory");
    WriteResource(SaveManager::CatalogueResourcePath, kCatalogue);
    WriteResource("InventoryRecord/Inventory_Currency", kCurrency);
    WriteResource("InventoryRecord/Inventory_Items", kItems);
    StartRun();
}

void InventoryFixture::StartNewRun() {
    // Ends the old engine before the next is built. Without this, the assignment in StartRun would
    // free the old harness only after the new one was constructed, and two would be alive at once.
    harness_.reset();
    StartRun();
}

void InventoryFixture::StartRun() {
    EngineHarness::Options options;
    options.engine.contentRoot = content_->Path();
    harness_ = std::make_unique<EngineHarness>(std::move(options));
    // Done in StartRun rather than SetUp, so a run begun by StartNewRun gets the fixture's timers
    // as well.
    SaveController::UseTimerFactory(timers_.Factory());
}

void InventoryFixture::TearDown() {
    // The clock offset is set through a static call and outlives the fixture object, so it would
    // carry over into the next test. The harness then goes before the folder, because its engine
    // was given that folder as content root.
    Quillmoss::TimeManager::NTimeManager::OverwriteCurrentTime(sys::TimeSpan{});
    harness_.reset();
    content_.reset();
}

void InventoryFixture::WriteResource(std::string_view path, std::string_view json) const {
    WriteJsonResource(content_->Path(), path, json);
}

void InventoryFixture::RemoveResourceFolder(std::string_view folder) const {
    // A folder that isn't there is no error for remove_all; other failures throw and so fail the
    // test.
    std::filesystem::remove_all(content_->Path() / folder);
}

InventoryItemBase InventoryFixture::Item(std::int32_t id, std::string_view name, std::int32_t limit,
                                         std::string_view guid) {
    // This constructor takes no type, so the type is set in a second step; the composite name
    // "Items_1_Apple" depends on it.
    InventoryItemBase item(id, std::string(name), limit, InventoryTestData::Id(guid));
    item.SetType(eInventoryType::Items);
    return item;
}

std::int32_t InventoryFixture::Count(std::string_view guid) {
    // The fallback is -99 rather than 0, so a variable that can't be read doesn't pass for a
    // counter at its default.
    return SaveManager::GetPersistentVariable<std::int32_t>(InventoryTestData::Id(guid), -99);
}

void InventoryFixture::SetCount(std::string_view guid, std::int32_t count) {
    SaveManager::SetPersistentVariable<std::int32_t>(InventoryTestData::Id(guid), count);
}
