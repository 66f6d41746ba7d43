/*
 * Keeps one locator reference per run and serves the managers from it: each getter here goes
 * through Held, which asks Instance and casts the field. Start connects the popup sounds and then
 * initialises the managers, and the three application callbacks share one save function.
 */
#include "shell/locator/Zeni.h"

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/log/Debug.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/locator/ZeniToolManager.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/PopupSounds.h"
#include "state/save/SaveManager.h"
#include "util/time/NTimeManager.h"

namespace {

using Quillmoss::CentrilizedManager::PopupNavigationController;
using Quillmoss::CentrilizedManager::ToolAudioManager;
using Quillmoss::CentrilizedManager::ZeniToolManager;

struct LocatorRunState {
    engine::Ref<Zeni> instance;
};

// Popups play their open and close sounds from the locator's audio manager, whichever one it holds when
// the sound is due.
class LocatorPopupSounds final : public Quillmoss::CentrilizedManager::PopupSounds {
public:
    void Play(std::string_view soundName) override {
        // The manager is asked for at each sound, so the player can be installed before audio is
        // initialised; without a manager the sound is skipped.
        if (ToolAudioManager* audio = Zeni::AudioManager()) {
            audio->PlaySoundFromCollection(ToolAudioManager::ACollectionType::SFX, soundName);
        }
    }
};

// An unset field is logged and passed over, so one missing manager does not keep the later ones
// from being initialised.
void InitOrReport(ZeniToolManager* manager, std::string_view fieldName) {
    if (manager != nullptr) {
        manager->Init();
        return;
    }
    std::string message = "Zeni: the field ";
    message += fieldName;
    message += " is not set on the Zeni prefab; its manager is not initialised.";
    engine::Debug::LogError(message);
}

void SaveNow() {
    Quillmoss::VoveVuzuruzad::SaveManager::SaveIfDirty();
}

}  // namespace

Zeni* Zeni::Instance() {
    LocatorRunState& state = engine::PerRun<LocatorRunState>();
    // The reference also compares equal to null once its object is destroyed, which is what starts
    // a new search.
    if (state.instance == nullptr) {
        state.instance = engine::FindObjectOfType<Zeni>();
    }
    return state.instance.Get();
}

ToolAudioManager* Zeni::AudioManager() {
    return Held<ToolAudioManager>(&Zeni::audioManager);
}

PopupNavigationController* Zeni::PopUp() {
    return Held<PopupNavigationController>(&Zeni::popUpManager);
}

void Zeni::Start() {
    // Installed before InitManagers so that the sounds are already connected when the popup
    // controller's Init runs.
    Quillmoss::CentrilizedManager::PopupSounds::Install(std::make_shared<LocatorPopupSounds>());
    InitManagers();
}

void Zeni::InitManagers() {
    if (PopupNavigationController* popups = popUpManager.Get()) {
        popups->Init();
    } else {
        engine::Debug::LogError(
            "Set PopupNavigationController instance in the varible popUpManager on the Zeni prefab.");
    }
    InitOrReport(audioManager.Get(), "audioManager");
    InitOrReport(cheatsManager.Get(), "cheatsManager");
    InitOrReport(adsManager.Get(), "adsManager");
    InitOrReport(iapManager.Get(), "iapManager");
}

// A mobile system can end a paused application without a quit callback, so the save cannot wait
// for OnApplicationQuit.
void Zeni::OnApplicationPause(bool paused) {
    if (paused) {
        SaveNow();
    }
}

void Zeni::OnApplicationFocus(bool focused) {
    if (!focused) {
        SaveNow();
    }
}

void Zeni::OnApplicationQuit() {
    SaveNow();
}

// The header only declares NTimeManager; the dynamic cast in Held needs the full class, which this
// file includes.
Quillmoss::TimeManager::NTimeManager* Zeni::TimeManager() {
    return Held<Quillmoss::TimeManager::NTimeManager>(&Zeni::timeManager);
}
