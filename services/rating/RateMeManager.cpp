/*
 * Decides when to put the rating popup in front of the player and keeps the answers in
 * PlayerPrefs. Awake counts the launch, a routine begun in Start wires the three buttons a frame
 * later and asks a frame after that, and a return from pause asks again, unless
 * hasCustomProjectBehaviour is set. A scheduled ask runs CanAskForReview, which writes the
 * schedule as if the question had been put, then ShowPrompt; if no popup can be had, the kept
 * preferences are put back. The button handlers write keys that the next test reads.
 */
#include "services/rating/RateMeManager.h"

#include <fmt/format.h>
#include <string>

#include "platform/engine/app/Application.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/routines/Waits.h"
#include "platform/sys/Culture.h"
#include "platform/sys/DateTime.h"
#include "services/rating/KeptPreferences.h"
#include "services/rating/RatedVersion.h"
#include "shell/locator/Zeni.h"
#include "shell/popups/PopupNavigationController.h"

using engine::PlayerPrefs;
using Keys = RateMeManager::KeysCollection;
using RatingPopup = Quillmoss::VoveVuzuruzad::RateMeUI;

namespace {

// The prompt's time is kept as the invariant culture's general text ("06/09/2024 14:07:09"), whatever
// culture the game runs in, so a stored time reads back the same on every device.
constexpr std::string_view kTimeFormat = "G";

// Callers pass universal time, because the test subtracts the stored time from UtcNow; the format
// drops fractions of a second.
void StorePromptTime(const sys::DateTime& utcNow) {
    PlayerPrefs::SetString(Keys::LastPromptShown, utcNow.ToString(kTimeFormat, sys::Culture::Invariant()));
}

sys::DateTime ReadPromptTime(const sys::DateTime& utcNow) {
    const std::string text = PlayerPrefs::GetString(Keys::LastPromptShown);
    if (auto time = sys::DateTime::TryParseExact(text, kTimeFormat, sys::Culture::Invariant())) {
        return *time;
    }
    engine::Debug::LogError(
        fmt::format("RateMeManager cannot read the last prompt's time \"{}\"; it counts as now", text));
    return utcNow;
}

// Every key the schedule's test may write, as it stands before the test.
KeptPreferences KeepSchedule() {
    using Kind = KeptPreferences::Kind;
    // LastVersionRated is left out because the test only reads it. A key the test comes to write
    // must be added here, or a prompt that failed to show would leave it changed.
    return KeptPreferences{{Keys::DontShow, Kind::Integer},
                           {Keys::ShowPromptAfter, Kind::Integer},
                           {Keys::LastPromptShown, Kind::Text},
                           {Keys::IsFirstTimeLaunch, Kind::Integer},
                           {Keys::AppUsageCount, Kind::Integer}};
}

// A "don't ask again" given for an older release is lifted once the game is a newer release.
void ReopenForANewRelease() {
    const std::string rated = PlayerPrefs::GetString(Keys::LastVersionRated);
    // With "1.4.2" rated, running "1.5.0" lifts the flag and "1.4.9" leaves it.
    if (!rated.empty() && RatedVersion::IsNewerRelease(engine::Application::Version(), rated)) {
        PlayerPrefs::SetInt(Keys::DontShow, 0);
    }
}

void PopTop() {
    if (auto* navigation = Zeni::PopUp()) {
        navigation->PopNavigationItem();
    }
}

}  // namespace

RateMeManager* Zeni::RateMe() {
    return Held<RateMeManager>(&Zeni::rateMeManager);
}

void RateMeManager::Awake() {
    if (auto* found = engine::FindObjectOfType<RatingPopup>(true)) {
        rateMeUI = found;
        canvasGroup = found->CanvasGroup();
    } else {
        engine::Debug::LogError("There's no RateMeUI popup in the main canvas.");
    }
    // The flag stays 1 over later launches until the schedule's test says yes, so a player the
    // schedule has not yet asked needs only the hours, not the launches.
    const bool firstLaunch =
        !PlayerPrefs::HasKey(Keys::ShowPromptAfter) || PlayerPrefs::GetInt(Keys::IsFirstTimeLaunch) == 1;
    PlayerPrefs::SetInt(Keys::IsFirstTimeLaunch, firstLaunch ? 1 : 0);
    PlayerPrefs::SetInt(Keys::AppUsageCount, GetAppUsageCount() + 1);
    PlayerPrefs::Save();
}

void RateMeManager::Start() {
    StartRoutine(WireAndAsk());
}

engine::Routine RateMeManager::WireAndAsk() {
    co_await engine::NextFrame{};
    if (RatingPopup* popup = rateMeUI.Get()) {
        WireButtons(*popup);
    }
    co_await engine::NextFrame{};
    // Read two frames after Start, which leaves other components time to set it.
    if (!hasCustomProjectBehaviour) {
        AskForReview();
    }
}

