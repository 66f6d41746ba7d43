#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "services/crosspromo/ZeniCrossInterstatial.h"

// Shows the interstitial once at the start of a run, for a player who has finished the tutorial (the
// interstitial's tutorialFinishedPlayerPrefsKey holds 1): it waits for the picture as TryShowPromo does.
class CrossPromoOpener final : public engine::Behaviour {
public:
    engine::Ref<ZeniCrossInterstatial> interstitial;

protected:
    void Start() override;
};
