/*
 * Turns each shape call into a short-lived canvas that carries the call's colour, duration and
 * depth test, and hands it to WireShapes, which draws the shape through the canvas. Lines go on to
 * DebugLines; circles inside a shape come back through the public Circle, which builds a canvas of
 * its own. The shorter overloads fill in white or the world up and call the fullest form of the
 * same shape, so a change to how a shape is drawn belongs in that form. Nothing is kept here
 * between calls.
 */
#include "util/debug/AdvancedDebug.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/debug/DebugLines.h"
#include "util/debug/WireShapes.h"
#include "util/debug/ZeroColour.h"

namespace Tessel_Framework {
namespace {

using engine::Color;
using engine::Vector3;

// Debug lines in one colour, duration and depth test; inner circles go through AdvancedDebug::Circle.
class DebugCanvas final : public WireCanvas {
public:
    // Stores the colour exactly as given. Whether a zero colour becomes white is settled by the
    // caller, which wraps it in WhiteWhenUnset or does not.
    DebugCanvas(const Color& color, float duration, bool depthTest)
        : color_(color), duration_(duration), depthTest_(depthTest) {}

    void Line(const Vector3& from, const Vector3& to) override {
        engine::DebugLines::DrawLine(from, to, color_, duration_, depthTest_);
    }
    // Going through the public Circle is what gives inner circles the white fallback. Handing this
    // canvas to WireShapes::Circle instead would draw them in the raw colour, zero included.
    void Circle(const Vector3& centre, const Vector3& up, float radius) override {
        AdvancedDebug::Circle(centre, up, color_, radius, duration_, depthTest_);
    }

private:
    Color color_;
    float duration_;
    bool depthTest_;
};

}  // namespace

void AdvancedDebug::Point(const Vector3& position, const Color& color, float scale, float duration,
                          bool depthTest) {
    DebugCanvas canvas{WhiteWhenUnset(color), duration, depthTest};
    WireShapes::Point(canvas, position, scale);
}
// The type of the second argument picks the overload: a colour selects the form above, a number is
// taken as the scale.
void AdvancedDebug::Point(const Vector3& position, float scale, float duration, bool depthTest) {
    Point(position, Color::white, scale, duration, depthTest);
}

// Inside the class the plain name Bounds means this function, so the parameter's type has to stay
// qualified as engine::Bounds.
void AdvancedDebug::Bounds(const engine::Bounds& bounds, const Color& color, float duration, bool depthTest) {
    // The colour goes in raw, unlike in Point; wrapping it in WhiteWhenUnset would change what a
    // zero colour draws.
    DebugCanvas canvas{color, duration, depthTest};
    WireShapes::Box(canvas, bounds);
}
void AdvancedDebug::Bounds(const engine::Bounds& bounds, float duration, bool depthTest) {
    Bounds(bounds, Color::white, duration, depthTest);
}

// The points are transformed during the call, so with a duration of 2 seconds the cube stays where
// it was drawn even if the transform moves on.
void AdvancedDebug::LocalCube(const engine::Transform& transform, const Vector3& size, const Color& color,
                              const Vector3& center, float duration, bool depthTest) {
    DebugCanvas canvas{color, duration, depthTest};
    // The callback holds the transform by reference and the canvas is a local, so both may be used
    // only until WireShapes::LocalCube returns.
    WireShapes::LocalCube(
        canvas, [&transform](const Vector3& point) { return transform.TransformPoint(point); }, size, center);
}
void AdvancedDebug::LocalCube(const engine::Transform& transform, const Vector3& size, const Vector3& center,
                              float duration, bool depthTest) {
    LocalCube(transform, size, Color::white, center, duration, depthTest);
}

void AdvancedDebug::LocalCube(const engine::Matrix4x4& space, const Vector3& size, const Color& color,
                              const Vector3& center, float duration, bool depthTest) {
    // The fallback applies here but not in the transform form, so swapping one form for the other
    // changes how a zero colour looks.
    DebugCanvas canvas{WhiteWhenUnset(color), duration, depthTest};
    WireShapes::LocalCube(
        canvas, [&space](const Vector3& point) { return space.MultiplyPoint3x4(point); }, size, center);
}
void AdvancedDebug::LocalCube(const engine::Matrix4x4& space, const Vector3& size, const Vector3& center,
                              float duration, bool depthTest) {
    LocalCube(space, size, Color::white, center, duration, depthTest);
}

void AdvancedDebug::Circle(const Vector3& position, const Vector3& up, const Color& color, float radius,
                           float duration, bool depthTest) {
    DebugCanvas canvas{WhiteWhenUnset(color), duration, depthTest};
    // Relies on WireShapes::Circle drawing with lines alone: if it called the canvas's Circle,
    // that would lead back to this function without end.
    WireShapes::Circle(canvas, position, up, radius);
}
// The colour is passed on untouched, because the full form applies the white fallback itself.
void AdvancedDebug::Circle(const Vector3& position, const Color& color, float radius, float duration,
                           bool depthTest) {
    Circle(position, Vector3::up, color, radius, duration, depthTest);
}
void AdvancedDebug::Circle(const Vector3& position, const Vector3& up, float radius, float duration,
                           bool depthTest) {
    Circle(position, up, Color::white, radius, duration, depthTest);
}
void AdvancedDebug::Circle(const Vector3& position, float radius, float duration, bool depthTest) {
    Circle(position, Vector3::up, Color::white, radius, duration, depthTest);
}

void AdvancedDebug::WireSphere(const Vector3& position, const Color& color, float radius, float duration,
                               bool depthTest) {
    // A circle drawn as part of the sphere leaves through the canvas's Circle, so it turns white
    // for a zero colour although this canvas holds the raw one.
    DebugCanvas canvas{color, duration, depthTest};
    WireShapes::WireSphere(canvas, position, radius);
}
void AdvancedDebug::WireSphere(const Vector3& position, float radius, float duration, bool depthTest) {
    WireSphere(position, Color::white, radius, duration, depthTest);
}

void AdvancedDebug::Cylinder(const Vector3& start, const Vector3& end, const Color& color, float radius,
                             float duration, bool depthTest) {
    DebugCanvas canvas{color, duration, depthTest};
    WireShapes::Cylinder(canvas, start, end, radius);
}
void AdvancedDebug::Cylinder(const Vector3& start, const Vector3& end, float radius, float duration,
                             bool depthTest) {
    Cylinder(start, end, Color::white, radius, duration, depthTest);
}

void AdvancedDebug::Cone(const Vector3& position, const Vector3& direction, const Color& color, float angle,
                         float duration, bool depthTest) {
    DebugCanvas canvas{color, duration, depthTest};
    WireShapes::Cone(canvas, position, direction, angle);
}
void AdvancedDebug::Cone(const Vector3& position, const Vector3& direction, float angle, float duration,
                         bool depthTest) {
    Cone(position, direction, Color::white, angle, duration, depthTest);
}
// Position and direction share a type, so the colour in second place is what tells this form from
// the one that takes a direction.
void AdvancedDebug::Cone(const Vector3& position, const Color& color, float angle, float duration,
                         bool depthTest) {
    Cone(position, Vector3::up, color, angle, duration, depthTest);
}
void AdvancedDebug::Cone(const Vector3& position, float angle, float duration, bool depthTest) {
    Cone(position, Vector3::up, Color::white, angle, duration, depthTest);
}

void AdvancedDebug::Arrow(const Vector3& position, const Vector3& direction, const Color& color,
                          float duration, bool depthTest) {
    // A share of the length, not a size: an arrow 4 units long gets a head of 1, one 8 long a head
    // of 2. It is fixed here, so callers cannot vary the proportion.
    constexpr float kHeadFraction = 0.25f;
    DebugCanvas canvas{color, duration, depthTest};
    WireShapes::Arrow(canvas, position, direction, kHeadFraction);
}
void AdvancedDebug::Arrow(const Vector3& position, const Vector3& direction, float duration, bool depthTest) {
    Arrow(position, direction, Color::white, duration, depthTest);
}

void AdvancedDebug::Capsule(const Vector3& start, const Vector3& end, const Color& color, float radius,
                            float duration, bool depthTest) {
    DebugCanvas canvas{color, duration, depthTest};
    WireShapes::Capsule(canvas, start, end, radius);
}
void AdvancedDebug::Capsule(const Vector3& start, const Vector3& end, float radius, float duration,
                            bool depthTest) {
    Capsule(start, end, Color::white, radius, duration, depthTest);
}

// The one shape without a colourless form, so the caller has to name a colour, and a zero colour
// is handed on as it is.
void AdvancedDebug::DebugCapsule2D(const Vector3& start, const Vector3& end, const Color& color, float radius,
                                   float duration, bool depthTest) {
    DebugCanvas canvas{color, duration, depthTest};
    WireShapes::FlatCapsule(canvas, start, end, radius);
}

}  // namespace Tessel_Framework
