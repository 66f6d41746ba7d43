/*
 * Picks one game from an announced catalogue, downloads its picture and shows it when asked. The
 * catalogue event leads through OnGamesAreReady and setGame to Refresh, which starts the download
 * and saves the store link. Separately, TryShowPromo polls hasBeenLoaded, the flag by which the
 * download tells it that a picture is ready. Each downloaded picture is also saved as Base64 PNG
 * text, to stand in when a later download fails.
 */
#include "services/crosspromo/ZeniCrossInterstatial.h"

#include <cstdint>
#include <span>

#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/net/WebRequest.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/resources/Resources.h"
#include "platform/sys/Base64.h"
#include "services/analytics/FirebaseManager.h"
#include "services/crosspromo/CatalogueLinks.h"
#include "services/crosspromo/CrossPromotionState.h"

namespace {

using Quillmoss::CrossPromotion::CrossPromotionState;

constexpr std::string_view kStoredPictureKey = "ImgIntersitial";
constexpr std::string_view kWebLinkKey = "WebLink";

// Collects indices, not games, for entries at or above the level: cross_promotion values 0, 1, 2
// give [1, 2] for level 1 and [2] for level 2. A higher level's list is therefore always contained
// in a lower level's.
std::vector<int> PositionsFrom(const std::vector<ZeniGame>& games, int level) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (games[i].cross_promotion >= level) {
            positions.push_back(static_cast<int>(i));
        }
    }
    return positions;
}

std::string PngAsBase64(const engine::Texture2D& texture) {
    const std::vector<std::byte> png = texture.EncodeToPNG();
    return sys::Base64::Encode(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
}

}  // namespace

void ZeniCrossInterstatial::Awake() {
    if (DependenciesPass()) {
        CrossPromotionState::SubscribeSuccess(Quillmoss::CrossPromotion::CrossPromotionSuccessEvent::Bind(
            this, &ZeniCrossInterstatial::OnGamesAreReady));
    }
}

void ZeniCrossInterstatial::OnDisable() {
    if (DependenciesPass()) {
        // The handler must name the same object and method that Awake bound, or the subscription
        // would stay.
        CrossPromotionState::UnsubscribeSuccess(Quillmoss::CrossPromotion::CrossPromotionSuccessEvent::Bind(
            this, &ZeniCrossInterstatial::OnGamesAreReady));
    }
}

// Both fields are tested before returning, so a component lacking both logs both errors at once.
// Awake and OnDisable share this test, so the two agree on whether there is a subscription.
bool ZeniCrossInterstatial::DependenciesPass() const {
    if (gameName.empty()) {
        engine::Debug::LogError("ZeniCrossInterstatial:: Add a Game Name!");
    }
    if (tutorialFinishedPlayerPrefsKey.empty()) {
        engine::Debug::LogError("ZeniCrossInterstatial:: There should be a Tutorial PlayerPref!");
    }
    return !gameName.empty() && !tutorialFinishedPlayerPrefsKey.empty();
}

engine::Image* ZeniCrossInterstatial::image() {
    if (!image_ && background) {
        image_ = background->GetComponent<engine::Image>();
    }
    return image_.Get();
}

void ZeniCrossInterstatial::setGame(ZeniGame value) {
    game_ = std::move(value);
    Refresh();
}

// Redraws while the draw hits this game itself, at most kMostDraws times, so the loop ends even if
// every position is this game; the last draw is then returned as it is. The positions must not be
// empty, since front() is read first.
int ZeniCrossInterstatial::DrawFrom(const std::vector<int>& positions,
                                    const std::vector<ZeniGame>& games) const {
    int drawn = positions.front();
    for (int draw = 0; draw < kMostDraws; ++draw) {
        drawn =
            positions[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(positions.size())))];
        if (games[static_cast<std::size_t>(drawn)].name != gameName) {
            break;
        }
    }
    return drawn;
}

// Games at level 2 or more are preferred, and level 1 is used when there are none. A null
// catalogue, or one with no eligible game, leaves the current game unchanged.
void ZeniCrossInterstatial::OnGamesAreReady(const std::vector<ZeniGame>* games) {
    engine::Debug::Log("OnGames Ready");
    if (games == nullptr) {
        return;
    }
    const std::vector<int> preferred = PositionsFrom(*games, 2);
    const std::vector<int> eligible = PositionsFrom(*games, 1);
    int picked = -1;
    if (!preferred.empty()) {
        // A lone preferred entry that is this game gives DrawFrom nothing else to find, so the
        // wider list is tried instead.
        const bool onlyItself =
            preferred.size() == 1 && (*games)[static_cast<std::size_t>(preferred.front())].name == gameName;
        if (!onlyItself) {
            picked = DrawFrom(preferred, *games);
        } else if (eligible.size() < 2) {
            // The eligible list includes the preferred one, so fewer than two entries means this
            // game is the only candidate, and it is shown.
            picked = preferred.front();
        } else {
            picked = DrawFrom(eligible, *games);
        }
    } else if (!eligible.empty()) {
        picked = DrawFrom(eligible, *games);
    }
    if (picked >= 0) {
        setGame((*games)[static_cast<std::size_t>(picked)]);
    }
}

