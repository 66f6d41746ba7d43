/*
 * Turns requests for wire shapes into scene-aid lines. A form that takes a colour hands it to
 * DrawAid with a lambda; DrawAid opens a colour scope, builds a canvas and runs the lambda, which
 * calls the matching WireShapes function, and the segments come back through the canvas to
 * engine::Gizmos. The current aid colour is shared state held by Gizmos, so a shape saves and
 * restores it, and a circle inside a larger shape nests a second scope. The shorter forms fill in
 * white or the world up and forward to a fuller one.
 */
#include "util/debug/AdvancedGizmos.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/debug/Gizmos.h"
#include "util/debug/WireShapes.h"
#include "util/debug/ZeroColour.h"

namespace Tessel_Framework {
namespace {

using engine::Color;
using engine::Vector3;

// Sets the aid colour for one shape and puts the caller's back when the shape is done.
class AidColourScope {
public:
    // The old colour is read in the initialiser list, before the body overwrites it; read
    // afterwards, it would be the shape's own colour and the caller's would be lost.
    explicit AidColourScope(const Color& color) : saved_(engine::Gizmos::GetColor()) {
        engine::Gizmos::SetColor(color);
    }
    // Also runs when drawing throws, and nested scopes unwind innermost first, so the outermost
    // one puts back what the caller had.
    ~AidColourScope() { engine::Gizmos::SetColor(saved_); }
    // A copy would restore the colour a second time, at the end of its own lifetime, over whatever
    // had been set since.
    AidColourScope(const AidColourScope&) = delete;
    AidColourScope& operator=(const AidColourScope&) = delete;

private:
    Color saved_;
};

// Aid lines in the current aid colour, which the scope of the shape being drawn has set; inner circles go
// through AdvancedGizmos::Circle in the shape's colour.
class AidCanvas final : public WireCanvas {
public:
    explicit AidCanvas(const Color& color) : color_(color) {}