void RateMeManager::WireButtons(RatingPopup& popup) {
    if (engine::Button* button = popup.RemindMeLaterButton()) {
        button->OnClick().AddListener(this, &RateMeManager::OnRemindMeLaterButtonPress);
    }
    if (engine::Button* button = popup.RateItButton()) {
        button->OnClick().AddListener(this, &RateMeManager::OnRateItButtonPress);
    }
    if (engine::Button* button = popup.DontShowAgainButton()) {
        button->OnClick().AddListener(this, &RateMeManager::DontShowAgainButtonPress);
    }
}

void RateMeManager::OnApplicationPause(bool paused) {
    if (!paused && !hasCustomProjectBehaviour) {
        AskForReview();
    }
}

void RateMeManager::AskForReview() {
    const KeptPreferences before = KeepSchedule();
    if (CanAskForReview() && !ShowPrompt()) {
        // Not seen, so not asked: the schedule stays where it was.
        before.Restore();
        PlayerPrefs::Save();
    }
}

// Leaves the stored time and launch count alone, so the schedule runs on as if nothing had been
// asked.
void RateMeManager::AskForReviewNow() {
    ShowPrompt();
}

void RateMeManager::AskForNextReview() {
    if (PlayerPrefs::GetInt(Keys::DontShow) != 1) {
        ShowPrompt();
    }
}

bool RateMeManager::CanAskForReview() {
    const bool allowed = [this] {
        ReopenForANewRelease();
        if (PlayerPrefs::GetInt(Keys::DontShow) == 1) {
            return false;
        }
        const sys::DateTime now = sys::DateTime::UtcNow();
        if (!PlayerPrefs::HasKey(Keys::ShowPromptAfter)) {
            // The first run only starts the clock: no time has passed yet, so with the default of
            // 2 hours the test refuses below.
            PlayerPrefs::SetInt(Keys::ShowPromptAfter, settings.ShowFirstPromptAfterHours());
            StorePromptTime(now);
        }
        const int threshold = PlayerPrefs::GetInt(Keys::ShowPromptAfter);
        // Whole hours, cut toward zero: 1 hour 59 minutes counts as 1 and fails a threshold of 2.
        const auto hoursSince = static_cast<long long>((now - ReadPromptTime(now)).TotalHours());
        // After a yes the count restarts at 0 and must exceed the setting, so with 5 the sixth
        // launch is the first to qualify.
        const bool enoughLaunches =
            IsFirstTimeLaunch() || GetAppUsageCount() > settings.SuccessivePromptAfterLaunches();
        if (hoursSince < threshold || !enoughLaunches) {
            return false;
        }
        PlayerPrefs::SetInt(Keys::IsFirstTimeLaunch, 0);
        PlayerPrefs::SetInt(Keys::AppUsageCount, 0);
        StorePromptTime(now);
        return true;
    }();
    // One save covers each way out of the test, refusals included, as those may have written keys
    // too.
    PlayerPrefs::Save();
    return allowed;
}

bool RateMeManager::IsFirstTimeLaunch() const {
    return PlayerPrefs::GetInt(Keys::IsFirstTimeLaunch) == 1;
}

int RateMeManager::GetAppUsageCount() const {
    return PlayerPrefs::GetInt(Keys::AppUsageCount, 0);
}

bool RateMeManager::ShowPrompt() {
    Quillmoss::CentrilizedManager::PopupNavigationController* navigation = Zeni::PopUp();
    RatingPopup* popup = navigation != nullptr ? navigation->GetPopup<RatingPopup>(kPopupName) : nullptr;
    // A missing popup also clears the reference, which keeps DontShowAgainButtonPress from popping
    // some other item.
    rateMeUI = popup;
    if (popup == nullptr) {
        return false;
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(false);
    }
    // Bound to this manager, so a callback left on the popup after the manager is gone does nothing.
    const auto release = [this] {
        if (engine::CanvasGroup* group = canvasGroup.Get()) {
            group->SetInteractable(true);
        }
        PopTop();
    };
    popup->SetOnAccept(Quillmoss::CentrilizedManager::NavigationItem::OpenCloseEvent::Bind(this, release));
    popup->SetonClose(Quillmoss::CentrilizedManager::NavigationItem::OpenCloseEvent::Bind(this, release));
    navigation->PushNavigationItem(popup);
    return true;
}

// Lengthens the wait from 2 hours to 6 with the default settings. It runs from the time the test
// stored on its yes, and the launch count still applies.
void RateMeManager::OnRemindMeLaterButtonPress() {
    PlayerPrefs::SetInt(Keys::ShowPromptAfter, settings.SuccessivePromptAfterHours());
    PopTop();
}

void RateMeManager::OnRateItButtonPress() {
    PlayerPrefs::SetString(Keys::LastVersionRated, engine::Application::Version());
    PopTop();
    engine::Application::OpenURL(std::string(kStoreLink) + engine::Application::Identifier());
}

void RateMeManager::DontShowAgainButtonPress() {
    PlayerPrefs::SetInt(Keys::DontShow, 1);
    if (rateMeUI) {
        PopTop();
    }
}
