/*
 * Fills a strip of banners with different catalogue entries, leaving out this game itself. Both
 * the success event and enabling the strip lead to HandleGames, which chooses the first banner's
 * game and then draws up to two more. SetGame records each name by banner index and starts the
 * picture's download; ClickBannerPromo later uses the same index to report which game was clicked.
 */
#include "services/crosspromo/ZeniCrossPromo.h"

#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/ui/Image.h"
#include "services/analytics/FirebaseManager.h"
#include "services/crosspromo/CatalogueLinks.h"
#include "services/crosspromo/CrossPromotionState.h"

namespace {

using Quillmoss::CrossPromotion::CrossPromotionState;
using Quillmoss::CrossPromotion::CrossPromotionSuccessEvent;

}  // namespace

void ZeniCrossPromo::Awake() {
    for (auto& name : gameNames) {
        name.clear();
    }
}

void ZeniCrossPromo::OnEnable() {
    // Subscribed while enabled, so a disabled strip is never handed a catalogue.
    CrossPromotionState::SubscribeSuccess(
        CrossPromotionSuccessEvent::Bind(this, &ZeniCrossPromo::HandleGames));
    if (gameName.empty()) {
        engine::Debug::LogError("ZeniCrossInterstatial:: Add a Game Name!");
    }
    // Covers a catalogue announced before the strip was enabled; null is ignored.
    HandleGames(CrossPromotionState::games());
}

void ZeniCrossPromo::OnDisable() {
    CrossPromotionState::UnsubscribeSuccess(
        CrossPromotionSuccessEvent::Bind(this, &ZeniCrossPromo::HandleGames));
}

void ZeniCrossPromo::HandleGames(const std::vector<ZeniGame>* games) {
    if (games == nullptr || games->empty()) {
        return;
    }
    const std::size_t count = games->size();
    // The catalogue's first game has a fixed place on the first banner, unless it is this game;
    // then a random later one takes that place.
    const bool firstShown = games->front().name != gameName;
    std::size_t cantUse = 0;
    if (firstShown) {
        SetGame(0, games->front());
    } else if (count > 1) {
        // The upper bound is exclusive: with four games the draw is 1, 2 or 3. If it gives 2, the
        // other two banners can only get games 1 and 3.
        cantUse = static_cast<std::size_t>(engine::Random::Range(1, static_cast<int>(count)));
        SetGame(0, (*games)[cantUse]);
    }
    // The draws start at 1 because position 0 is either already on the first banner or this game
    // itself.
    const auto [second, third] = GetTwoRandomGames(cantUse, 1, count, *games);
    if (second) {
        SetGame(1, (*games)[*second]);
    }
    if (third) {
        SetGame(2, (*games)[*third]);
    }
}

std::optional<std::size_t> ZeniCrossPromo::DrawAmong(std::vector<std::size_t> positions) const {
    if (positions.empty()) {
        return std::nullopt;
    }
    return positions[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(positions.size())))];
}

std::pair<std::optional<std::size_t>, std::optional<std::size_t>> ZeniCrossPromo::GetTwoRandomGames(
    std::size_t cantUse, std::size_t minItt, std::size_t maxItt, const std::vector<ZeniGame>& games) const {
    std::vector<std::size_t> eligible;
    for (std::size_t position = minItt; position < std::min(maxItt, games.size()); ++position) {
        if (position != cantUse && games[position].name != gameName) {
            eligible.push_back(position);
        }
    }
    // The first draw is removed before the second, so the two never share a position. With one
    // eligible game the second result is empty, and with none both are; HandleGames leaves such a
    // banner as it was.
    const auto first = DrawAmong(eligible);
    if (first) {
        std::erase(eligible, *first);
    }
    return {first, DrawAmong(std::move(eligible))};
}

void ZeniCrossPromo::SetGame(std::size_t bannerItt, const ZeniGame& game) {
    if (bannerItt >= kBanners) {
        return;
    }
    // The name is recorded even if no banner object is assigned, so a click on this index still
    // reports the right game.
    gameNames[bannerItt] = game.name;
    engine::Debug::Log(game.crossPromo);
    if (banners[bannerItt]) {
        // Passing true enables the image only once its picture has been decoded, so a failed
        // download does not turn on an empty banner.
        StartRoutine(CatalogueLinks::ShowPicture(game.crossPromo,
                                                 banners[bannerItt]->GetComponent<engine::Image>(), true));
    }
}

void ZeniCrossPromo::ClickBannerPromo(int value) {
    if (value < 0 || static_cast<std::size_t>(value) >= kBanners) {
        return;
    }
    // This only reports the click and opens no link; a banner that was given no game since Awake
    // reports an empty name.
    FirebaseManager::SendUnityAnalitics(
        "Banner Promo Click",
        engine::AnalyticsData{{"Game Name", gameNames[static_cast<std::size_t>(value)]}});
}