void ZeniCrossInterstatial::Refresh() {
    if (!game_ || usingMemory) {
        return;
    }
    SetPicture(game_->intersitial, true);
    engine::PlayerPrefs::SetString(kWebLinkKey,
                                   CatalogueLinks::OnAndroid() ? game_->androidLink : game_->iOSLink);
}

// An external path is downloaded by a routine; any other is loaded from the resources and shown at
// once, without touching hasBeenLoaded.
void ZeniCrossInterstatial::SetPicture(const std::string& path, bool isExternal) {
    if (isExternal) {
        StartRoutine(DownloadPicture(path));
        return;
    }
    ShowSprite(engine::Resources::LoadSprite(path));
}

void ZeniCrossInterstatial::ShowSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* shown = image()) {
        shown->SetSprite(std::move(sprite));
    }
}

engine::Routine ZeniCrossInterstatial::DownloadPicture(std::string url) {
    // Cleared first, so TryShowPromo waits for this picture and does not take an earlier one as
    // ready.
    hasBeenLoaded = false;
    std::shared_ptr<engine::Sprite> sprite;
    // An address that may not be fetched leaves the sprite null and so falls through to the kept
    // picture, just like a failed download.
    if (CatalogueLinks::IsFetchablePicture(url)) {
        auto request = engine::WebRequest::GetImage(std::move(url));
        request->Send();
        co_await engine::WaitUntil([&request] { return request->IsDone(); });
        if (request->Result() == engine::WebRequestResult::Success) {
            sprite = CatalogueLinks::SpriteFromBytes(request->Text());
        }
    }
    if (sprite) {
        // The picture is encoded before it is shown, because ShowSprite takes the sprite over by
        // move.
        const std::string stored = PngAsBase64(*sprite->Texture());
        ShowSprite(std::move(sprite));
        usingMemory = false;
        hasBeenLoaded = true;
        engine::PlayerPrefs::SetString(kStoredPictureKey, stored);
        co_return;
    }
    engine::Debug::Log("No internet conection or couldn't download the image");
    if (!engine::PlayerPrefs::HasKey(kStoredPictureKey)) {
        co_return;
    }
    const auto png = sys::Base64::DecodeToString(engine::PlayerPrefs::GetString(kStoredPictureKey));
    // The kept text has to pass both the Base64 and the picture decoding; if either fails,
    // hasBeenLoaded stays false and the promotion is not shown.
    if (auto kept = png ? CatalogueLinks::SpriteFromBytes(*png) : nullptr) {
        ShowSprite(std::move(kept));
        usingMemory = true;
        hasBeenLoaded = true;
    } else {
        engine::Debug::LogError("ZeniCrossInterstatial: the kept picture is unreadable");
    }
}

// Waits loadingTimeLogo seconds, then checks for a picture every kShowCheckSeconds until one is
// ready, the checks run out or a level load cancels it.
engine::Routine ZeniCrossInterstatial::TryShowPromo() {
    co_await engine::WaitForSeconds(loadingTimeLogo);
    for (int tries = 0;; ++tries) {
        if (hasBeenLoaded) {
            if (uiGO) {
                uiGO->SetActive(true);
            }
            ShowCrossPromo(game_ ? game_->name : std::string{});
            co_return;
        }
        // The limit is tested after the picture, so tries 0 to 51 make 52 checks with 51 waits
        // between them, about 10.2 seconds in all. A picture that arrives by the last check is
        // still shown.
        if (tries > kMostShowChecks || cancelLoad) {
            co_return;
        }
        co_await engine::WaitForSeconds(kShowCheckSeconds);
    }
}

void ZeniCrossInterstatial::ShowCrossPromo(const std::string& name) {
    FirebaseManager::SendUnityAnalitics("Cross Promo Show", engine::AnalyticsData{{"Game Name", name}});
}

void ZeniCrossInterstatial::ClickCrossPromo(const std::string& name) {
    FirebaseManager::SendUnityAnalitics("Cross Promo Click", engine::AnalyticsData{{"Game Name", name}});
}

void ZeniCrossInterstatial::ClickBanner(const std::string& name) {
    ClickCrossPromo(name);
}

void ZeniCrossInterstatial::ClickPromo() {
    if (!game_) {
        return;
    }
    ClickCrossPromo(game_->name);
    CatalogueLinks::Open(CatalogueLinks::OnAndroid() ? game_->androidLink : game_->iOSLink);
}

// Takes effect at TryShowPromo's next check, and only if no picture is ready by then.
void ZeniCrossInterstatial::OnLevelLoad(const engine::Scene&, engine::LoadSceneMode) {
    cancelLoad = true;
}
