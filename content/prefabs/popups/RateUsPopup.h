#pragma once

namespace engine {
class PrefabRegistry;
}

namespace content {

// Registers "Popups/RateUsPopup": the rating question with its three answers (rate it now, remind me
// later, don't ask again), in the player's language.
void RegisterRateUsPopup(engine::PrefabRegistry& registry);

}  // namespace content
