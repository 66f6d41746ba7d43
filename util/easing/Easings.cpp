/*
 * Finds an easing function by its flag value and applies it to a time. Both GetValue forms end in
 * one lookup in the table from Functions(), which points at the formulas inherited from
 * EasingFormulas. A curve can be reached through GetValue only if it has an entry there.
 */
#include "util/easing/Easings.h"

namespace Tessel_Framework {

namespace {

// Below the 0 to 1 range of progress, but no proof of a missing curve: the cubic ease-in of -1 is
// also -1.
constexpr float kNoSuchCurve = -1.0f;

}  // namespace

const std::map<Easings::All, Easings::Function>& Easings::Functions() {
    // Built on the first call and shared from then on, so the returned reference stays valid
    // between calls.
    static const std::map<All, Function> functions{
        {All::Linear, &ComputeLinear},
        {All::Quadratic, &ComputeQuadratic},
        {All::Spring, &ComputeSpring},
        {All::EaseInQuad, &ComputeEaseInQuad},
        {All::EaseOutQuad, &ComputeEaseOutQuad},
        {All::EaseInOutQuad, &ComputeEaseInOutQuad},
        {All::EaseInCubic, &ComputeEaseInCubic},
        {All::EaseOutCubic, &ComputeEaseOutCubic},
        {All::EaseInOutCubic, &ComputeEaseInOutCubic},
        {All::EaseInQuart, &ComputeEaseInQuart},
        {All::EaseOutQuart, &ComputeEaseOutQuart},
        {All::EaseInOutQuart, &ComputeEaseInOutQuart},
        {All::EaseInQuint, &ComputeEaseInQuint},
        {All::EaseOutQuint, &ComputeEaseOutQuint},
        {All::EaseInOutQuint, &ComputeEaseInOutQuint},
        {All::EaseInSine, &ComputeEaseInSine},
        {All::EaseOutSine, &ComputeEaseOutSine},
        {All::EaseInOutSine, &ComputeEaseInOutSine},
        {All::EaseInExpo, &ComputeEaseInExpo},
        {All::EaseOutExpo, &ComputeEaseOutExpo},
        {All::EaseInOutExpo, &ComputeEaseInOutExpo},
        {All::EaseInCirc, &ComputeEaseInCirc},
        {All::EaseOutCirc, &ComputeEaseOutCirc},
        {All::EaseInOutCirc, &ComputeEaseInOutCirc},
        {All::EaseInBounce, &ComputeEaseInBounce},
        {All::EaseOutBounce, &ComputeEaseOutBounce},
        {All::EaseInOutBounce, &ComputeEaseInOutBounce},
        {All::EaseInBack, &ComputeEaseInBack},
        {All::EaseOutBack, &ComputeEaseOutBack},
        {All::EaseInOutBack, &ComputeEaseInOutBack},
        {All::EaseInElastic, &ComputeEaseInElastic},
        {All::EaseOutElastic, &ComputeEaseOutElastic},
        {All::EaseInOutElastic, &ComputeEaseInOutElastic},
    };
    return functions;
}

// The flags are joined into one number, so In (4) with Quad (16384) becomes 16388, EaseInQuad,
// while In with Linear gives 1028, which has no entry.
float Easings::GetValue(Mode mode, Type type, float time) {
    return GetValue(mode | type, time);
}

float Easings::GetValue(All ease, float time) {
    const auto& functions = Functions();
    const auto found = functions.find(ease);
    return found != functions.end() ? found->second(time) : kNoSuchCurve;
}

}  // namespace Tessel_Framework
