/*
 * Takes a code from the popup's field and sends it one of two ways: a local cheat code is reported
 * to analytics, any other non-empty code goes on to OnButtonClick. The outcome comes back through
 * the success and fail events, which Awake subscribes to and OnDestroy releases. Claimed codes are
 * kept in PlayerPrefs as one string, which decides whether a success shows the reply or the failed
 * text.
 */
#include "qa/safecodes/RailwickPasswordController.h"

#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/sys/Format.h"
#include "services/analytics/FirebaseManager.h"
#include "services/codes/CodesSettings.h"

namespace Railwick {

void RailwickPasswordController::Awake() {
    // A list that is already filled wins; the settings' local codes are only the fallback.
    if (cheats.empty()) {
        cheats = Quillmoss::Http::CodesSettings::Current().localCheatCodes;
    }
    OnSuccessCheat.Subscribe(this, &RailwickPasswordController::OnRewardSuccess);
    OnFailCheat.Subscribe(this, &RailwickPasswordController::OnRewardFail);
    if (engine::Button* button = _acceptButton.Get()) {
        button->OnClick().AddListener(this, &RailwickPasswordController::SendReward);
    }
}

void RailwickPasswordController::OnDestroy() {
    OnSuccessCheat.Unsubscribe(this, &RailwickPasswordController::OnRewardSuccess);
    OnFailCheat.Unsubscribe(this, &RailwickPasswordController::OnRewardFail);
}

void RailwickPasswordController::SendReward() {
    const std::string text = FieldText();
    if (text.empty()) {
        return;
    }
    if (!IsCheat(text)) {
        OnButtonClick();
        return;
    }
    // The QA console's actions for its local codes join here.
    FirebaseManager::SendUnityAnalitics("Cheater", engine::AnalyticsData{{"Code", text}});
}

void RailwickPasswordController::OnRewardSuccess(const Quillmoss::Http::RewardResponse& reward) {
    engine::Debug::LogError("Once we have a game in the server we can uncomment the next lines");
    // The comma ends an entry: claiming "AB" adds "AB," to the stored string, and a second success
    // for "AB" then shows the failed text.
    const std::string used = FieldText() + ",";
    std::string codesUsed = engine::PlayerPrefs::GetString(kCodesUsedKey);
    if (codesUsed.find(used) != std::string::npos) {
        ShowInField(kFailedText);
        return;
    }
    codesUsed += used;
    engine::PlayerPrefs::SetString(kCodesUsedKey, std::move(codesUsed));
    ShowInField(reward.reply);
    // The bundles are only logged; this handler grants nothing.
    for (const auto& bundle : reward.bundles) {
        engine::Debug::Log(sys::Format("{0} {1}", bundle.reward_type, bundle.quantity));
    }
}

void RailwickPasswordController::OnRewardFail(const Quillmoss::Http::RewardResponse& /*reward*/) {
    ShowInField(kWrongCodeText);
}

void RailwickPasswordController::OnRewardFailed(const std::string& /*text*/) {
    ShowInField(kWrongCodeText);
}

}  // namespace Railwick
