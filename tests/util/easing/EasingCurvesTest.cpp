/*
 * Checks the easing curves through two front ends: EasingCurves picks a curve by a dense number,
 * Easings by a flag key joined from a mode and a family. One table lists each curve with its
 * number, function, key and end values, and most tests walk it, so a new curve needs a row there.
 * Values are checked against the formulas first, then the two front ends are held to the same
 * functions and results. Lookups that match nothing are covered too, and they answer differently:
 * 0 from the first, -1 from the second.
 */
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "util/easing/EasingCurves.h"
#include "util/easing/Easings.h"

namespace {

using Tessel_Framework::EasingCurves;
using Tessel_Framework::Easings;
using Curve = EasingCurves::List;
using Mode = Easings::Mode;
using Family = Easings::Type;

// One row of the table below. A row's position must equal its curve's number, so rows have to stay
// in enum order.
struct Member {
    const char* name;
    Curve curve;
    EasingCurves::Function field;       // the function field of the same name
    // Tests that go through Easings skip a row without a key, so the mode and family of that row
    // are placeholders.
    std::optional<Easings::All> keyed;  // none for the one curve without a flag member
    Mode mode;
    Family family;
    // Not always 0 and 1: Quadratic is an arch that returns to 0, and the exponential curves stop
    // just short of their ends.
    float atStart;
    float atEnd;
};

// Every member of both front ends, with the values at t = 0 and t = 1.
const std::array<Member, EasingCurves::MemberCount> kMembers{{
    {"Linear", Curve::Linear, EasingCurves::Linear, Easings::All::Linear, Mode::Basic, Family::Linear, 0.0f,
     1.0f},
    {"Quadratic", Curve::Quadratic, EasingCurves::Quadratic, Easings::All::Quadratic, Mode::Basic,
     Family::Quadratic, 0.0f, 0.0f},
    {"Clerp", Curve::Clerp, EasingCurves::Clerp, std::nullopt, Mode::Nothing, Family::Nothing, 0.0f, 1.0f},
    {"Spring", Curve::Spring, EasingCurves::Spring, Easings::All::Spring, Mode::Basic, Family::Spring, 0.0f,
     1.0f},
    {"EaseInQuad", Curve::EaseInQuad, EasingCurves::EaseInQuad, Easings::All::EaseInQuad, Mode::In,
     Family::Quad, 0.0f, 1.0f},
    {"EaseOutQuad", Curve::EaseOutQuad, EasingCurves::EaseOutQuad, Easings::All::EaseOutQuad, Mode::Out,
     Family::Quad, 0.0f, 1.0f},
    {"EaseInOutQuad", Curve::EaseInOutQuad, EasingCurves::EaseInOutQuad, Easings::All::EaseInOutQuad,
     Mode::InOut, Family::Quad, 0.0f, 1.0f},
    {"EaseInCubic", Curve::EaseInCubic, EasingCurves::EaseInCubic, Easings::All::EaseInCubic, Mode::In,
     Family::Cubic, 0.0f, 1.0f},
    {"EaseOutCubic", Curve::EaseOutCubic, EasingCurves::EaseOutCubic, Easings::All::EaseOutCubic, Mode::Out,
     Family::Cubic, 0.0f, 1.0f},
    {"EaseInOutCubic", Curve::EaseInOutCubic, EasingCurves::EaseInOutCubic, Easings::All::EaseInOutCubic,
     Mode::InOut, Family::Cubic, 0.0f, 1.0f},
    {"EaseInQuart", Curve::EaseInQuart, EasingCurves::EaseInQuart, Easings::All::EaseInQuart, Mode::In,
     Family::Quart, 0.0f, 1.0f},
    {"EaseOutQuart", Curve::EaseOutQuart, EasingCurves::EaseOutQuart, Easings::All::EaseOutQuart, Mode::Out,
     Family::Quart, 0.0f, 1.0f},
    {"EaseInOutQuart", Curve::EaseInOutQuart, EasingCurves::EaseInOutQuart, Easings::All::EaseInOutQuart,
     Mode::InOut, Family::Quart, 0.0f, 1.0f},
    {"EaseInQuint", Curve::EaseInQuint, EasingCurves::EaseInQuint, Easings::All::EaseInQuint, Mode::In,
     Family::Quint, 0.0f, 1.0f},
    {"EaseOutQuint", Curve::EaseOutQuint, EasingCurves::EaseOutQuint, Easings::All::EaseOutQuint, Mode::Out,
     Family::Quint, 0.0f, 1.0f},
    {"EaseInOutQuint", Curve::EaseInOutQuint, EasingCurves::EaseInOutQuint, Easings::All::EaseInOutQuint,
     Mode::InOut, Family::Quint, 0.0f, 1.0f},
    {"EaseInSine", Curve::EaseInSine, EasingCurves::EaseInSine, Easings::All::EaseInSine, Mode::In,
     Family::Sine, 0.0f, 1.0f},
    {"EaseOutSine", Curve::EaseOutSine, EasingCurves::EaseOutSine, Easings::All::EaseOutSine, Mode::Out,
     Family::Sine, 0.0f, 1.0f},
    {"EaseInOutSine", Curve::EaseInOutSine, EasingCurves::EaseInOutSine, Easings::All::EaseInOutSine,
     Mode::InOut, Family::Sine, 0.0f, 1.0f},
    {"EaseInExpo", Curve::EaseInExpo, EasingCurves::EaseInExpo, Easings::All::EaseInExpo, Mode::In,
     Family::Expo, 0.0009765625f, 1.0f},
    {"EaseOutExpo", Curve::EaseOutExpo, EasingCurves::EaseOutExpo, Easings::All::EaseOutExpo, Mode::Out,
     Family::Expo, 0.0f, 0.9990234375f},
    {"EaseInOutExpo", Curve::EaseInOutExpo, EasingCurves::EaseInOutExpo, Easings::All::EaseInOutExpo,
     Mode::InOut, Family::Expo, 0.00048828125f, 0.99951171875f},
    {"EaseInCirc", Curve::EaseInCirc, EasingCurves::EaseInCirc, Easings::All::EaseInCirc, Mode::In,
     Family::Circ, 0.0f, 1.0f},
    {"EaseOutCirc", Curve::EaseOutCirc, EasingCurves::EaseOutCirc, Easings::All::EaseOutCirc, Mode::Out,
     Family::Circ, 0.0f, 1.0f},
    {"EaseInOutCirc", Curve::EaseInOutCirc, EasingCurves::EaseInOutCirc, Easings::All::EaseInOutCirc,
     Mode::InOut, Family::Circ, 0.0f, 1.0f},
    {"EaseInBounce", Curve::EaseInBounce, EasingCurves::EaseInBounce, Easings::All::EaseInBounce, Mode::In,
     Family::Bounce, 0.0f, 1.0f},
    {"EaseOutBounce", Curve::EaseOutBounce, EasingCurves::EaseOutBounce, Easings::All::EaseOutBounce,
     Mode::Out, Family::Bounce, 0.0f, 1.0f},
    {"EaseInOutBounce", Curve::EaseInOutBounce, EasingCurves::EaseInOutBounce, Easings::All::EaseInOutBounce,
     Mode::InOut, Family::Bounce, 0.0f, 1.0f},
    {"EaseInBack", Curve::EaseInBack, EasingCurves::EaseInBack, Easings::All::EaseInBack, Mode::In,
     Family::Back, 0.0f, 1.0f},
    {"EaseOutBack", Curve::EaseOutBack, EasingCurves::EaseOutBack, Easings::All::EaseOutBack, Mode::Out,
     Family::Back, 0.0f, 1.0f},
    {"EaseInOutBack", Curve::EaseInOutBack, EasingCurves::EaseInOutBack, Easings::All::EaseInOutBack,
     Mode::InOut, Family::Back, 0.0f, 1.0f},
    {"EaseInElastic", Curve::EaseInElastic, EasingCurves::EaseInElastic, Easings::All::EaseInElastic,
     Mode::In, Family::Elastic, 0.0f, 1.0f},
    {"EaseOutElastic", Curve::EaseOutElastic, EasingCurves::EaseOutElastic, Easings::All::EaseOutElastic,
     Mode::Out, Family::Elastic, 0.0f, 1.0f},
    {"EaseInOutElastic", Curve::EaseInOutElastic, EasingCurves::EaseInOutElastic,
     Easings::All::EaseInOutElastic, Mode::InOut, Family::Elastic, 0.0f, 1.0f},
}};

// Single-precision rounding of the polynomial pieces may leave an end point an ulp or two away.
constexpr float kEndTolerance = 1e-6f;

// Compares each number with the row's position, so a curve inserted in the middle or a swapped
// pair fails here. A row left out would leave a value-initialised one at the end, whose number 0
// does not match its position.
TEST(EasingCurvesTest, MembersAreNumberedDenselyInTheirAuthoredOrder) {
    for (std::size_t index = 0; index < kMembers.size(); ++index) {
        EXPECT_EQ(static_cast<int>(kMembers[index].curve), static_cast<int>(index)) << kMembers[index].name;
    }
}

TEST(EasingCurvesTest, EveryMemberStartsAndEndsWhereItsFormulaSays) {
    // Reads through the number lookup rather than the functions, so a wrong dispatch shows as a
    // wrong end value too.
    for (const Member& member : kMembers) {
        EXPECT_NEAR(EasingCurves::GetEaseValue(member.curve, 0.0f), member.atStart, kEndTolerance)
            << member.name;
        EXPECT_NEAR(EasingCurves::GetEaseValue(member.curve, 1.0f), member.atEnd, kEndTolerance)
            << member.name;
    }
}

TEST(EasingCurvesTest, EndPointsThatAreExactByDefinition) {
    // The exponential curves have no special case, so they miss 0 and 1 by a thousandth, exactly.
    EXPECT_EQ(EasingCurves::ComputeEaseInExpo(0.0f), 0.0009765625f);
    // The miss is 2^-10: 1 - 0.0009765625 = 0.9990234375. Such powers of two are exact in single
    // precision, which is why equality can be used.
    EXPECT_EQ(EasingCurves::ComputeEaseOutExpo(1.0f), 0.9990234375f);
    // The in-out form halves the scale for each side, so its miss is 2^-11, half that of the
    // one-sided curves.
    EXPECT_EQ(EasingCurves::ComputeEaseInOutExpo(0.0f), 0.00048828125f);
    EXPECT_EQ(EasingCurves::ComputeEaseInOutExpo(1.0f), 0.99951171875f);
    // Unlike the exponential curves, the elastic ones must hit 0 and 1 exactly, with no residue
    // from their decaying wave.
    for (const auto curve : {Curve::EaseInElastic, Curve::EaseOutElastic, Curve::EaseInOutElastic}) {
        EXPECT_EQ(EasingCurves::GetEaseValue(curve, 0.0f), 0.0f);
        EXPECT_EQ(EasingCurves::GetEaseValue(curve, 1.0f), 1.0f);
    }
    // The in-bounce mirrors the out-bounce, so its exact 0 at the start is the counterpart of the
    // exact 1 at the end here.
    EXPECT_EQ(EasingCurves::ComputeEaseOutBounce(1.0f), 1.0f);
    EXPECT_EQ(EasingCurves::ComputeEaseInBounce(0.0f), 0.0f);
}

// The wave has a period of 0.3, so at t = 1 it is 3.33 periods in and not at a zero crossing. The
// exact 0 there cannot come from the wave itself. Zero and negative amplitudes must behave alike.
TEST(EasingCurvesTest, PunchIsZeroAtBothEndsWhateverTheAmplitude) {
    for (const float amplitude : {0.0f, 0.5f, 1.0f, 3.0f, -2.0f}) {
        EXPECT_EQ(EasingCurves::ComputePunch(amplitude, 0.0f), 0.0f) << amplitude;
        EXPECT_EQ(EasingCurves::ComputePunch(amplitude, 1.0f), 0.0f) << amplitude;
    }
    // A quarter period in, the wave is at its crest and only the decay scales the amplitude.
    EXPECT_NEAR(EasingCurves::ComputePunch(2.0f, 0.075f), 2.0f * std::exp2(-0.75f), 1e-6f);
    EXPECT_EQ(Easings::ComputePunch(2.0f, 0.3f), EasingCurves::ComputePunch(2.0f, 0.3f));
}

// A sample of one curve: the time fed in, which may lie outside 0 to 1, and the value it must
// give.
struct Point {
    Curve curve;
    float time;
    float expected;
};

// Pins the shape between the ends, which the end-point tests cannot see. For example, Quadratic is
// 4t(1 - t), so 0.25 gives 0.75, and EaseOutQuad is t(2 - t), so -1 gives -3. An in-out quad uses
// 2t² in its first half, 0.125 at 0.25, and mirrors it to 0.875 at 0.75.
TEST(EasingCurvesTest, CharacteristicPoints) {
    // In and out forms mirror each other as out(t) = 1 - in(1 - t). The elastic pair shows it: the
    // out curve peaks at 1 + 2^-1.5, about 1.354, at 0.15, and the in curve reaches 1 - 1.354 =
    // -0.354 at 0.85. The back pair likewise gives about -0.088 and 1.088 at the middle.
    const Point points[] = {
        // Only Linear and Spring clamp; the other curves extrapolate.
        {Curve::Linear, 1.5f, 1.0f},
        {Curve::Linear, -0.5f, 0.0f},
        {Curve::Linear, 0.25f, 0.25f},
        {Curve::Clerp, 1.5f, 1.5f},
        {Curve::Clerp, -0.5f, -0.5f},
        {Curve::EaseInQuad, 2.0f, 4.0f},
        {Curve::EaseOutQuad, -1.0f, -3.0f},
        // The arch peaks half way.
        {Curve::Quadratic, 0.5f, 1.0f},
        {Curve::Quadratic, 0.25f, 0.75f},
        {Curve::Spring, 0.5f, 1.051f},
        {Curve::Spring, -3.0f, 0.0f},
        {Curve::Spring, 4.0f, 1.0f},
        {Curve::EaseInQuad, 0.5f, 0.25f},
        {Curve::EaseOutQuad, 0.5f, 0.75f},
        {Curve::EaseInCubic, 0.5f, 0.125f},
        {Curve::EaseOutCubic, 0.5f, 0.875f},
        {Curve::EaseInQuart, 0.5f, 0.0625f},
        {Curve::EaseOutQuart, 0.5f, 0.9375f},
        {Curve::EaseInQuint, 0.5f, 0.03125f},
        {Curve::EaseOutQuint, 0.5f, 0.96875f},
        {Curve::EaseInSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Curve::EaseOutSine, 0.5f, std::sqrt(0.5f)},
        {Curve::EaseInCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Curve::EaseOutCirc, 0.5f, std::sqrt(0.75f)},
        // Every in-out curve passes through the middle.
        {Curve::EaseInOutQuad, 0.5f, 0.5f},
        {Curve::EaseInOutCubic, 0.5f, 0.5f},
        {Curve::EaseInOutQuart, 0.5f, 0.5f},
        {Curve::EaseInOutQuint, 0.5f, 0.5f},
        {Curve::EaseInOutSine, 0.5f, 0.5f},
        {Curve::EaseInOutExpo, 0.5f, 0.5f},
        {Curve::EaseInOutCirc, 0.5f, 0.5f},
        {Curve::EaseInOutBounce, 0.5f, 0.5f},
        {Curve::EaseInOutBack, 0.5f, 0.5f},
        {Curve::EaseInOutElastic, 0.5f, 0.5f},
        {Curve::EaseInOutQuad, 0.25f, 0.125f},
        {Curve::EaseInOutQuad, 0.75f, 0.875f},
        // Each bounce touches the top before falling back.
        {Curve::EaseOutBounce, 1.0f / 2.75f, 1.0f},
        {Curve::EaseOutBounce, 2.0f / 2.75f, 1.0f},
        {Curve::EaseOutBounce, 1.5f / 2.75f, 0.75f},
        {Curve::EaseInBounce, 1.0f - 1.5f / 2.75f, 0.25f},
        // Back dips below the start and overshoots the end.
        {Curve::EaseInBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Curve::EaseOutBack, 0.5f, 1.0f - 0.25f * (2.70158f * 0.5f - 1.70158f)},
        // A quarter period in, the elastic wave crests.
        {Curve::EaseOutElastic, 0.15f, 1.0f + std::exp2(-1.5f)},
        {Curve::EaseInElastic, 0.85f, -std::exp2(-1.5f)},
    };
    for (const Point& point : points) {
        // The tolerance is looser than at the ends because some expected values, such as the 1.051
        // for Spring, are written rounded.
        EXPECT_NEAR(EasingCurves::GetEaseValue(point.curve, point.time), point.expected, 1e-4f)
            << "member " << static_cast<int>(point.curve) << " at " << point.time;
    }
}

TEST(EasingCurvesTest, EachNumberSelectsTheFunctionFieldOfItsName) {
    for (const Member& member : kMembers) {
        // Compares the functions themselves, so two curves that merely agree at the sampled times
        // cannot stand in for each other.
        EXPECT_EQ(EasingCurves::GetEaseFunc(member.curve), member.field) << member.name;
    }
}

TEST(EasingCurvesTest, NumbersThatAreNoMemberGiveZeroAndNoFunction) {
    // The first number past the last member, one below the first, and one far outside.
    for (const int number : {EasingCurves::MemberCount, -1, 1000}) {
        // 0 is also a genuine curve value, so only the null function below tells a bad number from
        // a curve that is at 0. A caller must test that function before calling it.
        EXPECT_EQ(EasingCurves::GetEaseValue(static_cast<Curve>(number), 0.5f), 0.0f) << number;
        EXPECT_EQ(EasingCurves::GetEaseFunc(static_cast<Curve>(number)), nullptr) << number;
    }
}

TEST(EasingsTest, EveryKeyedMemberIsItsModeJoinedWithItsFamily) {
    for (const Member& member : kMembers) {
        if (!member.keyed) {
            continue;
        }
        // Joining the flags must give exactly the named key, since lookups by mode and family
        // depend on it.
        EXPECT_EQ(member.mode | member.family, *member.keyed) << member.name;
    }
    // The table has 34 rows and one has no key, which leaves 33. The loop would not notice a
    // surplus entry in the map; this count does.
    EXPECT_EQ(Easings::Functions().size(), 33u);
}

TEST(EasingsTest, BothFrontEndsGiveTheSameValueForEveryName) {
    for (const Member& member : kMembers) {
        if (!member.keyed) {
            continue;
        }
        const auto entry = Easings::Functions().find(*member.keyed);
        // Stops the test on a missing key, because the next line dereferences the entry.
        ASSERT_NE(entry, Easings::Functions().end()) << member.name;
        EXPECT_EQ(entry->second, EasingCurves::GetEaseFunc(member.curve)) << member.name;
        for (const float time : {0.0f, 0.2f, 0.5f, 0.8f, 1.0f}) {
            // Exact equality is right here: both front ends run the same function on the same
            // input.
            EXPECT_EQ(Easings::GetValue(*member.keyed, time), EasingCurves::GetEaseValue(member.curve, time))
                << member.name << " at " << time;
            EXPECT_EQ(Easings::GetValue(member.mode, member.family, time),
                      EasingCurves::GetEaseValue(member.curve, time))
                << member.name << " at " << time;
        }
    }
    // Clerp has no key and is skipped by the loop, so its two versions are compared directly, at a
    // time beyond 1 where neither may clamp.
    EXPECT_EQ(Easings::ComputeClerp(1.5f), EasingCurves::ComputeClerp(1.5f));
}

TEST(EasingsTest, CombinationsThatAreNoMemberGiveMinusOne) {
    // Two valid pairs come first, to show that the lookup by mode and family works and that the -1
    // results below stem from the pairs themselves.
    EXPECT_EQ(Easings::GetValue(Mode::Basic, Family::Linear, 0.25f), 0.25f);
    EXPECT_EQ(Easings::GetValue(Mode::In, Family::Quad, 0.5f), 0.25f);

    struct Combination {
        Mode mode;
        Family family;
    };
    // Linear, Spring and Quadratic exist only in the Basic mode, while Quad has only In, Out and
    // InOut. The Everything and Nothing values are not single members, so they match no key
    // either.
    const Combination invalid[] = {
        {Mode::In, Family::Linear},       {Mode::Basic, Family::Quad},      {Mode::Everything, Family::Quad},
        {Mode::In, Family::Everything},   {Mode::Nothing, Family::Nothing}, {Mode::Out, Family::Spring},
        {Mode::InOut, Family::Quadratic}, {Mode::Basic, Family::Nothing},
    };
    for (const Combination& combination : invalid) {
        // -1 is outside what the curves give at 0.5. For times outside 0 to 1 it is less telling,
        // since extrapolated values can go that low: EaseOutQuad is -3 at -1.
        EXPECT_EQ(Easings::GetValue(combination.mode, combination.family, 0.5f), -1.0f)
            << static_cast<int>(combination.mode) << " | " << static_cast<int>(combination.family);
    }
    // The clerp bit belongs to no family, so no key reaches the clerp curve.
    EXPECT_EQ(Easings::GetValue(static_cast<Easings::All>(4096 | 2), 0.5f), -1.0f);
    // 12345 sets six bits at once and equals no key. The lookup needs an exact match, so bits that
    // happen to belong to real members do not help.
    EXPECT_EQ(Easings::GetValue(static_cast<Easings::All>(12345), 0.5f), -1.0f);
}

}  // namespace
