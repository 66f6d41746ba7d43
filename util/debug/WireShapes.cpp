/*
 * Breaks each wire shape into straight segments and sends them to a WireCanvas. Round shapes first
 * take a perpendicular frame from FrameAround, scaled to the radius, and add its vectors to their
 * centres; boxes build two matching faces and join them. Circles within a cylinder, cone or
 * capsule go to canvas.Circle rather than to the Circle function here, so the front end can apply
 * its own rules before it calls back into Circle. No state outlives a call.
 */
#include "util/debug/WireShapes.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "platform/engine/math/Mathf.h"
#include "util/debug/WireGeometry.h"

namespace Tessel_Framework::WireShapes {
namespace {

using engine::Vector3;
using WireGeometry::AxisFrame;
using WireGeometry::FrameAround;
using WireGeometry::SphericalTurn;

// Both step sizes must divide 360 without remainder, since the counts use integer division: 360 /
// 4 = 90 and 360 / 10 = 36. A step of 7 would give 51 steps, end at 357 degrees and leave the
// circle open.
constexpr int kCircleStepDegrees = 4;
constexpr int kCircleSteps = 360 / kCircleStepDegrees;
constexpr int kSphereStepDegrees = 10;
constexpr int kSphereSteps = 360 / kSphereStepDegrees;
constexpr int kArcLines = 25;
constexpr float kArrowHeadAngle = 15.0f;
constexpr float kNoLength = 1e-6f;

float Radians(int degrees) {
    return static_cast<float>(degrees) * engine::Mathf::Deg2Rad;
}

// Corners of a box face, in order around it, so that consecutive corners share an edge.
using Face = std::array<Vector3, 4>;

// Takes half sizes, with `ySign` 1 for the upper face and -1 for the lower. Both faces list their
// corners in the same order, so equal indexes lie on one vertical edge, which JoiningEdges depends
// on.
Face FaceAt(const Vector3& center, const Vector3& half, float ySign) {
    const float y = center.y + ySign * half.y;
    return {
        Vector3{center.x - half.x, y, center.z - half.z}, Vector3{center.x + half.x, y, center.z - half.z},
        Vector3{center.x + half.x, y, center.z + half.z}, Vector3{center.x - half.x, y, center.z + half.z}};
}

void FaceEdges(WireCanvas& canvas, const Face& face) {
    for (std::size_t i = 0; i < face.size(); ++i) {
        // The remainder wraps index 3 back to 0 and draws the closing edge.
        canvas.Line(face[i], face[(i + 1) % face.size()]);
    }
}

void JoiningEdges(WireCanvas& canvas, const Face& from, const Face& to) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        canvas.Line(from[i], to[i]);
    }
}

// Keeps the corner order, so a mapped face still fits FaceEdges and JoiningEdges.
Face Mapped(const Face& face, const PointMapping& toWorld) {
    Face mapped;
    for (std::size_t i = 0; i < face.size(); ++i) {
        mapped[i] = toWorld(face[i]);
    }
    return mapped;
}

// The straight side lines between two rims, at +right, -right, +forward and -forward.
void SideLines(WireCanvas& canvas, const Vector3& from, const Vector3& to,
               std::initializer_list<Vector3> rims) {
    for (const Vector3& rim : rims) {
        canvas.Line(from + rim, to + rim);
    }
}

// A capsule's hemisphere centres: pulled in from the ends by the radius, meeting in the middle when the
// capsule is no longer than its diameter.
struct CapsuleLayout {
    AxisFrame frame;
    Vector3 startCentre;
    Vector3 endCentre;
};

// Ends at y 0 and y 10 with radius 2 have their middle at 5 and a half straight of 5 - 2 = 3, so
// the centres sit at y 2 and y 8. With ends only 3 apart, 1.5 - 2 is raised to 0, both centres
// fall on the middle and the result is a full ball that reaches 0.5 past each end.
CapsuleLayout LayOutCapsule(const Vector3& start, const Vector3& end, float radius) {
    const Vector3 middle = (start + end) * 0.5f;
    const float halfStraight = engine::Mathf::Max(0.0f, Vector3::Distance(start, end) * 0.5f - radius);
    return {FrameAround(end - start, radius), middle + (start - middle).Normalized() * halfStraight,
            middle + (end - middle).Normalized() * halfStraight};
}

