#pragma once

#include <string_view>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/prefs/PlayerPrefs.h"

namespace Quillmoss::AudioManagement {

// The quietest a track gets from the player's level: near silence, yet not cut off.
inline constexpr float kLowestTrackDecibels = -55.0f;

// A player level (0 to 1; outside values are clamped) as the track's attenuation.
[[nodiscard]] constexpr float LevelToDecibels(float level) noexcept {
    return engine::Mathf::Lerp(kLowestTrackDecibels, 0.0f, level);
}

// The player's level for a track, kept under the track's name.
[[nodiscard]] inline float StoredLevel(std::string_view track) {
    return engine::PlayerPrefs::GetFloat(track, 1.0f);
}

}  // namespace Quillmoss::AudioManagement
