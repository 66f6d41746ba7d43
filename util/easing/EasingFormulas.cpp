/*
 * Computes easing curves as pure functions of a progress fraction; they share only constants, so
 * calls can come in any order. Each ease-out form is its ease-in partner turned round, 1 - in(1 -
 * value), though often written out in a shorter form. Apart from the sine one, the in-out forms
 * double the input, run the ease-in shape over the first half and the ease-out shape over the
 * second, and halve the height of both so that they meet at 0.5.
 */
#include "util/easing/EasingFormulas.h"

#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace Tessel_Framework {

namespace {

using engine::Mathf;

constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = Mathf::PI / 2.0f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Makes the back curves dip about a tenth below 0: BackIn is lowest near value 0.42, at about
// -0.1.
constexpr float kBackOvershoot = 1.70158f;
// The in-out form halves its height, so it needs a larger overshoot to keep the same dip: about
// -0.2 before halving, -0.1 after.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;

constexpr float kElasticPeriod = 0.3f;
// A quarter period puts the wave at -1 when its time is 0, which makes the elastic curves land on
// their end value there.
constexpr float kElasticShift = kElasticPeriod / 4.0f;

// The square of kBounceWidth, so the first arc, 7.5625 * (1 / 2.75)^2, ends at exactly 1. Change
// the two together.
constexpr float kBounceScale = 7.5625f;
constexpr float kBounceWidth = 2.75f;

float Power2(float exponent) {
    return std::exp2(exponent);
}

float Cube(float value) {
    return value * value * value;
}

float Fourth(float value) {
    return value * value * value * value;
}

float Fifth(float value) {
    return value * value * value * value * value;
}

// Backs up before moving forward; overshoot sets how far.
float BackIn(float value, float overshoot) {
    return value * value * ((overshoot + 1.0f) * value - overshoot);
}

float ElasticWave(float shiftedTime) {
    return std::sin((shiftedTime - kElasticShift) * kTwoPi / kElasticPeriod);
}

}  // namespace

float EasingFormulas::ComputeLinear(float value) {
    return Mathf::Clamp01(value);
}

float EasingFormulas::ComputeQuadratic(float value) {
    return 4.0f * value - 4.0f * value * value;
}

float EasingFormulas::ComputeClerp(float value) {
    return value;
}

// The wave fades out as c nears 1, so the curve starts at 0, swings past 1 and settles at 1.
// Clamping also keeps the base of std::pow from going negative, which with the exponent 2.2 would
// give NaN.
float EasingFormulas::ComputeSpring(float value) {
    const float c = Mathf::Clamp01(value);
    const float wave = std::pow(1.0f - c, 2.2f) * std::sin(kPi * c * (0.2f + 2.5f * c * c * c));
    return (c + wave) * (1.0f + 1.2f * (1.0f - c));
}

float EasingFormulas::ComputeEaseInQuad(float value) {
    return value * value;
}

float EasingFormulas::ComputeEaseOutQuad(float value) {
    return -value * (value - 2.0f);
}

float EasingFormulas::ComputeEaseInOutQuad(float value) {
    const float u = value * 2.0f;
    if (u < 1.0f) {
        return u * u / 2.0f;
    }
    const float v = u - 1.0f;
    // v runs from 0 to 1 over the second half: value 0.5 gives 0.5, 0.75 gives 0.875 and 1 gives
    // 1.
    return -(v * (v - 2.0f) - 1.0f) / 2.0f;
}

float EasingFormulas::ComputeEaseInCubic(float value) {
    return Cube(value);
}

float EasingFormulas::ComputeEaseOutCubic(float value) {
    // The shifted input runs from -1 to 0 and an odd power keeps its sign, so adding 1 is enough:
    // 0.5 gives -0.125 + 1 = 0.875.
    return Cube(value - 1.0f) + 1.0f;
}

float EasingFormulas::ComputeEaseInOutCubic(float value) {
    const float u = value * 2.0f;
    if (u < 1.0f) {
        return Cube(u) / 2.0f;
    }
    return (Cube(u - 2.0f) + 2.0f) / 2.0f;
}

float EasingFormulas::ComputeEaseInQuart(float value) {
    return Fourth(value);
}

float EasingFormulas::ComputeEaseOutQuart(float value) {
    // An even power loses the sign of the shifted input, so it is subtracted from 1 instead of
    // added: 0.5 gives 1 - 0.0625 = 0.9375.
    return -(Fourth(value - 1.0f) - 1.0f);
}

float EasingFormulas::ComputeEaseInOutQuart(float value) {
    const float u = value * 2.0f;
    if (u < 1.0f) {
        return Fourth(u) / 2.0f;
    }
    return -(Fourth(u - 2.0f) - 2.0f) / 2.0f;
}

float EasingFormulas::ComputeEaseInQuint(float value) {
    return Fifth(value);
}

float EasingFormulas::ComputeEaseOutQuint(float value) {
    return Fifth(value - 1.0f) + 1.0f;
}

float EasingFormulas::ComputeEaseInOutQuint(float value) {
    const float u = value * 2.0f;
    if (u < 1.0f) {
        return Fifth(u) / 2.0f;
    }
    return (Fifth(u - 2.0f) + 2.0f) / 2.0f;
}

float EasingFormulas::ComputeEaseInSine(float value) {
    return 1.0f - std::cos(value * kHalfPi);
}

float EasingFormulas::ComputeEaseOutSine(float value) {
    return std::sin(value * kHalfPi);
}