// Quarter arcs from each rim vector to the pole of its hemisphere, drawn from the pole side back, one step
// of every arc at a time.
void QuarterArcs(WireCanvas& canvas, const CapsuleLayout& capsule, std::initializer_list<Vector3> rims) {
    const Vector3 startPole = -capsule.frame.up;
    const Vector3 endPole = capsule.frame.up;
    // Rim and pole vectors are perpendicular and equally long, so each of the 25 steps turns 3.6
    // degrees at a constant radius. Step 1 ends on the rim (0/25) and step 25 starts at the pole
    // (25/25), and neighbouring steps share a point.
    for (int i = 1; i <= kArcLines; ++i) {
        const float near = static_cast<float>(i) / static_cast<float>(kArcLines);
        const float far = static_cast<float>(i - 1) / static_cast<float>(kArcLines);
        for (const Vector3& rim : rims) {
            canvas.Line(capsule.startCentre + SphericalTurn(rim, startPole, near),
                        capsule.startCentre + SphericalTurn(rim, startPole, far));
        }
        for (const Vector3& rim : rims) {
            canvas.Line(capsule.endCentre + SphericalTurn(rim, endPole, near),
                        capsule.endCentre + SphericalTurn(rim, endPole, far));
        }
    }
}

// How far a ray from the origin along `unitDirection` runs before it meets the plane across `axis` at the
// axis' tip; 0 when the ray runs parallel to the plane.
float DistanceToTipPlane(const Vector3& axis, const Vector3& unitDirection) {
    // For an axis of length 2 and a ray 45 degrees off it, both dot products are negative: -2 /
    // -0.707 gives 2.83. A ray leading away from the plane gives a negative distance.
    const Vector3 normal = -axis.Normalized();
    const float facing = Vector3::Dot(normal, unitDirection);
    // Also catches a zero normal, which would otherwise divide by zero.
    if (std::abs(facing) < kNoLength) {
        return 0.0f;
    }
    return Vector3::Dot(normal, axis) / facing;
}

}  // namespace

// The frame vectors already have the radius as their length, so cosine and sine weights alone
// place a point on the rim. The `up` vector sets only the plane; its length is ignored.
void Circle(WireCanvas& canvas, const Vector3& centre, const Vector3& up, float radius) {
    const AxisFrame frame = FrameAround(up, radius);
    const auto pointAt = [&](int degrees) {
        const float angle = Radians(degrees);
        return centre + frame.right * std::cos(angle) + frame.forward * std::sin(angle);
    };
    Vector3 previous = pointAt(0);
    for (int step = 0; step <= kCircleSteps; ++step) {
        const Vector3 next = pointAt(step * kCircleStepDegrees);
        canvas.Line(previous, next);
        previous = next;
    }
}

void Point(WireCanvas& canvas, const Vector3& position, float scale) {
    for (const Vector3& axis : {Vector3::up, Vector3::right, Vector3::forward}) {
        // Starts half a length ahead and runs the full length back: scale 2 at the origin goes
        // from +1 to -1 on each axis.
        canvas.Ray(position + axis * (scale * 0.5f), -axis * scale);
    }
}

// FaceAt wants half sizes, so the extents go in unchanged, whereas LocalCube has to halve its full
// size first.
void Box(WireCanvas& canvas, const engine::Bounds& bounds) {
    const Face top = FaceAt(bounds.center, bounds.extents, 1.0f);
    const Face bottom = FaceAt(bounds.center, bounds.extents, -1.0f);
    FaceEdges(canvas, top);
    JoiningEdges(canvas, top, bottom);
    FaceEdges(canvas, bottom);
}

// Corners are laid out in local space and mapped before they are joined, so the edges follow a
// rotated or skewed space instead of staying aligned with the world axes.
void LocalCube(WireCanvas& canvas, const PointMapping& toWorld, const Vector3& size, const Vector3& center) {
    const Vector3 half = size * 0.5f;
    const Face lower = Mapped(FaceAt(center, half, -1.0f), toWorld);
    const Face upper = Mapped(FaceAt(center, half, 1.0f), toWorld);
    FaceEdges(canvas, lower);
    FaceEdges(canvas, upper);
    JoiningEdges(canvas, lower, upper);
}

