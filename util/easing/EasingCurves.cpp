/*
 * Resolves a stored easing number to its function. GetEaseValue goes through GetEaseFunc, which
 * checks the range and then reads the table, so the position of an entry must equal its number in
 * List. A surplus entry fails to compile, but a missing one leaves a null at the end, which
 * GetEaseValue turns into 0.
 */
#include "util/easing/EasingCurves.h"

#include <array>

namespace Tessel_Framework {

namespace {

// Indexed by the member number; the one table both lookups read, so they always agree.
constexpr std::array<EasingCurves::Function, EasingCurves::MemberCount> kFunctionsByMember{
    EasingCurves::Linear,           EasingCurves::Quadratic,     EasingCurves::Clerp,
    EasingCurves::Spring,           EasingCurves::EaseInQuad,    EasingCurves::EaseOutQuad,
    EasingCurves::EaseInOutQuad,    EasingCurves::EaseInCubic,   EasingCurves::EaseOutCubic,
    EasingCurves::EaseInOutCubic,   EasingCurves::EaseInQuart,   EasingCurves::EaseOutQuart,
    EasingCurves::EaseInOutQuart,   EasingCurves::EaseInQuint,   EasingCurves::EaseOutQuint,
    EasingCurves::EaseInOutQuint,   EasingCurves::EaseInSine,    EasingCurves::EaseOutSine,
    EasingCurves::EaseInOutSine,    EasingCurves::EaseInExpo,    EasingCurves::EaseOutExpo,
    EasingCurves::EaseInOutExpo,    EasingCurves::EaseInCirc,    EasingCurves::EaseOutCirc,
    EasingCurves::EaseInOutCirc,    EasingCurves::EaseInBounce,  EasingCurves::EaseOutBounce,
    EasingCurves::EaseInOutBounce,  EasingCurves::EaseInBack,    EasingCurves::EaseOutBack,
    EasingCurves::EaseInOutBack,    EasingCurves::EaseInElastic, EasingCurves::EaseOutElastic,
    EasingCurves::EaseInOutElastic,
};

}  // namespace

EasingCurves::Function EasingCurves::GetEaseFunc(List ease) {
    const auto index = static_cast<std::int32_t>(ease);
    // A List can hold any 32-bit number, so both ends are checked: 33 is the last valid one, while
    // -1 and 34 give nullptr. The check must come before the cast below, which would turn a
    // negative number into a huge index.
    if (index < 0 || index >= MemberCount) {
        return nullptr;
    }
    return kFunctionsByMember[static_cast<std::size_t>(index)];
}

float EasingCurves::GetEaseValue(List ease, float value) {
    const Function function = GetEaseFunc(ease);
    return function != nullptr ? function(value) : 0.0f;
}

}  // namespace Tessel_Framework
