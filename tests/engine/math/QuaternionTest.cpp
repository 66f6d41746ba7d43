/*
 * Checks rotation arithmetic through its effect on known vectors: a test builds a quaternion one
 * way, then turns an axis with it or compares it with the same rotation built another way. The
 * expected values fix the conventions that callers depend on, namely a left-handed frame, angles
 * in degrees and a set order of the Euler turns. Degenerate input such as a zero axis, a zero
 * direction or a zero quaternion is expected to give the identity. The tests share no state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/Quaternion.h"

namespace engine {
namespace {

// Compares component by component, so a failure names the axis that is off. The tolerance is
// absolute and suits vectors of about unit length; larger values, such as angles in degrees, need
// a wider one.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(QuaternionTest, DefaultIsTheIdentity) {
    EXPECT_EQ(Quaternion{}, Quaternion::identity);
    ExpectNear(Quaternion{} * Vector3{1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f});
}

TEST(QuaternionTest, EulerTurnsAboutTheEngineAxes) {
    // Left-handed, y up: a quarter turn about y takes forward to right.
    ExpectNear(Quaternion::Euler(0.0f, 90.0f, 0.0f) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::Euler(90.0f, 0.0f, 0.0f) * Vector3::forward, Vector3::down);
    ExpectNear(Quaternion::Euler(0.0f, 0.0f, 90.0f) * Vector3::right, Vector3::up);
    EXPECT_EQ(Quaternion::AngleAxis(90.0f, Vector3::up), Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // A product applies its rightmost factor first, so the vector is rolled 10 about z, then
    // pitched 20 about x, then turned 30 about y. Euler takes the same angles in x, y, z order,
    // which is why they appear below as 20, 30, 10.
    const Quaternion composed = Quaternion::AngleAxis(30.0f, Vector3::up) *
                                Quaternion::AngleAxis(20.0f, Vector3::right) *
                                Quaternion::AngleAxis(10.0f, Vector3::forward);
    EXPECT_EQ(Quaternion::Euler(20.0f, 30.0f, 10.0f), composed);
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    for (const Case& c :
         {Case{{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}},
          Case{{-30.0f, 0.0f, 0.0f}, {330.0f, 0.0f, 0.0f}}, Case{{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
          Case{{10.0f, 200.0f, -20.0f}, {10.0f, 200.0f, 340.0f}},
          // Pitch beyond 90 is folded back, turning yaw and roll half way round.
          Case{{100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}},
          // Straight down: roll merges into yaw.
          Case{{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}}}) {
        // Negative angles come back with 360 added, so -20 reads as 340. The tolerance is in
        // degrees here.
        ExpectNear(Quaternion::Euler(c.input).EulerAngles(), c.expected, 0.05f);
    }
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(12.0f, 34.0f, 56.0f);
    const Vector3 v{1.0f, -2.0f, 0.5f};
    // The inverse stands on the left because it has to act after q has turned v.
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
}

TEST(QuaternionTest, AngleBetweenRotations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0.0f, 90.0f, 0.0f)), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(Quaternion::identity, Quaternion::identity), 0.0f);
}

TEST(QuaternionTest, LookRotationFacesTheDirection) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
    ExpectNear(Quaternion::LookRotation(Vector3::right) * Vector3::forward, Vector3::right);
    // The view is vertical here, so forward is passed as the up hint; an up along the view could
    // not settle the roll.
    const Quaternion down = Quaternion::LookRotation(Vector3::down, Vector3::forward);
    ExpectNear(down * Vector3::forward, Vector3::down);
    ExpectNear(down * Vector3::up, Vector3::forward);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // An up parallel to the view still gives a rotation that looks the right way.
    ExpectNear(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up);
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoAnother) {
    ExpectNear(Quaternion::FromToRotation(Vector3::right, Vector3::up) * Vector3::right, Vector3::up);
    // Opposite directions have no single axis of rotation, as their cross product is zero. The
    // test therefore checks only where the vector lands, not which half turn was chosen.
    ExpectNear(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward, Vector3::back);
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::up, Vector3::up), Quaternion::identity);
}

TEST(QuaternionTest, SlerpTakesTheShortWayAndClamps) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f));
    EXPECT_EQ(Quaternion::Slerp(a, b, 3.0f), b);
    // Negating all four components gives the same rotation, but its dot product with the identity
    // is negative. Interpolating without flipping the sign would take the 270 degree way round and
    // end 135 degrees to the other side instead of at 45.
    const Quaternion negatedB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, negatedB, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f)),
                0.0f, 1e-2f);
    EXPECT_EQ(Quaternion::Lerp(a, b, 1.0f), b);
    // The rotations are 90 degrees apart: a limit of 30 covers a third of the way, while 120 would
    // overshoot and has to stop at b.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 1e-2f);
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 120.0f), b);
}

TEST(QuaternionTest, NormalizingNothingGivesTheIdentity) {
    EXPECT_EQ(Quaternion::Normalize({0.0f, 0.0f, 0.0f, 0.0f}), Quaternion::identity);
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::zero), Quaternion::identity);
    // The length is the square root of 8, so both non-zero components become about 0.707 and their
    // squares add up to 1.
    const Quaternion unit = Quaternion::Normalize({0.0f, 2.0f, 0.0f, 2.0f});
    EXPECT_FLOAT_EQ(Quaternion::Dot(unit, unit), 1.0f);
}

}  // namespace
}  // namespace engine
