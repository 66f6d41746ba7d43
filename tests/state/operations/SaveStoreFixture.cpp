/*
 * Sets up the engine, content and preferences that the backup and migration tests share. The
 * content folder and the preferences live as long as the test, while the engine can be replaced by
 * RestartStore, which is how a test plays the next run of the app. Saves are driven by the manual
 * timers and the main thread's queue, so nothing is written at a moment the test does not choose.
 */
#include "tests/state/operations/SaveStoreFixture.h"

#include <stdexcept>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/sys/Files.h"
#include "state/save/SaveController.h"
#include "util/time/NTimeManager.h"

namespace ops_test {
namespace {

using Quillmoss::VoveVuzuruzad::SaveController;

// The ids match the constants in the header, and the defaults are what a test reads for a variable
// that has no saved value.
constexpr std::string_view kCatalogue = R"({"collections": [
    {"name": "Money", "variables": [
        {"id": "3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e01", "name": "Coins", "type": "Int", "default": "0"},
        {"id": "3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e02", "name": "Gems", "type": "Float", "default": "0"},
        {"id": "3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e03", "name": "Ratio", "type": "Double", "default": "0.5"}]},
    {"name": "Settings", "variables": [
        {"id": "3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e04", "name": "Music", "type": "Bool", "default": "True"}]},
    {"name": "User", "variables": [
        {"id": "3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e05", "name": "Name", "type": "String", "default": "Driver"},
        {"id": "3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e06", "name": "LastVisit", "type": "DateTime",
         "default": "0001-01-01 00:00:00.0000000"},
        {"id": "3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e07", "name": "Badge", "type": "Null", "default": ""}]}]})";

// Old "Money" and "Settings" map to today's variables; "Retired" to one no longer declared and "Broken" to no
// GUID at all.
constexpr std::string_view kReferenceTable = R"({"DataBase": {"m_keys": ["Money", "Settings"], "m_values": [
    {"Collection": {"m_keys": ["Coins", "Gems", "Retired"], "m_values": [
        {"Type": 0, "defaultData": "0", "idData": "3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e01"},
        {"Type": 1, "defaultData": "0", "idData": "3F2A6C1E-0B7D-4E59-9C84-1A2B3C4D5E02"},
        {"Type": 0, "defaultData": "0", "idData": "3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e99"}]}},
    {"Collection": {"m_keys": ["Music", "Broken"], "m_values": [
        {"Type": 3, "defaultData": "True", "idData": "3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e04"},
        {"Type": 0, "defaultData": "0", "idData": "not a guid"}]}}]}})";

}  // namespace

SaveStoreTest::SaveStoreTest() : preferences_(std::make_shared<engine::MemoryPreferenceStore>()) {
    // The files must be in place before the engine starts on this folder. The folder is created
    // first because the files are written into it.
    sys::Files::CreateDirectory(content_.Path() / "SaveManager");
    sys::Files::WriteAllText(content_.Path() / "SaveManager" / "CollectionsNew.json", kCatalogue);
    sys::Files::WriteAllText(content_.Path() / "SaveManager" / "Collections.json", kReferenceTable);
    RestartStore();
}

SaveStoreTest::~SaveStoreTest() {
    // The engine goes first, while the preferences, the content folder and the timers it uses
    // still exist.
    harness_.reset();
}

Quillmoss::VoveVuzuruzad::VariableBase& SaveStoreTest::Variable(const sys::Guid& id) {
    auto* variable = SaveManager::GetPersistentVariableBase(id);
    if (variable == nullptr) {
        // A missing variable is a mistake in the test itself, so it throws and callers get a
        // reference they need not check.
        throw std::logic_error("the test catalogue declares no " + id.ToString());
    }
    return *variable;
}

std::string SaveStoreTest::Saved() {
    // Reads the text in the preferences, not the store's memory, so unsaved values do not appear
    // here.
    return engine::PlayerPrefs::GetString(SaveManager::CollectionPlayerPrefKey);
}

void SaveStoreTest::RestartStore() {
    // The old engine must be gone before the new one is built. Assigning alone would create the
    // second while the first still exists.
    harness_.reset();
    EngineHarness::Options options;
    // The same preferences object is passed to each engine, so what one run saved is there for the
    // next.
    options.engine.preferences = preferences_;
    options.engine.contentRoot = content_.Path();
    harness_ = std::make_unique<EngineHarness>(std::move(options));
    // Kept through scene loads, so the queue still drains after a restore has loaded the first scene.
    engine::GameObject& clock = engine::GameObject::Create("Clock");
    clock.AddComponent<Quillmoss::TimeManager::NTimeManager>();
    engine::DontDestroyOnLoad(clock);
    // Set again for each new engine, so that saves keep using the timers the test controls.
    SaveController::UseTimerFactory(timers_.Factory());
}

void SaveStoreTest::WithoutReferenceTable() const {
    sys::Files::Delete(content_.Path() / "SaveManager" / "Collections.json");
    // Deleting the file is not enough if the table has already been loaded; unloading makes the
    // next load go back to the folder.
    engine::Resources::UnloadAll();
}

}  // namespace ops_test
