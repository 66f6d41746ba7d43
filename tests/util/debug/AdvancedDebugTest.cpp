/*
 * Draws wire shapes through AdvancedDebug and AdvancedGizmos while a recorder collects every line,
 * then checks the count, geometry, colour and kind of those lines. Many checks pick lines by
 * index, so the order in which a shape draws its parts is fixed by these tests as well. Composite
 * shapes are built from circles of 91 lines, and the index arithmetic rests on that number. The
 * gizmo colour is global state, which the drawing aids must hand back unchanged.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/debug/DebugLineRecorder.h"
#include "platform/engine/debug/DebugLines.h"
#include "platform/engine/debug/Gizmos.h"
#include "platform/engine/math/Matrix4x4.h"
#include "tests/support/EngineHarness.h"
#include "util/debug/AdvancedDebug.h"
#include "util/debug/AdvancedGizmos.h"

namespace Tessel_Framework {
namespace {

using engine::Color;
using engine::DebugLine;
using engine::Vector3;

constexpr float kTolerance = 1e-4f;

class DebugShapesTest : public ::testing::Test {
protected:
    // Returns a copy, so a list taken by a test stays as it was when the recorder is cleared or
    // more is drawn.
    [[nodiscard]] std::vector<DebugLine> Lines() const { return recorder_.Lines(); }

    static float Length(const DebugLine& line) { return Vector3::Distance(line.start, line.end); }

    // Members are built in order of declaration and destroyed in reverse, so the recorder exists
    // only while the harness does.
    EngineHarness harness_;
    engine::DebugLineRecorder recorder_;
};

// The drawing is held as a callable so that the loop can clear the recorder just before it runs.
struct ShapeCase {
    std::string name;
    std::function<void()> draw;
    std::size_t segments;
};

// The sums follow the parts: a cone is 4 edges and 2 circles, 4 + 2 * 91 = 186, and an arrow adds
// one shaft line for 187. A capsule is 2 circles, 4 side lines and 8 arcs of 25 steps, 386 in all.
TEST_F(DebugShapesTest, EachShapeIsMadeOfItsCountOfSegments) {
    const Vector3 start{0.0f, 0.0f, 0.0f};
    const Vector3 end{0.0f, 4.0f, 0.0f};
    const std::vector<ShapeCase> cases = {
        {"point", [] { AdvancedDebug::Point(Vector3::zero); }, 3},
        {"bounds",
         [] {
             AdvancedDebug::Bounds(engine::Bounds{Vector3::zero, Vector3::one});
         },
         12},
        {"local cube", [] { AdvancedDebug::LocalCube(engine::Matrix4x4::identity, Vector3::one); }, 12},
        {"circle", [] { AdvancedDebug::Circle(Vector3::zero); }, 91},
        {"wire sphere", [] { AdvancedDebug::WireSphere(Vector3::zero); }, 108},
        {"cylinder", [&] { AdvancedDebug::Cylinder(start, end); }, 3 * 91 + 4 + 4},
        {"cone", [] { AdvancedDebug::Cone(Vector3::zero); }, 4 + 2 * 91},
        {"arrow", [] { AdvancedDebug::Arrow(Vector3::zero, Vector3::right); }, 1 + 4 + 2 * 91},
        {"capsule", [&] { AdvancedDebug::Capsule(start, end); }, 2 * 91 + 4 + 8 * 25},
        {"flat capsule", [&] { AdvancedDebug::DebugCapsule2D(start, end, Color::red); }, 2 + 4 * 25},
        {"aid cylinder", [&] { AdvancedGizmos::Cylinder(start, end); }, 3 * 91 + 4 + 4},
        {"aid capsule", [&] { AdvancedGizmos::Capsule(start, end); }, 2 * 91 + 4 + 8 * 25},
        {"aid arrow", [] { AdvancedGizmos::Arrow(Vector3::zero, Vector3::right); }, 1 + 4 + 2 * 91},
    };
    for (const ShapeCase& shape : cases) {
        // The recorder accumulates, so without this each count would include the shapes before it.
        recorder_.Clear();
        shape.draw();
        EXPECT_EQ(Lines().size(), shape.segments) << shape.name;
    }
}

TEST_F(DebugShapesTest, CircleIsANinetySidedPolygonAroundItsAxis) {
    AdvancedDebug::Circle(Vector3::zero, Color::green, 2.0f, 3.0f, false);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 91U);
    // The first line starts and ends at the same point. It is the extra one that makes 91 lines
    // out of 90 sides.
    EXPECT_NEAR(Length(lines.front()), 0.0f, kTolerance);
    // Starts at 1 because the zero-length line spans no angle and would fail the 4 degree check.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const DebugLine& line = lines[i];
        EXPECT_NEAR(line.end.Magnitude(), 2.0f, kTolerance);
        EXPECT_NEAR(line.end.y, 0.0f, kTolerance);
        // 360 degrees over 90 sides is 4 per side. The tolerance is wider here because recovering
        // a small angle from single-precision vectors magnifies rounding.
        EXPECT_NEAR(Vector3::Angle(line.start, line.end), 4.0f, 0.01f);
        EXPECT_EQ(line.color, Color::green);
        EXPECT_FLOAT_EQ(line.duration, 3.0f);
        EXPECT_FALSE(line.depthTest);
        EXPECT_EQ(line.kind, engine::DebugLineKind::Debug);
    }
    // The last side must end where the first line began, otherwise the ring would stay open.
    EXPECT_EQ(lines.back().end, lines.front().start);
}

TEST_F(DebugShapesTest, PointCrossesTheWorldAxes) {
    AdvancedDebug::Point(Vector3::zero);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3U);
    // The default size spans one unit, half to each side of the point, and the axes are drawn in
    // the order y, x, z.
    const std::vector<std::pair<Vector3, Vector3>> expected = {{{0.0f, 0.5f, 0.0f}, {0.0f, -0.5f, 0.0f}},
                                                               {{0.5f, 0.0f, 0.0f}, {-0.5f, 0.0f, 0.0f}},
                                                               {{0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, -0.5f}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i].start, expected[i].first) << i;
        EXPECT_EQ(lines[i].end, expected[i].second) << i;
    }
}

TEST_F(DebugShapesTest, ShortCapsuleFoldsIntoTwoGreatCircles) {
    // Length 1 with radius 1: both hemispheres centre on the middle.
    const Vector3 middle{0.0f, 0.5f, 0.0f};
    AdvancedDebug::Capsule(Vector3::zero, Vector3::up, 1.0f);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 386U);
    // The two circles fill 0 to 181, so the four side lines are 182 to 185. With both centres on
    // the same spot they have no length.
    for (std::size_t i = 182; i < 186; ++i) {
        EXPECT_NEAR(Length(lines[i]), 0.0f, kTolerance) << "side line " << i;
    }
    // With one common centre, every line of the shape, circles and arcs alike, must lie on a
    // single sphere of radius 1.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(Vector3::Distance(lines[i].start, middle), 1.0f, kTolerance) << i;
        EXPECT_NEAR(Vector3::Distance(lines[i].end, middle), 1.0f, kTolerance) << i;
    }
    // The first arc step of each hemisphere starts at its pole.
    EXPECT_EQ(lines[186 + 200 - 8].start, middle - Vector3::up);
    // These indexes are 378 and 382 of 386, so the pole ends of the arcs are among the last eight
    // lines recorded, with the lower hemisphere ahead of the upper.
    EXPECT_EQ(lines[186 + 200 - 4].start, middle + Vector3::up);
}

TEST_F(DebugShapesTest, ConeEdgesReachTheBasePlane) {
    struct ConeCase {
        float angle;
        float edgeLength;
        float baseRadius;
    };
    // The height stays 1 whatever the angle, so the edges grow instead: at 45 degrees the base
    // radius is tan 45 = 1 and an edge is 1 / cos 45 = sqrt 2. At 0 degrees the cone collapses
    // onto its axis.
    for (const ConeCase& cone : {ConeCase{0.0f, 1.0f, 0.0f}, ConeCase{45.0f, std::sqrt(2.0f), 1.0f}}) {
        recorder_.Clear();
        AdvancedDebug::Cone(Vector3::zero, Vector3::up, cone.angle);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 186U);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(Length(lines[i]), cone.edgeLength, kTolerance) << cone.angle;
            EXPECT_NEAR(lines[i].end.y, 1.0f, kTolerance) << cone.angle;
        }
        // Skips the 4 edges and the circle's zero-length first line.
        const DebugLine& baseCircle = lines[4 + 1];
        EXPECT_NEAR(Vector3::Distance(baseCircle.end, Vector3::up), cone.baseRadius, kTolerance)
            << cone.angle;
        // The second circle starts 91 lines later and sits half way up, where the radius is half
        // that of the base.
        const DebugLine& middleCircle = lines[4 + 91 + 1];
        EXPECT_NEAR(Vector3::Distance(middleCircle.end, Vector3::up * 0.5f), cone.baseRadius * 0.5f,
                    kTolerance);
    }
}

TEST_F(DebugShapesTest, ArrowHeadsReachBackTheirShareOfTheShaft) {
    const Vector3 tip{4.0f, 0.0f, 0.0f};
    const auto headBase = [&](const std::function<void()>& draw) {
        recorder_.Clear();
        draw();
        const auto lines = Lines();
        EXPECT_EQ(lines[0].end, tip);
        // The head's base circle sits where its edge rays end.
        return lines[1].end.x;
    };
    // The shaft is 4 long. The debug arrow gives a quarter to its head, so the base is at 4 - 1 =
    // 3; the gizmo arrow gives 0.333, so its base is at about 2.668.
    EXPECT_NEAR(headBase([&] { AdvancedDebug::Arrow(Vector3::zero, tip); }), 3.0f, kTolerance);
    EXPECT_NEAR(headBase([&] { AdvancedGizmos::Arrow(Vector3::zero, tip); }), 4.0f - 4.0f * 0.333f,
                kTolerance);
}

TEST_F(DebugShapesTest, FlatCapsuleStaysInThePlaneOfItsAxis) {
    // The axis is 5 long and slanted within the z = 0 plane, so an arc turned out of that plane
    // would show as a non-zero z.
    AdvancedDebug::DebugCapsule2D(Vector3::zero, Vector3{3.0f, 4.0f, 0.0f}, Color::red, 1.0f);
    for (const DebugLine& line : Lines()) {
        EXPECT_NEAR(line.start.z, 0.0f, kTolerance);
        EXPECT_NEAR(line.end.z, 0.0f, kTolerance);
    }
}

TEST_F(DebugShapesTest, ZeroColourTurnsWhiteOnlyWhereTheShapeGuardsIt) {
    const Color unset{};
    AdvancedDebug::Point(Vector3::zero, unset);
    for (const DebugLine& line : Lines()) {
        EXPECT_EQ(line.color, Color::white);
    }
    recorder_.Clear();
    // Bounds passes the zero colour through as given, unlike Point above.
    AdvancedDebug::Bounds(engine::Bounds{Vector3::zero, Vector3::one}, unset);
    for (const DebugLine& line : Lines()) {
        EXPECT_TRUE(line.color.Equals(unset));
    }
    // A cylinder keeps the zero colour for its own lines, while its circles draw white.
    recorder_.Clear();
    AdvancedDebug::Cylinder(Vector3::zero, Vector3::up, unset);
    const auto lines = Lines();
    // A circle is recorded first and one of the cylinder's own lines last, so front and back show
    // the two treatments.
    EXPECT_EQ(lines.front().color, Color::white);
    EXPECT_TRUE(lines.back().color.Equals(unset));
}

TEST_F(DebugShapesTest, AidsDrawInTheirColourAndGiveTheCallersBack) {
    // A colour that differs from the one drawn with, so that a failure to restore it is noticed.
    engine::Gizmos::SetColor(Color::magenta);
    AdvancedGizmos::Cylinder(Vector3::zero, Vector3::up, Color::cyan);
    for (const DebugLine& line : Lines()) {
        EXPECT_EQ(line.color, Color::cyan);
        EXPECT_EQ(line.kind, engine::DebugLineKind::SceneAid);
    }
    EXPECT_EQ(engine::Gizmos::GetColor(), Color::magenta);

    recorder_.Clear();
    // The zero axis falls back to the y axis, which is why the ring must lie flat at y = 0, and
    // the zero colour becomes white.
    AdvancedGizmos::Circle(Vector3::zero, Vector3::zero, Color{}, 2.0f);
    const auto circle = Lines();
    ASSERT_EQ(circle.size(), 91U);
    EXPECT_EQ(circle[10].color, Color::white);
    EXPECT_NEAR(circle[10].end.y, 0.0f, kTolerance);
    EXPECT_NEAR(circle[10].end.Magnitude(), 2.0f, kTolerance);
    EXPECT_EQ(engine::Gizmos::GetColor(), Color::magenta);
}

TEST_F(DebugShapesTest, LabelsDrawNothingAndChangeNothing) {
    engine::Gizmos::SetColor(Color::yellow);
    AdvancedGizmos::TextPoint(Vector3::one, "spawn");
    // The red passed in must not leak into the shared gizmo colour, which has to stay yellow.
    AdvancedGizmos::BracketIndicator(Vector3::zero, Vector3::one, "span", Color::red, 3.0f, 5.0f);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(engine::Gizmos::GetColor(), Color::yellow);
}

TEST_F(DebugShapesTest, LocalCubeFollowsItsSpace) {
    const auto space = engine::Matrix4x4::TRS(Vector3{10.0f, 0.0f, 0.0f}, engine::Quaternion::identity,
                                              Vector3{2.0f, 2.0f, 2.0f});
    AdvancedDebug::LocalCube(space, Vector3::one);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 12U);
    // A unit cube under a scale of 2 has edges of 2, and centred on x = 10 its corners lie at x =
    // 9 or 11.
    for (const DebugLine& line : lines) {
        EXPECT_NEAR(Length(line), 2.0f, kTolerance);
        EXPECT_NEAR(std::abs(line.start.x - 10.0f), 1.0f, kTolerance);
    }
    // The first face is the one at the lower local y.
    EXPECT_NEAR(lines[0].start.y, -1.0f, kTolerance);
    EXPECT_NEAR(lines[4].start.y, 1.0f, kTolerance);
}

}  // namespace
}  // namespace Tessel_Framework
