/*
 * Carries a promo code from a field to the claim service and passes the reply on. The first object
 * to wake in a run registers itself, and fields reach it through instance(). CallPromoCode posts
 * the form, OnPromoLoad checks the reply, and NetState announces it, so this class never touches
 * the field that asked.
 */
#include "services/codes/ZeniNetActions.h"

#include <string>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/device/SystemInfo.h"
#include "platform/engine/net/WWWForm.h"
#include "platform/engine/net/WebRequest.h"
#include "services/codes/NetState.h"
#include "services/codes/ReadableReply.h"
#include "services/crosspromo/ZeniCrossActions.h"
#include "services/http/HttpRequestCore.h"

namespace {

struct ZeniNetActionsRun {
    engine::Ref<ZeniNetActions> instance;
};

// The game's name on the maker's services; empty without the cross-promotion actions.
std::string CrossPromotionGameName() {
    const ZeniCrossActions* cross = ZeniCrossActions::instance();
    return cross != nullptr ? cross->GameName() : std::string();
}

}  // namespace

// Null until an object of this class has woken in the current run, so callers must check.
ZeniNetActions* ZeniNetActions::instance() {
    const ZeniNetActionsRun* run = engine::FindPerRun<ZeniNetActionsRun>();
    return run != nullptr ? run->instance.Get() : nullptr;
}

void ZeniNetActions::Awake() {
    auto& run = engine::PerRun<ZeniNetActionsRun>();
    // A later object leaves the registered one in place, so callers keep reaching the same
    // instance.
    if (run.instance == nullptr) {
        run.instance = this;
    }
}

void ZeniNetActions::CallPromoCode(std::string_view promoCode) {
    const std::string gameName = CrossPromotionGameName();
    auto* http = Quillmoss::Http::HttpRequestCore::Instance();
    // Nothing is sent or announced when one of the three is lacking, so the asking field keeps its
    // text.
    if (promoCode.empty() || gameName.empty() || http == nullptr) {
        return;
    }
    engine::WWWForm form;
    form.AddField("uuid", engine::SystemInfo::DeviceUniqueIdentifier());
    form.AddField("reward", std::string(promoCode));
    form.AddField("gameName", gameName);
    http->HTTPPOST(Quillmoss::NetPromo::NetState::REWARD_URL(), form,
                   Quillmoss::Http::HttpRequestCore::Callback::Bind(this, &ZeniNetActions::OnPromoLoad));
}

void ZeniNetActions::OnPromoLoad(engine::WebRequest& response) {
    if (response.Result() != engine::WebRequestResult::Success) {
        return;
    }
    // The request itself has succeeded by this point, so what can still be turned down is the
    // body, as the failure text says.
    if (!Quillmoss::Http::HasReadableReply(response, "The promo-code claim")) {
        Quillmoss::NetPromo::NetState::FailedCall("The claim's reply is not a JSON object");
        return;
    }
    Quillmoss::NetPromo::NetState::SuccesfullCall(response.Text());
}
