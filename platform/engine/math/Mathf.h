/*
 * Offers scalar float math as static functions that hold no state. Trigonometry forwards to
 * <cmath> and works in radians, while the angle helpers further down work in degrees. Later
 * helpers are layered on earlier ones: clamping carries interpolation, Repeat carries angle
 * wrapping, and float-to-int conversion rounds first and then saturates. A changed rule in Clamp,
 * Sign or Repeat therefore shifts whatever is built on it.
 */
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

namespace engine {

// The engine's single-precision math helpers. The rounding, clamping and sign rules are the engine's
// own (Sign(0) is 1, Round goes to the even neighbour, Clamp tolerates min > max), because game code
// tuned against them.
struct Mathf {
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float, so that Approximately still separates tiny values from zero.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0, as the engine's variadic forms do.
    static constexpr float Min(std::initializer_list<float> values) { return Extreme(values, std::less<>{}); }
    static constexpr int Min(std::initializer_list<int> values) { return Extreme(values, std::less<>{}); }
    static constexpr float Max(std::initializer_list<float> values) {
        return Extreme(values, std::greater<>{});
    }
    static constexpr int Max(std::initializer_list<int> values) { return Extreme(values, std::greater<>{}); }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halfway values go to the even neighbour: Round(2.5) is 2, Round(3.5) is 4.
    static float Round(float f) {
        const float below = std::floor(f);
        const float fraction = f - below;
        // fmod keeps the sign of its first argument, so an odd negative floor gives -1; testing
        // against 0 covers both signs. Round(-2.5) has floor -3 and fraction 0.5, and -3 is odd,
        // so the result is -2.
        if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f)) {
            return below + 1.0f;
        }
        return below;
    }
    static int FloorToInt(float f) { return SaturateToInt(std::floor(f)); }
    static int CeilToInt(float f) { return SaturateToInt(std::ceil(f)); }
    static int RoundToInt(float f) { return SaturateToInt(Round(f)); }

    // Zero counts as positive.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // Unlike std::clamp, a min above max is no error: min wins below it, max above it.
    static constexpr float Clamp(float value, float min, float max) {
        // Testing min first settles crossed bounds: Clamp(5, 10, 0) is 10 and Clamp(12, 10, 0) is
        // 0. NaN fails both tests and comes back unchanged.
        if (value < min) {
            return min;
        }
        return value > max ? max : value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) {
            return min;
        }
        return value > max ? max : value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when the range is empty, rather than a division by zero.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    // floor makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp
    // absorbs rounding error, but the result can equal length, as a tiny negative t rounds up to
    // it. length must be positive; 0 gives NaN.
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        const float wrapped = Repeat(t, length * 2.0f);
        return length - Abs(wrapped - length);
    }
    static float DeltaAngle(float current, float target) {
        // The difference lands in 0..360, then the upper half is shifted down to give the shorter
        // signed turn: from 10 to 350 is 340, hence -20. Exactly 180 stays positive.
        const float delta = Repeat(target - current, 360.0f);
        return delta > 180.0f ? delta - 360.0f : delta;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        // Landing on target here prevents overshoot. A negative maxDelta never meets the test, so
        // the value moves away from target.
        if (Abs(target - current) <= maxDelta) {
            return target;
        }
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) {
            return target;
        }
        // The target is replaced by its nearest equivalent around current, so 350 toward 10 by 5
        // heads for 370 and gives 355. A step of exactly 20 yields 370, not 10.
        return MoveTowards(current, current + delta, maxDelta);
    }

    static constexpr float SmoothStep(float from, float to, float t) {
        const float s = Clamp01(t);
        // 3s^2 - 2s^3 has zero slope at both ends. For t = 0.25 it is 0.15625, so SmoothStep(0,
        // 10, 0.25) is 1.5625.
        const float eased = -2.0f * s * s * s + 3.0f * s * s;
        return to * eased + from * (1.0f - eased);
    }

    static bool Approximately(float a, float b) {
        // The tolerance is a millionth of the larger magnitude, so 1000000 and 1000000.5 match
        // while 0 and 1e-10 do not. Without the Epsilon term, 0 against 0 would fail the strict
        // comparison.
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

private:
    template <class T, class Before>
    static constexpr T Extreme(std::initializer_list<T> values, Before before) {
        if (values.size() == 0) {
            return T{};
        }
        T result = *values.begin();
        for (const T value : values) {
            if (before(value, result)) {
                result = value;
            }
        }
        return result;
    }

    // Out-of-range values saturate and NaN gives 0, instead of the undefined behaviour of a plain cast.
    static int SaturateToInt(float f) {
        // NaN has to be caught first: it fails both range tests below and would reach the cast.
        if (std::isnan(f)) {
            return 0;
        }
        // 2^31 is exact as a float, while the largest 32-bit int, 2^31 - 1, is not, hence >= here.
        // -2^31 does fit an int, so the lower test is strict.
        if (f >= 2147483648.0f) {
            return std::numeric_limits<int>::max();
        }
        if (f < -2147483648.0f) {
            return std::numeric_limits<int>::min();
        }
        return static_cast<int>(f);
    }
};

}  // namespace engine
