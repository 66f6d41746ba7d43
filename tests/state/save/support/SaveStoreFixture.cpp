/*
 * Builds the surroundings in which the save store is tested: a temporary content folder with a
 * catalogue, a preference store and an engine harness. SetUp writes the catalogue and then starts
 * the first run, and StartNextRun replaces the engine while the preferences can carry over, which
 * is how a test sees what survives a restart. The remaining helpers edit the catalogue or the
 * saved text and move time on.
 */
#include "tests/state/save/support/SaveStoreFixture.h"

#include <filesystem>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/engine/resources/Resources.h"
#include "state/save/SaveController.h"
#include "state/save/SaveManager.h"
#include "state/save/SaveText.h"
#include "tests/state/support/JsonResourceFile.h"
#include "util/time/NTimeManager.h"

using Quillmoss::VoveVuzuruzad::SaveController;
using Quillmoss::VoveVuzuruzad::SaveManager;

// The ids must match the constants in TestVariables, and many tests expect these defaults, so
// change both sides together.
const std::string_view kTestCatalogue = R"({
    "collections": [
        {"name": "Currency", "variables": [
            {"id": "60cf281f-d3db-4696-b172-cd2da0f8dd90", "name": "Coins", "type": "Int", "default": "0"},
            {"id": "422188c6-1c5b-4ad2-9a9c-daba65d56878", "name": "Hearts", "type": "Int", "default": "5"}
        ]},
        {"name": "Settings", "variables": [
            {"id": "80e4985e-39ab-432b-ad9d-f42e758cc14f", "name": "Volume", "type": "Float", "default": "0.5",
             "owner": "SaveManagerCode"},
            {"id": "9ed39ee8-eae5-41af-aabf-89b2559d58d0", "name": "Precise", "type": "Double", "default": "0.25"},
            {"id": "4481c0c1-e23a-4f90-afe0-ad419e97dc22", "name": "Name", "type": "String", "default": "Ann"},
            {"id": "91dde88d-4851-4554-98d4-ac6d7d5a9f81", "name": "Music", "type": "Bool", "default": "True"},
            {"id": "ac1016df-3f5f-447d-9284-b99fbb193186", "name": "LastSeen", "type": "DateTime",
             "default": "2020-01-02 03:04:05.0000000"}
        ]},
        {"name": "Records", "variables": [
            {"id": "61d8e990-bd21-46b9-8d7e-2e8608abfb4d", "name": "Position", "type": "Null", "default": ""},
            {"id": "633ea021-7d68-4a80-bbbe-17f065f427e0", "name": "Progress", "type": "Null", "default": ""},
            {"id": "f34bc61b-729a-40cc-bed8-2a3b31fb0c7c", "name": "Transform", "type": "Null", "default": ""}
        ]}
    ]
})";

std::optional<std::string> SavedValue(const std::string& saveText, std::string_view id) {
    for (const auto& entry : Quillmoss::VoveVuzuruzad::SaveText::Read(saveText).entries) {
        // Compares parsed GUIDs rather than their spelling. If an id occurs twice, the first entry
        // is returned.
        if (entry.IdVariable() == TestVariables::Id(id)) {
            return entry.value;
        }
    }
    return std::nullopt;
}

void SaveStoreFixture::SetUp() {
    content_ = std::make_unique<TemporaryFolder>("railwick-save-content");
    WriteCatalogue(kTestCatalogue);
    // The preferences are passed explicitly because there are none to carry over yet.
    StartNextRun(std::make_shared<engine::MemoryPreferenceStore>());
}

void SaveStoreFixture::StartNextRun(std::shared_ptr<engine::PreferenceStore> preferences) {
    if (!preferences) {
        preferences = preferences_;
    }
    // The old engine goes before the new one is built, so the two do not overlap. The preferences
    // outlive it through the shared pointers held here.
    harness_.reset();
    preferences_ = std::move(preferences);
    EngineHarness::Options options;
    options.engine.contentRoot = content_->Path();
    options.engine.preferences = preferences_;
    harness_ = std::make_unique<EngineHarness>(std::move(options));
    engine::GameObject::Create("Clock").AddComponent<Quillmoss::TimeManager::NTimeManager>();
    // Installed again for each run, before the store is first used. The timers object itself is
    // kept, so its clock does not go back to zero.
    SaveController::UseTimerFactory(timers.Factory());
}

void SaveStoreFixture::EndRun() {
    // The harness is released before the preferences it was given.
    harness_.reset();
    preferences_.reset();
}

void SaveStoreFixture::TearDown() {
    EndRun();
    // Comes last, because the engine's content root points into this folder.
    content_.reset();
}

void SaveStoreFixture::WriteCatalogue(std::string_view json) {
    WriteJsonResource(content_->Path(), SaveManager::CatalogueResourcePath, json);
    // Drops loaded resources, so the next load reads the new file instead of a copy in memory.
    engine::Resources::UnloadAll();
}

void SaveStoreFixture::RemoveCatalogue() {
    // Removing a file that is already absent is no error here.
    std::filesystem::remove(JsonResourceFile(content_->Path(), SaveManager::CatalogueResourcePath));
    engine::Resources::UnloadAll();
}

std::string SaveStoreFixture::SavedText() const {
    return Preferences().GetString(SaveManager::CollectionPlayerPrefKey);
}

void SaveStoreFixture::StartWithSave(std::string_view text) {
    // The text must be in place before Initialize, which starts the store on it.
    Preferences().SetString(SaveManager::CollectionPlayerPrefKey, std::string(text));
    SaveManager::Initialize();
}

void SaveStoreFixture::RunFrame() {
    harness_->StepFrames(1);
}

void SaveStoreFixture::PassMilliseconds(int milliseconds) {
    // The timers go first, so that main-thread work queued by a fired handler runs in the frame
    // that follows.
    timers.Advance(std::chrono::milliseconds(milliseconds));
    RunFrame();
}