    void Line(const Vector3& from, const Vector3& to) override { engine::Gizmos::DrawLine(from, to); }
    // Opens a nested colour scope that ends by restoring this shape's colour, so lines drawn after
    // the circle keep it. WireShapes::Circle calls only Line, so the call cannot come back here.
    // With an all-zero colour the circles turn white while the shape's own lines keep the colour
    // given.
    void Circle(const Vector3& centre, const Vector3& up, float radius) override {
        AdvancedGizmos::Circle(centre, up, color_, radius);
    }

private:
    // Kept because Circle has to pass a colour on; Line relies on the one already set in Gizmos.
    Color color_;
};

// Draws one shape in `color` on an aid canvas, leaving the caller's aid colour as it was.
template <class Shape>
void DrawAid(const Color& color, Shape&& shape) {
    // Must stay a named local: an unnamed temporary would be destroyed at the end of this
    // statement and restore the colour before a line is drawn.
    const AidColourScope scope{color};
    AidCanvas canvas{color};
    shape(canvas);
}

}  // namespace

void AdvancedGizmos::TextPoint(const Vector3& /*position*/, std::string_view /*text*/) {}

void AdvancedGizmos::BracketIndicator(const Vector3& /*startPosition*/, const Vector3& /*endPosition*/,
                                      std::string_view /*text*/, const Color& /*color*/, float /*spacing*/,
                                      float /*arrowSize*/) {}

void AdvancedGizmos::Point(const Vector3& position, const Color& color, float size) {
    DrawAid(color, [&](WireCanvas& canvas) { WireShapes::Point(canvas, position, size); });
}
void AdvancedGizmos::Point(const Vector3& position, float size) {
    Point(position, Color::white, size);
}

// The parameter type needs its engine:: prefix, because inside this class the bare name Bounds
// means these functions.
void AdvancedGizmos::Bounds(const engine::Bounds& bounds, const Color& color) {
    DrawAid(color, [&](WireCanvas& canvas) { WireShapes::Box(canvas, bounds); });
}
void AdvancedGizmos::Bounds(const engine::Bounds& bounds) {
    Bounds(bounds, Color::white);
}

void AdvancedGizmos::LocalCube(const engine::Transform& transform, const Vector3& size, const Color& color,
                               const Vector3& center) {
    DrawAid(color, [&](WireCanvas& canvas) {
        // The mapping holds the transform by reference, which is enough because the corners are
        // mapped and drawn before this call returns.
        WireShapes::LocalCube(
            canvas, [&transform](const Vector3& point) { return transform.TransformPoint(point); }, size,
            center);
    });
}
void AdvancedGizmos::LocalCube(const engine::Transform& transform, const Vector3& size,
                               const Vector3& center) {
    LocalCube(transform, size, Color::white, center);
}

void AdvancedGizmos::LocalCube(const engine::Matrix4x4& space, const Vector3& size, const Color& color,
                               const Vector3& center) {
    DrawAid(color, [&](WireCanvas& canvas) {
        WireShapes::LocalCube(
            canvas, [&space](const Vector3& point) { return space.MultiplyPoint3x4(point); }, size, center);
    });
}
void AdvancedGizmos::LocalCube(const engine::Matrix4x4& space, const Vector3& size, const Vector3& center) {
    LocalCube(space, size, Color::white, center);
}

void AdvancedGizmos::Circle(const Vector3& position, const Vector3& up, const Color& color, float radius) {
    // A zero axis would collapse the circle's frame and put every rim point on the centre. Larger
    // shapes reach this too: a cylinder whose start equals its end passes a zero up and still gets
    // level circles.
    const Vector3 axis = up == Vector3::zero ? Vector3::up : up;
    DrawAid(WhiteWhenUnset(color),
            [&](WireCanvas& canvas) { WireShapes::Circle(canvas, position, axis, radius); });
}
void AdvancedGizmos::Circle(const Vector3& position, const Color& color, float radius) {
    Circle(position, Vector3::up, color, radius);
}
void AdvancedGizmos::Circle(const Vector3& position, const Vector3& up, float radius) {
    Circle(position, up, Color::white, radius);
}
void AdvancedGizmos::Circle(const Vector3& position, float radius) {
    Circle(position, Vector3::up, Color::white, radius);
}

void AdvancedGizmos::Cylinder(const Vector3& start, const Vector3& end, const Color& color, float radius) {
    DrawAid(color, [&](WireCanvas& canvas) { WireShapes::Cylinder(canvas, start, end, radius); });
}
void AdvancedGizmos::Cylinder(const Vector3& start, const Vector3& end, float radius) {
    Cylinder(start, end, Color::white, radius);
}

// The angle runs from the axis to the side, so the full opening is twice as wide: at 45 degrees a
// direction of length 2 gives a base circle of radius 2.
void AdvancedGizmos::Cone(const Vector3& position, const Vector3& direction, const Color& color,
                          float angle) {
    DrawAid(color, [&](WireCanvas& canvas) { WireShapes::Cone(canvas, position, direction, angle); });
}
void AdvancedGizmos::Cone(const Vector3& position, const Vector3& direction, float angle) {
    Cone(position, direction, Color::white, angle);
}
void AdvancedGizmos::Cone(const Vector3& position, const Color& color, float angle) {
    Cone(position, Vector3::up, color, angle);
}
void AdvancedGizmos::Cone(const Vector3& position, float angle) {
    Cone(position, Vector3::up, Color::white, angle);
}

void AdvancedGizmos::Arrow(const Vector3& position, const Vector3& direction, const Color& color) {
    // For a direction of length 3 the head starts at the tip and reaches back 0.999.
    constexpr float kHeadFraction = 0.333f;
    DrawAid(color,
            [&](WireCanvas& canvas) { WireShapes::Arrow(canvas, position, direction, kHeadFraction); });
}
void AdvancedGizmos::Arrow(const Vector3& position, const Vector3& direction) {
    Arrow(position, direction, Color::white);
}

void AdvancedGizmos::Capsule(const Vector3& start, const Vector3& end, const Color& color, float radius) {
    DrawAid(color, [&](WireCanvas& canvas) { WireShapes::Capsule(canvas, start, end, radius); });
}
void AdvancedGizmos::Capsule(const Vector3& start, const Vector3& end, float radius) {
    Capsule(start, end, Color::white, radius);
}

}  // namespace Tessel_Framework