float EasingFormulas::ComputeEaseInOutSine(float value) {
    return -(std::cos(kPi * value) - 1.0f) / 2.0f;
}

// The exponential curves have no special case at their ends, so they stop a thousandth short of 0 and 1.
float EasingFormulas::ComputeEaseInExpo(float value) {
    // Every 0.1 of progress doubles the result: about 0.001 at 0, 0.03125 at 0.5 and 1 at 1.
    return Power2(10.0f * (value - 1.0f));
}

float EasingFormulas::ComputeEaseOutExpo(float value) {
    return 1.0f - Power2(-10.0f * value);
}

float EasingFormulas::ComputeEaseInOutExpo(float value) {
    const float u = value * 2.0f;
    if (u < 1.0f) {
        return Power2(10.0f * (u - 1.0f)) / 2.0f;
    }
    return (2.0f - Power2(-10.0f * (u - 1.0f))) / 2.0f;
}

float EasingFormulas::ComputeEaseInCirc(float value) {
    // The input must lie between -1 and 1; beyond that the root is taken of a negative number and
    // the result is NaN.
    return -(std::sqrt(1.0f - value * value) - 1.0f);
}

float EasingFormulas::ComputeEaseOutCirc(float value) {
    const float v = value - 1.0f;
    return std::sqrt(1.0f - v * v);
}

float EasingFormulas::ComputeEaseInOutCirc(float value) {
    const float u = value * 2.0f;
    if (u < 1.0f) {
        return -(std::sqrt(1.0f - u * u) - 1.0f) / 2.0f;
    }
    const float v = u - 2.0f;
    return (std::sqrt(1.0f - v * v) + 1.0f) / 2.0f;
}

float EasingFormulas::ComputeEaseInBounce(float value) {
    return 1.0f - ComputeEaseOutBounce(1.0f - value);
}

// Four arcs of one parabola, each shifted to its own centre and raised so that it touches 1 where
// it meets the next. The second is half as wide as the first is long on each side: 7.5625 * (0.5 /
// 2.75)^2 + 0.75 = 0.25 + 0.75 = 1.
float EasingFormulas::ComputeEaseOutBounce(float value) {
    if (value < 1.0f / kBounceWidth) {
        return kBounceScale * value * value;
    }
    if (value < 2.0f / kBounceWidth) {
        const float v = value - 1.5f / kBounceWidth;
        return kBounceScale * v * v + 0.75f;
    }
    if (value < 2.5f / kBounceWidth) {
        const float v = value - 2.25f / kBounceWidth;
        return kBounceScale * v * v + 0.9375f;
    }
    const float v = value - 2.625f / kBounceWidth;
    return kBounceScale * v * v + 0.984375f;
}

float EasingFormulas::ComputeEaseInOutBounce(float value) {
    if (value < 0.5f) {
        return ComputeEaseInBounce(value * 2.0f) / 2.0f;
    }
    return ComputeEaseOutBounce(value * 2.0f - 1.0f) / 2.0f + 0.5f;
}

float EasingFormulas::ComputeEaseInBack(float value) {
    return BackIn(value, kBackOvershoot);
}

float EasingFormulas::ComputeEaseOutBack(float value) {
    const float v = value - 1.0f;
    // The signs of the overshoot terms are flipped against BackIn because v is negative here; the
    // curve rises to about 1.1 near value 0.58 before it settles.
    return v * v * ((kBackOvershoot + 1.0f) * v + kBackOvershoot) + 1.0f;
}

float EasingFormulas::ComputeEaseInOutBack(float value) {
    const float u = value * 2.0f;
    if (u < 1.0f) {
        return BackIn(u, kInOutBackOvershoot) / 2.0f;
    }
    const float v = u - 2.0f;
    return (v * v * ((kInOutBackOvershoot + 1.0f) * v + kInOutBackOvershoot) + 2.0f) / 2.0f;
}

float EasingFormulas::ComputeEaseInElastic(float value) {
    // The ends are returned exactly; at 0 the formula itself would leave about -0.0005.
    if (value == 0.0f) {
        return 0.0f;
    }
    if (value == 1.0f) {
        return 1.0f;
    }
    const float shifted = value - 1.0f;
    return -(Power2(10.0f * shifted) * ElasticWave(shifted));
}

float EasingFormulas::ComputeEaseOutElastic(float value) {
    if (value == 0.0f) {
        return 0.0f;
    }
    if (value == 1.0f) {
        return 1.0f;
    }
    return Power2(-10.0f * value) * ElasticWave(value) + 1.0f;
}

float EasingFormulas::ComputeEaseInOutElastic(float value) {
    const float u = value * 2.0f;
    if (value == 0.0f) {
        return 0.0f;
    }
    if (u == 2.0f) {
        return 1.0f;
    }
    // Time measured from the midpoint, -1 to 1, so both halves share the wave and both give 0.5 at
    // w = 0.
    const float w = u - 1.0f;
    if (u < 1.0f) {
        return -(Power2(10.0f * w) * ElasticWave(w)) / 2.0f;
    }
    return Power2(-10.0f * w) * ElasticWave(w) / 2.0f + 1.0f;
}

float EasingFormulas::ComputePunch(float amplitude, float value) {
    // The sine has not come back to 0 at value 1, so without this check about 0.0008 of the
    // amplitude would remain.
    if (value == 0.0f || value == 1.0f) {
        return 0.0f;
    }
    return amplitude * Power2(-10.0f * value) * std::sin(value * kTwoPi / kElasticPeriod);
}

}  // namespace Tessel_Framework
