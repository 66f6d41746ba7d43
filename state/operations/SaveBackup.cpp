#include <string>

#include "platform/engine/app/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/scene/SceneManager.h"
#include "state/save/BlankText.h"
#include "state/save/SaveController.h"
#include "state/save/SaveManager.h"
#include "state/save/SaveText.h"

namespace Quillmoss::VoveVuzuruzad {
namespace {

// The loader scene, which starts the game from the save as it is now.
constexpr int kFirstSceneOfTheBuild = 0;

}  // namespace

std::string SaveManager::MakeBackup() {
    return CollectionPlayerPref();
}

std::string SaveManager::ExportSave() {
    return MakeBackup();
}

bool SaveManager::RestoreBackup(const std::string& json) {
    if (IsBlankText(json)) {
        engine::Debug::LogError("The backup is empty; the current save is kept");
        return false;
    }
    if (const auto read = SaveText::Read(json); !read.Readable()) {
        engine::Debug::LogError("The backup is not a valid save list (" + read.faults.front() +
                                "); the current save is kept");
        return false;
    }
    // A debounced save still pending holds the old list; written after the backup, it would undo the restore.
    SaveController::StopSaveTimer();
    SetCollectionPlayerPref(json);
    engine::PlayerPrefs::Save();
    Deserialize();
    engine::SceneManager::LoadScene(kFirstSceneOfTheBuild);
    engine::Application::Quit();
    return true;
}

}  // namespace Quillmoss::VoveVuzuruzad
