/*
 * Fills a fixed set of list entries from the catalogue, and passes each entry's game on to its
 * icon, name and button. The list listens to the success event only while enabled, and also reads
 * the kept catalogue each time it is enabled.
 */
#include "services/crosspromo/ZeniCrossList.h"

#include "services/crosspromo/CrossPromotionState.h"

namespace {

using Quillmoss::CrossPromotion::CrossPromotionState;
using Quillmoss::CrossPromotion::CrossPromotionSuccessEvent;

}  // namespace

void ZeniCrossGameObject::setGame(ZeniGame value) {
    game_ = std::move(value);
    Refresh();
}

void ZeniCrossGameObject::Refresh() {
    if (!game_) {
        return;
    }
    // Each widget is optional; an unassigned one is skipped and the others still get the game.
    if (storeIcon) {
        storeIcon->setGame(*game_);
    }
    if (gameName) {
        gameName->setGame(*game_);
    }
    if (installButton) {
        installButton->setGame(*game_);
    }
}

void ZeniCrossList::OnEnable() {
    CrossPromotionState::SubscribeSuccess(
        CrossPromotionSuccessEvent::Bind(this, &ZeniCrossList::HandleGames));
    // The event may have fired before this list was enabled, so the kept catalogue is read
    // directly as well.
    HandleGames(CrossPromotionState::games());
}

void ZeniCrossList::OnDisable() {
    CrossPromotionState::UnsubscribeSuccess(
        CrossPromotionSuccessEvent::Bind(this, &ZeniCrossList::HandleGames));
}

// With three items and two games, items 0 and 1 are shown and item 2 is hidden. Null changes
// nothing, whereas an empty catalogue hides every item.
void ZeniCrossList::HandleGames(const std::vector<ZeniGame>* games) {
    if (games == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) {
            continue;
        }
        if (i < games->size()) {
            items[i]->GetGameObject().SetActive(true);
            items[i]->setGame((*games)[i]);
        } else {
            items[i]->GetGameObject().SetActive(false);
        }
    }
}
