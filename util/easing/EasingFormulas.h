#pragma once

namespace Tessel_Framework {

// The easing formulas shared by both front ends (EasingCurves and Easings), so the two can never disagree.
// Each maps a progress fraction to an eased fraction in single precision; only Linear and Spring clamp
// their input, the others extrapolate outside [0, 1].
struct EasingFormulas {
    using Function = float (*)(float);

    static float ComputeLinear(float value);
    // A there-and-back arch: 0 at 0, 1 at 0.5, 0 again at 1.
    static float ComputeQuadratic(float value);
    static float ComputeClerp(float value);
    static float ComputeSpring(float value);
    static float ComputeEaseInQuad(float value);
    static float ComputeEaseOutQuad(float value);
    static float ComputeEaseInOutQuad(float value);
    static float ComputeEaseInCubic(float value);
    static float ComputeEaseOutCubic(float value);
    static float ComputeEaseInOutCubic(float value);
    static float ComputeEaseInQuart(float value);
    static float ComputeEaseOutQuart(float value);
    static float ComputeEaseInOutQuart(float value);
    static float ComputeEaseInQuint(float value);
    static float ComputeEaseOutQuint(float value);
    static float ComputeEaseInOutQuint(float value);
    static float ComputeEaseInSine(float value);
    static float ComputeEaseOutSine(float value);
    static float ComputeEaseInOutSine(float value);
    static float ComputeEaseInExpo(float value);
    static float ComputeEaseOutExpo(float value);
    static float ComputeEaseInOutExpo(float value);
    static float ComputeEaseInCirc(float value);
    static float ComputeEaseOutCirc(float value);
    static float ComputeEaseInOutCirc(float value);
    static float ComputeEaseInBounce(float value);
    static float ComputeEaseOutBounce(float value);
    static float ComputeEaseInOutBounce(float value);
    static float ComputeEaseInBack(float value);
    static float ComputeEaseOutBack(float value);
    static float ComputeEaseInOutBack(float value);
    static float ComputeEaseInElastic(float value);
    static float ComputeEaseOutElastic(float value);
    static float ComputeEaseInOutElastic(float value);

    // A decaying shake that starts and ends at exactly 0; no enumeration member selects it.
    static float ComputePunch(float amplitude, float value);
};

}  // namespace Tessel_Framework
