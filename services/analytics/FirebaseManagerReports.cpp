/*
 * Turns moments in the game into reports and hands them to the analytics and attribution kits.
 * FTUE, losing focus and quitting all lead to ReportTutorial, which also stamps the current time
 * into the preferences. AppStartEvent reads that stamp back at a later start to work out how long
 * the player was away. The remaining sends check consent and call the kit directly.
 */
#include <string>
#include <vector>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/analytics/Analytics.h"
#include "platform/kits/analytics/Attribution.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/NumberFormat.h"
#include "services/analytics/AdjustKeys.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/tutorial/TutorialBlock.h"
#include "shell/tutorial/TutorialManager.h"
#include "state/save/DeclaredVariables.h"
#include "state/save/SaveManager.h"

namespace {

using kits::AnalyticsParameter;
using Quillmoss::TutorialBlock;
using Quillmoss::VoveVuzuruzad::SaveManager;

constexpr std::string_view kQuitPauseKey = "ApplicationQuitPause";
constexpr std::string_view kTrackingKey = "tutorialTracking";

// One tutorial report: the moment it was made, the analytics event and the attribution event.
void ReportTutorial(const TutorialBlock& block, bool complete) {
    // AppStartEvent parses this text back, so the two must keep to the same date form.
    engine::PlayerPrefs::SetString(kQuitPauseKey, sys::DateTime::Now().ToString());
    engine::PlayerPrefs::SetString(kTrackingKey, "true");
    const std::vector<AnalyticsParameter> parameters{{"complete", complete ? "true" : "false"},
                                                     {"stepTutorial", block.order}};
    FirebaseManager::SendEvents("FTUE", parameters);
    kits::AttributionEvent event{std::string(AdjustKeys::KeysFile::FTUE_Android)};
    event.AddPartnerParameter("Step", sys::ToString(block.order));
    event.AddPartnerParameter("Name", block.name);
    kits::Attribution::TrackEvent(event);
}

}  // namespace

void FirebaseManager::FTUE() {
    // The block is looked up before the variable, so a missing block is warned about even while
    // the tutorial counts as unfinished.
    const TutorialBlock* block = Quillmoss::TutorialManager::LastFinishedBlock();
    if (block == nullptr) {
        engine::Debug::LogWarning(
            "FirebaseManager: the tutorial is reported complete, but no tutorial block has "
            "finished in this run; nothing is sent.");
        return;
    }
    // A static method has no manager at hand, so the id comes from the declared variable instead
    // of the FinishedTuto member.
    const sys::Guid finished = sys::Guid::Parse(Quillmoss::VoveVuzuruzad::DeclaredVariables::FinishedTuto.id);
    // This also runs as the variable's change callback, so the value is read again: a change to
    // false reports nothing.
    if (!SaveManager::GetPersistentVariable<bool>(finished, false)) {
        return;
    }
    ReportTutorial(*block, true);
    kits::Attribution::TrackEvent(
        kits::AttributionEvent{std::string(AdjustKeys::KeysFile::Tutorial_Completed_Android)});
}

void FirebaseManager::ReportUnfinishedTutorial() {
    const TutorialBlock* block = Quillmoss::TutorialManager::LastFinishedBlock();
    if (block == nullptr || SaveManager::GetPersistentVariable<bool>(FinishedTuto, false)) {
        return;
    }
    ReportTutorial(*block, false);
}

// Losing focus may be the last thing the run sees, so it reports like a quit. With the tutorial
// unfinished, three focus losses and a quit make four reports.
void FirebaseManager::OnApplicationFocus(bool focused) {
    if (focused) {
        SendEvents("OnFocusApp");
    } else {
        ReportUnfinishedTutorial();
    }
}

void FirebaseManager::OnApplicationQuit() {
    ReportUnfinishedTutorial();
}

void FirebaseManager::AppStartEvent() {
    const sys::DateTime now = sys::DateTime::Now();
    // A missing or unreadable stamp falls back to the same now, giving exactly 0 seconds. A stamp
    // of 10:00:00 read at 10:05:00 gives 300.
    const sys::DateTime lastSession =
        sys::DateTime::TryParse(engine::PlayerPrefs::GetString(kQuitPauseKey)).value_or(now);
    const std::vector<AnalyticsParameter> parameters{
        {"loadingTime", (now - startingAppTime).TotalSeconds()},
        {"time_since_last_session", (now - lastSession).TotalSeconds()},
    };
    SendEvents("appStart", parameters);
    DebugLog("appStart");
}

// Bypasses SendEvents, so no common parameters are put before the value here.
void FirebaseManager::SendEvent(std::string_view eventName, std::string_view subName, float value) {
    if (IsEnabled()) {
        kits::Analytics::LogEvent(eventName, subName, static_cast<double>(value));
    }
}

void FirebaseManager::EventLogin() {
    if (IsEnabled()) {
        kits::Analytics::LogEvent(kits::Analytics::EventLogin);
    }
}

void FirebaseManager::GroupJoin(std::string_view groupName) {
    if (IsEnabled()) {
        const AnalyticsParameter group{std::string(kits::Analytics::ParameterGroupId),
                                       std::string(groupName)};
        kits::Analytics::LogEvent(kits::Analytics::EventJoinGroup, std::span(&group, 1));
    }
}

void FirebaseManager::SetUserProperty(std::string_view property, std::string_view value) {
    if (IsEnabled()) {
        kits::Analytics::SetUserProperty(property, value);
    }
}

void FirebaseManager::DebugLog(std::string_view s) {
    engine::Debug::Log(s);
    logText.append(s);
    logText.push_back('\n');
    // Drops the oldest lines whole until the text fits. At 16380 characters, a 10-character
    // message makes 16391 with its line break; dropping a first line of 20 leaves 16371. A single
    // line of 16382 or more characters removes itself too, leaving the log empty.
    while (logText.size() > kMaxLogSize) {
        const std::size_t lineEnd = logText.find('\n');
        logText.erase(0, lineEnd == std::string::npos ? logText.size() : lineEnd + 1);
    }
    // Taken after the trim, so y does not exceed kMaxLogSize.
    scrollViewVector = {0.0f, static_cast<float>(logText.size())};
}
