#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

// The managers of the locator. Each typed getter is defined by the code that builds its type, so the
// locator names the managers of the higher layers without depending on them.
class FirebaseManager;
class NotificationManager;
class RateMeManager;
class ShareManager;
namespace Quillmoss::Cameras::Drag {
class CameraDrag;
}
namespace Quillmoss::CentrilizedManager {
class PopupNavigationController;
class ToolAdsManager;
class ToolAudioManager;
class ToolIAPManager;
class TransitionController;
class ZeniToolManager;
}  // namespace Quillmoss::CentrilizedManager
namespace Quillmoss::Particles {
class ParticleController;
}
namespace Quillmoss::TimeManager {
class NTimeManager;
}
namespace VoveVuzuruzad::Cheats {
class CheatsManager;
}

// The main scene's service locator: the references to the long-lived managers, set on its scene object,
// handed to every other class through the static getters. At start it brings up the popup navigation,
// audio, cheats, ads and purchase managers in that order, and it writes a dirty save as soon as the
// application is paused, loses focus or quits. With no locator in the loaded scenes (or a field unset)
// every getter yields null.
class Zeni : public engine::Behaviour {
public:
    engine::Ref<engine::Component> notificationManager;
    engine::Ref<engine::Component> rateMeManager;
    engine::Ref<engine::Component> share;
    engine::Ref<Quillmoss::CentrilizedManager::ZeniToolManager> cheatsManager;
    engine::Ref<Quillmoss::CentrilizedManager::ToolAudioManager> audioManager;
    engine::Ref<Quillmoss::CentrilizedManager::ZeniToolManager> adsManager;
    engine::Ref<Quillmoss::CentrilizedManager::PopupNavigationController> popUpManager;
    engine::Ref<engine::Component> firebaseManager;
    engine::Ref<engine::Component> transitionManager;
    engine::Ref<engine::Component> particleController;
    engine::Ref<Quillmoss::CentrilizedManager::ZeniToolManager> iapManager;
    engine::Ref<Quillmoss::TimeManager::NTimeManager> timeManager;
    engine::Ref<engine::Component> cameraDrag;

    // The run's locator, found by a scene search the first time and again once the found one is destroyed.
    [[nodiscard]] static Zeni* Instance();

    [[nodiscard]] static NotificationManager* Notifications();
    [[nodiscard]] static RateMeManager* RateMe();
    [[nodiscard]] static ShareManager* Share();
    [[nodiscard]] static VoveVuzuruzad::Cheats::CheatsManager* CheatsManager();
    [[nodiscard]] static Quillmoss::CentrilizedManager::ToolAudioManager* AudioManager();
    [[nodiscard]] static Quillmoss::CentrilizedManager::ToolAdsManager* Ads();
    [[nodiscard]] static Quillmoss::CentrilizedManager::PopupNavigationController* PopUp();
    [[nodiscard]] static FirebaseManager* Firebase();
    [[nodiscard]] static Quillmoss::CentrilizedManager::TransitionController* Transitions();
    [[nodiscard]] static Quillmoss::Particles::ParticleController* ParticleController();
    [[nodiscard]] static Quillmoss::CentrilizedManager::ToolIAPManager* IAP();
    [[nodiscard]] static Quillmoss::TimeManager::NTimeManager* TimeManager();
    [[nodiscard]] static Quillmoss::Cameras::Drag::CameraDrag* CameraDrag();
    // Stores into the found locator's field; does nothing without a locator.
    static void SetCameraDrag(Quillmoss::Cameras::Drag::CameraDrag* camera);

    // The field of the found locator, or null; for the getters that the managers' own code defines.
    template <class T, class Field>
    [[nodiscard]] static T* Held(engine::Ref<Field> Zeni::*field) {
        Zeni* zeni = Instance();
        return zeni != nullptr ? dynamic_cast<T*>((zeni->*field).Get()) : nullptr;
    }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void InitManagers();
};
