#include "platform/engine/audio/AudioLevels.h"

#include <cmath>

namespace engine {

float DecibelsToAmplitude(float decibels) noexcept {
    if (!(decibels > kSilentDecibels)) {  // NaN is silence too
        return 0.0f;
    }
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