void WireSphere(WireCanvas& canvas, const Vector3& position, float radius) {
    // One point for each of the three circles at the same angle, in the y-z, x-z and x-y planes,
    // so a single loop advances all three together.
    const auto across = [&](int degrees) {
        const float angle = Radians(degrees);
        const float sine = radius * std::sin(angle);
        const float cosine = radius * std::cos(angle);
        return std::array<Vector3, 3>{position + Vector3{0.0f, sine, cosine},
                                      position + Vector3{cosine, 0.0f, sine},
                                      position + Vector3{cosine, sine, 0.0f}};
    };
    auto previous = across(0);
    for (int step = 1; step <= kSphereSteps; ++step) {
        const auto next = across(step * kSphereStepDegrees);
        for (std::size_t circle = 0; circle < next.size(); ++circle) {
            canvas.Line(previous[circle], next[circle]);
        }
        previous = next;
    }
}

void Cylinder(WireCanvas& canvas, const Vector3& start, const Vector3& end, float radius) {
    const AxisFrame frame = FrameAround(end - start, radius);
    canvas.Circle(start, frame.up, radius);
    // The reversed axis describes the same plane; it changes only the way round the circle is
    // traced.
    canvas.Circle(end, -frame.up, radius);
    canvas.Circle((start + end) * 0.5f, frame.up, radius);
    SideLines(canvas, start, end, {frame.right, -frame.right, frame.forward, -frame.forward});
    canvas.Line(start - frame.right, start + frame.right);
    canvas.Line(start - frame.forward, start + frame.forward);
    canvas.Line(end - frame.right, end + frame.right);
    canvas.Line(end - frame.forward, end + frame.forward);
}

// The sides tilt from the axis by the given angle and are cut off where they meet the base plane.
// `forward` and `right` are as long as `direction`, so turning toward them changes the angle
// without changing the length.
void Cone(WireCanvas& canvas, const Vector3& apex, const Vector3& direction, float angleDegrees) {
    const float length = direction.Magnitude();
    const Vector3 forward = SphericalTurn(direction, -direction, 0.5f);
    const Vector3 right = Vector3::Cross(direction, forward).Normalized() * length;
    const Vector3 axis = direction.Normalized();
    // The targets are a right angle away, so 45 degrees is a share of 0.5 and 15 degrees a share
    // of 0.167.
    const float share = angleDegrees / 90.0f;

    const Vector3 edge = SphericalTurn(direction, forward, share).Normalized();
    // Worked out for one side only: all four tilt equally, so the same length brings each of them
    // to the base plane.
    const float edgeLength = DistanceToTipPlane(direction, edge);
    for (const Vector3& toward : {forward, -forward, right, -right}) {
        canvas.Ray(apex, SphericalTurn(direction, toward, share).Normalized() * edgeLength);
    }
    // The gap between the axis tip and the end of a side is the base radius: length 2 at 45
    // degrees gives 2. Halving both vectors gives the middle circle, here 1.
    canvas.Circle(apex + direction, axis, (direction - edge * edgeLength).Magnitude());
    canvas.Circle(apex + direction * 0.5f, axis, (direction * 0.5f - edge * (edgeLength * 0.5f)).Magnitude());
}

void Arrow(WireCanvas& canvas, const Vector3& position, const Vector3& direction, float headFraction) {
    canvas.Ray(position, direction);
    // The head is a cone with its apex at the arrow's tip and its direction reversed, so it opens
    // back along the shaft. Scaling by the fraction shortens the head and narrows its base alike.
    Cone(canvas, position + direction, -direction * headFraction, kArrowHeadAngle);
}

void Capsule(WireCanvas& canvas, const Vector3& start, const Vector3& end, float radius) {
    const CapsuleLayout capsule = LayOutCapsule(start, end, radius);
    const AxisFrame& frame = capsule.frame;
    canvas.Circle(capsule.startCentre, frame.up, radius);
    canvas.Circle(capsule.endCentre, -frame.up, radius);
    // The side lines join the hemisphere centres, not the ends passed in, so they meet the arcs at
    // the rims.
    SideLines(canvas, capsule.startCentre, capsule.endCentre,
              {frame.right, -frame.right, frame.forward, -frame.forward});
    QuarterArcs(canvas, capsule, {frame.right, -frame.right, frame.forward, -frame.forward});
}

// Uses the same layout as Capsule, so the two outlines coincide, but draws no circles and
// therefore sends nothing through canvas.Circle.
void FlatCapsule(WireCanvas& canvas, const Vector3& start, const Vector3& end, float radius) {
    const CapsuleLayout capsule = LayOutCapsule(start, end, radius);
    SideLines(canvas, capsule.startCentre, capsule.endCentre, {capsule.frame.right, -capsule.frame.right});
    QuarterArcs(canvas, capsule, {capsule.frame.right, -capsule.frame.right});
}

}  // namespace Tessel_Framework::WireShapes
