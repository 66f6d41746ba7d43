/*
 * Gives each easing formula inherited from EasingFormulas two handles under one name: a number in
 * List, for stored settings, and a function pointer constant, for direct use in code. GetEaseFunc
 * leads from the number to the pointer, and GetEaseValue also calls it. Adding an easing means
 * extending the enum, MemberCount, the constants and the lookup table together.
 */
#pragma once

#include <cstdint>

#include "util/easing/EasingFormulas.h"

namespace Tessel_Framework {

// The easing set selected by a dense member number. Camera and focus settings store that number in authored
// data, so the numbering never changes.
class EasingCurves : public EasingFormulas {
public:
    // Values count up from 0 without gaps, because they index the lookup table directly. After the
    // first four, the members run in threes (in, out, in-out) over ten families, so EaseOutBack,
    // the second of the ninth family, is 4 + 8 * 3 + 1 = 29. New members belong at the end;
    // inserting one would shift every later number and change what stored settings select.
    enum class List : std::int32_t {
        Linear,
        Quadratic,
        Clerp,
        Spring,
        EaseInQuad,
        EaseOutQuad,
        EaseInOutQuad,
        EaseInCubic,
        EaseOutCubic,
        EaseInOutCubic,
        EaseInQuart,
        EaseOutQuart,
        EaseInOutQuart,
        EaseInQuint,
        EaseOutQuint,
        EaseInOutQuint,
        EaseInSine,
        EaseOutSine,
        EaseInOutSine,
        EaseInExpo,
        EaseOutExpo,
        EaseInOutExpo,
        EaseInCirc,
        EaseOutCirc,
        EaseInOutCirc,
        EaseInBounce,
        EaseOutBounce,
        EaseInOutBounce,
        EaseInBack,
        EaseOutBack,
        EaseInOutBack,
        EaseInElastic,
        EaseOutElastic,
        EaseInOutElastic,
    };

    // Written by hand, not derived from the enum: 4 single curves plus 10 families of 3. It sizes
    // the lookup table and bounds the range check, so a member added without raising it would be
    // rejected as unknown.
    static constexpr int MemberCount = 34;

    // These names repeat those in List without a clash because List is a scoped enum:
    // EasingCurves::Linear is a function, EasingCurves::List::Linear a number. Being constexpr,
    // they can fill the lookup table at compile time.
    static constexpr Function Linear = &ComputeLinear;
    static constexpr Function Quadratic = &ComputeQuadratic;
    static constexpr Function Clerp = &ComputeClerp;
    static constexpr Function Spring = &ComputeSpring;
    static constexpr Function EaseInQuad = &ComputeEaseInQuad;
    static constexpr Function EaseOutQuad = &ComputeEaseOutQuad;
    static constexpr Function EaseInOutQuad = &ComputeEaseInOutQuad;
    static constexpr Function EaseInCubic = &ComputeEaseInCubic;
    static constexpr Function EaseOutCubic = &ComputeEaseOutCubic;
    static constexpr Function EaseInOutCubic = &ComputeEaseInOutCubic;
    static constexpr Function EaseInQuart = &ComputeEaseInQuart;
    static constexpr Function EaseOutQuart = &ComputeEaseOutQuart;
    static constexpr Function EaseInOutQuart = &ComputeEaseInOutQuart;
    static constexpr Function EaseInQuint = &ComputeEaseInQuint;
    static constexpr Function EaseOutQuint = &ComputeEaseOutQuint;
    static constexpr Function EaseInOutQuint = &ComputeEaseInOutQuint;
    static constexpr Function EaseInSine = &ComputeEaseInSine;
    static constexpr Function EaseOutSine = &ComputeEaseOutSine;
    static constexpr Function EaseInOutSine = &ComputeEaseInOutSine;
    static constexpr Function EaseInExpo = &ComputeEaseInExpo;
    static constexpr Function EaseOutExpo = &ComputeEaseOutExpo;
    static constexpr Function EaseInOutExpo = &ComputeEaseInOutExpo;
    static constexpr Function EaseInCirc = &ComputeEaseInCirc;
    static constexpr Function EaseOutCirc = &ComputeEaseOutCirc;
    static constexpr Function EaseInOutCirc = &ComputeEaseInOutCirc;
    static constexpr Function EaseInBounce = &ComputeEaseInBounce;
    static constexpr Function EaseOutBounce = &ComputeEaseOutBounce;
    static constexpr Function EaseInOutBounce = &ComputeEaseInOutBounce;
    static constexpr Function EaseInBack = &ComputeEaseInBack;
    static constexpr Function EaseOutBack = &ComputeEaseOutBack;
    static constexpr Function EaseInOutBack = &ComputeEaseInOutBack;
    static constexpr Function EaseInElastic = &ComputeEaseInElastic;
    static constexpr Function EaseOutElastic = &ComputeEaseOutElastic;
    static constexpr Function EaseInOutElastic = &ComputeEaseInOutElastic;

    // 0 for a number that is no member (authored data may hold anything).
    [[nodiscard]] static float GetEaseValue(List ease, float value);
    // None (nullptr) for a number that is no member.
    [[nodiscard]] static Function GetEaseFunc(List ease);
};

}  // namespace Tessel_Framework
