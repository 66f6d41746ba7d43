/*
 * Sends one typed code to two web services and handles each reply on its own. Awake wires the
 * accept button to OnButtonClick, which posts a claim answered in OnSuccess and a redemption
 * answered in OnSuccessNew. The claim's outcome is passed on as an event, while a granted
 * redemption changes variables and runs calls right here. The redemption request also reports how
 * often the code was used, a count that OnSuccessNew updates after a grant.
 */
#include "services/codes/HttpPasswordRequest.h"

#include "platform/engine/device/SystemInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/net/UrlEscaping.h"
#include "platform/engine/net/WWWForm.h"
#include "platform/engine/net/WebRequest.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "services/codes/CodeRedemptionCheats.h"
#include "services/codes/CodeText.h"
#include "services/codes/ReadableReply.h"
#include "services/http/HttpRequestCore.h"
#include "services/http/WebServicesSettings.h"
#include "state/save/SaveManager.h"

namespace {

using Quillmoss::Http::CodeRedemptionCheats;
using Quillmoss::Http::HttpRequestCore;
using Quillmoss::Http::WebServicesSettings;

constexpr std::string_view kClaimPath = "/api/claimV2/";
constexpr std::string_view kRedeemPath = "/api/survey/public/Redeem";
// The claim names the game by the name the maker's service knows it by.
constexpr const char* kClaimGameName = "Lumo";
// The redemption names the device only while this preference is exactly 1.
constexpr std::string_view kRegisteredKey = "dUIToServer";

}  // namespace

void HttpPasswordRequest::Awake() {
    if (engine::Button* button = _acceptButton.Get()) {
        button->OnClick().AddListener(this, &HttpPasswordRequest::OnButtonClick);
    }
}

// A missing field reads as empty text, which OnButtonClick treats as nothing to send.
std::string HttpPasswordRequest::FieldText() const {
    const engine::InputField* field = _inputField.Get();
    return field != nullptr ? field->GetText() : std::string();
}

void HttpPasswordRequest::ShowInField(std::string_view text) {
    if (engine::InputField* field = _inputField.Get()) {
        field->SetText(text);
    }
}

void HttpPasswordRequest::OnButtonClick() {
    HttpRequestCore* http = HttpRequestCore::Instance();
    const std::string text = FieldText();
    if (http == nullptr || text.empty()) {
        return;
    }
    const WebServicesSettings& services = WebServicesSettings::Current();
    // Both requests and the use counter work with the lower-case code, so "ABC" and "abc" are one
    // code.
    const std::string code = Quillmoss::Http::LowerInvariant(text);
    const std::string device = engine::SystemInfo::DeviceUniqueIdentifier();

    engine::WWWForm claim;
    claim.AddField("uuid", device);
    // Escaped here and again by the form: the maker's service reads the value that way.
    claim.AddField("reward", engine::EscapeUrl(code));
    claim.AddField("gameName", kClaimGameName);
    http->HTTPPOST(services.MakerServiceUrl(kClaimPath), claim,
                   HttpRequestCore::Callback::Bind(this, &HttpPasswordRequest::OnSuccess));

    CodeRedemptionCheats& cheats = CodeRedemptionCheats::Current();
    engine::WWWForm redeem;
    if (engine::PlayerPrefs::GetInt(kRegisteredKey) == 1) {
        redeem.AddField("deviceUniqueIdentifier", device);
    }
    redeem.AddField("key", code);
    redeem.AddField("idGame", cheats.IdGame());
    redeem.AddField("localRedeemCounter", cheats.GetCheatUses(code));
    // The lambda holds its own copy of the code, because the reply can arrive after this method
    // has returned and the field's text has changed.
    http->HTTPPOST(services.GameServiceUrl(kRedeemPath), redeem,
                   HttpRequestCore::Callback::Bind(
                       this, [this, code](engine::WebRequest& request) { OnSuccessNew(request, code); }));
}

void HttpPasswordRequest::OnSuccess(engine::WebRequest& request) {
    if (!Quillmoss::Http::HasReadableReply(request, "The reward claim")) {
        ShowInField(kFailedText);
        return;
    }
    const auto response = Quillmoss::Http::RewardResponseParser::ParseData(request.Text());
    // The list decides, not the reply's `success` number: a reply with success 0 and an empty
    // "bundles" list still raises OnSuccessCheat.
    if (response.hasBundles) {
        engine::Debug::Log("Success");
        OnSuccessCheat.Invoke(response);
    } else {
        engine::Debug::Log("Error");
        OnFailCheat.Invoke(response);
    }
}

void HttpPasswordRequest::OnSuccessNew(engine::WebRequest& request, const std::string& code) {
    if (!Quillmoss::Http::HasReadableReply(request, "The code redemption")) {
        ShowInField(kFailedText);
        return;
    }
    CodeRedemptionCheats& cheats = CodeRedemptionCheats::Current();
    const auto redemption = cheats.ReadRedemption(request.Text());
    // A readable reply that grants nothing is only logged, and the field keeps its text.
    if (redemption.success != 1) {
        engine::Debug::Log("Error");
        return;
    }
    // A reply can report success and still yield no cheat. It must stop here, since the lines
    // below dereference it.
    if (!redemption.cheat) {
        ShowInField(kFailedText);
        return;
    }
    engine::Debug::Log("Success");
    // The variable operations go in before the calls, so a call that depends on those variables
    // runs after them.
    Quillmoss::VoveVuzuruzad::SaveManager::VariablesAssimilation(redemption.cheat->Variables);
    for (const auto& method : redemption.cheat->Methods) {
        method();
    }
    // Counted last and under the same lower-case code that GetCheatUses was asked about, so a
    // reply that was turned down above leaves the count alone.
    cheats.AddCheatUses(code);
}
