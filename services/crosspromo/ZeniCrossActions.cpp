/*
 * Decides at creation whether the promotions get the kept catalogue or a new download. With a
 * usable catalogue, or with downloadOnEnable off, it announces what is kept after a short delay;
 * otherwise it posts an empty form to the catalogue service. The reply comes back to
 * OnGetResponse, which passes it to CrossPromotionState as a success or a failure, and that state
 * notifies the promotions.
 */
#include "services/crosspromo/ZeniCrossActions.h"

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/scene/SceneManager.h"
#include "services/crosspromo/CrossPromotionState.h"
#include "services/http/HttpRequestCore.h"
#include "services/http/WebServicesSettings.h"

namespace {

using Quillmoss::CrossPromotion::CrossPromotionState;

struct CrossActionsRun {
    engine::Ref<ZeniCrossActions> instance;
};

}  // namespace

ZeniCrossActions* ZeniCrossActions::instance() {
    auto& run = engine::PerRun<CrossActionsRun>();
    if (!run.instance) {
        run.instance = engine::FindObjectOfType<ZeniCrossActions>();
    }
    return run.instance.Get();
}

void ZeniCrossActions::Awake() {
    // The root is marked, not just this object, so the whole hierarchy above it survives scene
    // loads too.
    engine::DontDestroyOnLoad(GetTransform().Root().GetGameObject());
    // With downloadOnEnable off this branch is taken even if nothing is kept, and the announcement
    // then carries null.
    if (!downloadOnEnable || CrossPromotionState::games() != nullptr) {
        StartRoutine(AnnounceCache());
        return;
    }
    engine::Debug::Log("Cross promotion: no catalogue kept");
    GetGames();
}

engine::Routine ZeniCrossActions::AnnounceCache() {
    // An event reaches only those already subscribed, so the delay lets components that wake up in
    // the meantime hear it.
    co_await engine::WaitForSeconds(kCacheDelaySeconds);
    CrossPromotionState::OnCacheFound();
}

void ZeniCrossActions::GetGames() {
    auto* http = Quillmoss::Http::HttpRequestCore::Instance();
    // Without the HTTP component no request is sent, and neither the success nor the failure event
    // fires.
    if (http == nullptr) {
        return;
    }
    http->HTTPPOST(Quillmoss::Http::WebServicesSettings::Current().MakerServiceUrl(CrossPromotionState::URL),
                   engine::WWWForm{},
                   Quillmoss::Http::HttpRequestCore::Callback::Bind(this, &ZeniCrossActions::OnGetResponse));
}

void ZeniCrossActions::OnGetResponse(engine::WebRequest& request) {
    if (request.Error()) {
        CrossPromotionState::FailedCall(*request.Error());
    } else {
        // A reply without a transport error can still end as a failure, if its text holds no list
        // of games.
        CrossPromotionState::SuccesfullCall(request.Text());
    }
}

std::string ZeniCrossActions::GameName() const {
    if (!_hInsertitial) {
        engine::Debug::LogWarning("CrossInstertitial was not Assigned.");
        return {};
    }
    return _hInsertitial->gameName;
}
