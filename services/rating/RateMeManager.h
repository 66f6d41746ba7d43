#pragma once

#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "services/rating/RateMeUI.h"

// Asks the player now and then to rate the game in the store, reached as Zeni::RateMe(). It counts the
// launches and remembers when it last asked, all under "RateManager_" preference keys, on the device's
// universal time: moving the game clock never brings the question forward.
class RateMeManager final : public engine::Behaviour {
public:
    struct KeysCollection {
        static constexpr std::string_view LastPromptShown = "RateManager_PromptLastShown";
        static constexpr std::string_view AppUsageCount = "RateManager_AppUsageCount";
        static constexpr std::string_view ShowPromptAfter = "RateManager_ShowPrompAfter";
        static constexpr std::string_view IsFirstTimeLaunch = "RateManager_IsFirstTimeLaunch";
        static constexpr std::string_view DontShow = "RateManager_DontShow";
        static constexpr std::string_view LastVersionRated = "RateManager_VersionLastRated";
    };

    struct Settings {
        int showFirstPromptAfterHours = 2;
        int successivePromptAfterHours = 6;
        int successivePromptAfterLaunches = 5;

        [[nodiscard]] int ShowFirstPromptAfterHours() const noexcept { return showFirstPromptAfterHours; }
        [[nodiscard]] int SuccessivePromptAfterHours() const noexcept { return successivePromptAfterHours; }
        [[nodiscard]] int SuccessivePromptAfterLaunches() const noexcept {
            return successivePromptAfterLaunches;
        }
    };

    // The popup the question is taken from, by name, from the navigation controller.
    static constexpr std::string_view kPopupName = "RateUsPopup";
    static constexpr std::string_view kStoreLink = "market://details?id=";

    Settings settings;
    engine::Ref<Quillmoss::VoveVuzuruzad::RateMeUI> rateMeUI;
    bool hasCustomProjectBehaviour = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    [[nodiscard]] Quillmoss::VoveVuzuruzad::RateMeUI* RateMeUI() const { return rateMeUI.Get(); }
    [[nodiscard]] bool HasCustomProjectBehaviour() const noexcept { return hasCustomProjectBehaviour; }

    // Asks when the schedule allows it.
    void AskForReview();
    // Asks at once, whatever the schedule.
    void AskForReviewNow();
    // Asks unless the player chose never to be asked.
    void AskForNextReview();
    // The schedule's test; a yes already counts as asked (the time and launches start anew).
    [[nodiscard]] bool CanAskForReview();
    [[nodiscard]] bool IsFirstTimeLaunch() const;
    [[nodiscard]] int GetAppUsageCount() const;

    void OnRemindMeLaterButtonPress();
    void OnRateItButtonPress();
    void DontShowAgainButtonPress();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine WireAndAsk();
    // False when no popup could be had, so nothing was shown.
    bool ShowPrompt();
    void WireButtons(Quillmoss::VoveVuzuruzad::RateMeUI& popup);
};
