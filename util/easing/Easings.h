#pragma once

#include <cstdint>
#include <map>

#include "util/easing/EasingFormulas.h"

namespace Tessel_Framework {

// The easing set keyed by bit flags: a mode joined with a curve family. Tweens resolve their function here
// once, when they are created.
class Easings : public EasingFormulas {
public:
    enum class Mode : std::int32_t {
        Nothing = 0,
        Basic = 2,
        In = 4,
        Out = 8,
        InOut = 16,
        Everything = 30,
    };

    // Bit 4096 is unused: there is no clerp family.
    enum class Type : std::int32_t {
        Nothing = 0,
        Linear = 1024,
        Quadratic = 2048,
        Spring = 8192,
        Quad = 16384,
        Cubic = 32768,
        Quart = 65536,
        Quint = 131072,
        Sine = 262144,
        Expo = 524288,
        Circ = 1048576,
        Bounce = 2097152,
        Back = 4194304,
        Elastic = 8388608,
        Everything = 16772096,
    };

    enum class All : std::int32_t {
        Linear = 1026,
        Quadratic = 2050,
        Spring = 8194,
        EaseInQuad = 16388,
        EaseOutQuad = 16392,
        EaseInOutQuad = 16400,
        EaseInCubic = 32772,
        EaseOutCubic = 32776,
        EaseInOutCubic = 32784,
        EaseInQuart = 65540,
        EaseOutQuart = 65544,
        EaseInOutQuart = 65552,
        EaseInQuint = 131076,
        EaseOutQuint = 131080,
        EaseInOutQuint = 131088,
        EaseInSine = 262148,
        EaseOutSine = 262152,
        EaseInOutSine = 262160,
        EaseInExpo = 524292,
        EaseOutExpo = 524296,
        EaseInOutExpo = 524304,
        EaseInCirc = 1048580,
        EaseOutCirc = 1048584,
        EaseInOutCirc = 1048592,
        EaseInBounce = 2097156,
        EaseOutBounce = 2097160,
        EaseInOutBounce = 2097168,
        EaseInBack = 4194308,
        EaseOutBack = 4194312,
        EaseInOutBack = 4194320,
        EaseInElastic = 8388612,
        EaseOutElastic = 8388616,
        EaseInOutElastic = 8388624,
    };

    // The joined flags; the result is a member of All only for the combinations listed there.
    friend constexpr All operator|(Mode mode, Type type) {
        return static_cast<All>(static_cast<std::int32_t>(mode) | static_cast<std::int32_t>(type));
    }

    // One entry per member of All, in ascending order of the members' values.
    [[nodiscard]] static const std::map<All, Function>& Functions();

    // -1 when the joined flags are no member of All (a basic family with In, Everything, ...).
    [[nodiscard]] static float GetValue(Mode mode, Type type, float time);
    // -1 for a number that is no member, like the form above.
    [[nodiscard]] static float GetValue(All ease, float time);
};

}  // namespace Tessel_Framework
