/*
 * Runs a promo field from typed text to displayed answer. CallPromoCode sorts the text: a local
 * secret or a flagged code is settled here with an analytics event, and the rest goes to
 * ZeniNetActions. The answer comes back through NetState's events, which Awake subscribes to and
 * OnDestroy leaves. Those events are shared by the run, so a field also shows answers to claims
 * that another field sent.
 */
#include "services/codes/ZeniNetInputField.h"

#include <algorithm>
#include <array>

#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/log/Debug.h"
#include "services/analytics/FirebaseManager.h"
#include "services/codes/CodeText.h"
#include "services/codes/CodesSettings.h"
#include "services/codes/NetState.h"
#include "services/codes/ZeniNetActions.h"

namespace {

using Quillmoss::NetPromo::NetState;

// Codes known to be passed around outside the game; letter case counts.
constexpr std::array<std::string_view, 6> kFlaggedCodes{
    "PlumTRAYsOk",        "TurnipHollowBarge",   "MintyCrabHouse",
    "WanderFoxLanternsX", "PebbleSongWithClams", "TrimBellRo",
};

constexpr std::string_view kCheaterText = "Cheater cheater!";
constexpr std::string_view kWrongGameText = "Wrong game!";
constexpr std::string_view kFailedText = "u.u";

}  // namespace

engine::InputField* ZeniNetInputField::inputField() {
    // Looked up on first need and then kept. A lookup that finds nothing is repeated at the next
    // call.
    if (_inputField == nullptr) {
        _inputField = GetComponent<engine::InputField>();
    }
    return _inputField.Get();
}

void ZeniNetInputField::Awake() {
    // Authored secrets win: the settings are used only when the list is empty, and the two are not
    // merged.
    if (secretKeys.empty()) {
        for (const auto& secret : Quillmoss::Http::CodesSettings::Current().promoSecrets) {
            secretKeys.emplace_back().secret = secret;
        }
    }
    NetState::SuccesfullPromoEvent().Subscribe(this, &ZeniNetInputField::OnRewardSuccess);
    NetState::FailedPromoEvent().Subscribe(this, &ZeniNetInputField::OnRewardFailed);
}

// Each time the field is enabled it starts blank, so an old answer does not stay in it.
void ZeniNetInputField::OnEnable() {
    Show("");
}

// Must mirror the subscriptions in Awake, because the events belong to the run and can outlast
// this object.
void ZeniNetInputField::OnDestroy() {
    NetState::SuccesfullPromoEvent().Unsubscribe(this, &ZeniNetInputField::OnRewardSuccess);
    NetState::FailedPromoEvent().Unsubscribe(this, &ZeniNetInputField::OnRewardFailed);
}

void ZeniNetInputField::CallPromoCode() {
    ZeniNetActions* actions = ZeniNetActions::instance();
    engine::InputField* field = inputField();
    // Without the sender nothing below runs, not even the check for local secrets.
    if (actions == nullptr || field == nullptr) {
        return;
    }
    const std::string text = field->GetText();
    // Secrets are tested first, so a text that is both a secret and flagged is only reported as a
    // secret. Neither kind reaches the service.
    if (IsGameSecret(text)) {
        FirebaseManager::SendUnityAnalitics(std::string(kSecretEventPrefix) + text);
        return;
    }
    if (IsCheat(text)) {
        FirebaseManager::SendUnityAnalitics(kCheaterEvent, engine::AnalyticsData{{"Code", text}});
        Show(kCheaterText);
        return;
    }
    actions->CallPromoCode(text);
}

bool ZeniNetInputField::IsGameSecret(std::string_view text) const {
    const std::string typed = Quillmoss::Http::LowerInvariant(text);
    return std::ranges::any_of(secretKeys, [&typed](const SecretPassword& password) {
        // A blank authored entry is skipped, as it would otherwise match an empty field and report
        // a secret nobody typed. Both sides are lowered, so "Moon" matches "mOON".
        return !password.secret.empty() && Quillmoss::Http::LowerInvariant(password.secret) == typed;
    });
}

bool ZeniNetInputField::IsCheat(std::string_view text) {
    return std::ranges::find(kFlaggedCodes, text) != kFlaggedCodes.end();
}

void ZeniNetInputField::Show(std::string_view text) {
    if (engine::InputField* field = inputField()) {
        field->SetText(text);
    }
}

void ZeniNetInputField::OnRewardSuccess(const Quillmoss::NetPromo::Reward& reward) {
    engine::Debug::Log("Reward: " + reward.game);
    // The game name must match exactly, letter case included; otherwise the service's reply text
    // is not shown.
    Show(reward.game != kGame ? std::string_view(kWrongGameText) : std::string_view(reward.reply));
}

void ZeniNetInputField::OnRewardFailed(const std::string& /*data*/) {
    Show(kFailedText);
}
