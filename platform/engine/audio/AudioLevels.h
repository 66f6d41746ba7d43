#pragma once

namespace engine {

// Attenuation in decibels, as the mixer's volume parameters hold it. At or below this level a group is
// silent: the curve would only approach zero.
inline constexpr float kSilentDecibels = -80.0f;

// The amplitude factor of an attenuation: 0 dB is 1, -6 dB about one half, -20 dB a tenth, -80 dB and
// below exactly 0.
[[nodiscard]] float DecibelsToAmplitude(float decibels) noexcept;

}  // namespace engine
