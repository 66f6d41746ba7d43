/*
 * Loads the next scene in the background while the player answers the privacy notice and the age
 * gate. LoadScene runs as one routine: it starts the load with activation withheld, takes the two
 * steps whose answers are not stored yet, waits for the load and then lets the scene in. It learns
 * that a step is finished by polling whether its object is still active.
 */
#include "services/consent/SceneLoader.h"

#include <string>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/routines/Waits.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/sys/DeviceClock.h"
#include "platform/sys/NumberFormat.h"
#include "services/consent/ConsentKeys.h"
#include "services/consent/GDPRPopUp.h"
#include "services/consent/UserType.h"

namespace {

// Seconds between two looks at an open notice or gate.
constexpr double kCheckEvery = 0.3;
constexpr float kLoaded = 0.9f;

}  // namespace

void SceneLoader::Start() {
    StartRoutine(LoadScene());
}

engine::Routine SceneLoader::LoadScene() {
    using engine::PlayerPrefs;
    co_await engine::NextFrame{};
    engine::AsyncOperation load =
        engine::SceneManager::LoadSceneAsync(kNextScene, engine::LoadSceneMode::Single);
    // Withheld from the start, so a quick load cannot replace this scene while a question is still
    // open.
    load.SetAllowSceneActivation(false);
    // Stored before the age gate step, which reads it back as the prefix of its event names.
    PlayerPrefs::SetString(ConsentKeys::UserType,
                           std::string(UserType::FromUtcOffset(sys::LocalUtcOffsetNow())));
    co_await engine::WaitForSeconds{1.0};

    if (PlayerPrefs::GetInt(ConsentKeys::HasShownGDPR, 0) == 0) {
        if (GDPRPopUp* popup = gdprPopup.Get()) {
            popup->SetGDPRStatus(true);
        }
        engine::Analytics::CustomEvent("EU_ShowGDPR");
        co_await engine::NextFrame{};
        // The reference is tested on every pass, so without a popup the wait ends at once, though
        // both events are still sent.
        while (gdprPopup && gdprPopup->IsGDPROn()) {
            co_await engine::WaitForSeconds{kCheckEvery};
        }
        engine::Analytics::CustomEvent("EU_CloseGDPR");
        co_await engine::WaitForSeconds{1.0};
    }

    // Tests for the key and not its value, so any stored age, even 0, skips the gate.
    // AgeGate::SetAge writes it.
    if (!PlayerPrefs::HasKey(ConsentKeys::PlayerAge)) {
        const std::string userType = PlayerPrefs::GetString(ConsentKeys::UserType, UserType::Worldwide);
        engine::Analytics::CustomEvent(userType + "_ShowAgeGate");
        if (engine::GameObject* gate = ageGateOn.Get()) {
            gate->SetActive(true);
        }
        // Ends when the gate is hidden, which the scene's confirm button does. The stored age is
        // not checked here.
        while (ageGateOn && ageGateOn->ActiveSelf()) {
            co_await engine::WaitForSeconds{kCheckEvery};
        }
        engine::Analytics::CustomEvent(userType + "_CloseAgeGate");
        co_await engine::NextFrame{};
    }

    // Waits for 0.9 and not for 1, because activation is still withheld at this point.
    while (load.Progress() < kLoaded) {
        engine::Debug::Log("Loading progress: " + sys::ToString(load.Progress()));
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{1.0};
    // The last step, reached only after both questions are closed and the load has come far
    // enough.
    load.SetAllowSceneActivation(true);
}
