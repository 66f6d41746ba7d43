#pragma once

#include <string_view>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace Tessel_Framework {

// The wire shapes as the editor's scene aids. Each operation draws in its own colour and gives the caller's
// current aid colour back when done, so shapes nest without disturbing it. Forms without a colour draw
// white; forms without an up axis or a direction use the world up. Only Circle guards against the zero
// colour (drawing white) and the zero up vector (using the world up).
class AdvancedGizmos {
public:
    AdvancedGizmos() = delete;

    // Labels are for a text-capable editor; here they draw nothing and change nothing.
    static void TextPoint(const engine::Vector3& position, std::string_view text);
    static void BracketIndicator(const engine::Vector3& startPosition, const engine::Vector3& endPosition,
                                 std::string_view text, const engine::Color& color, float spacing = 1.0f,
                                 float arrowSize = 2.0f);

    static void Point(const engine::Vector3& position, const engine::Color& color, float size = 1.0f);
    static void Point(const engine::Vector3& position, float size = 1.0f);

    static void Bounds(const engine::Bounds& bounds, const engine::Color& color);
    static void Bounds(const engine::Bounds& bounds);

    static void LocalCube(const engine::Transform& transform, const engine::Vector3& size,
                          const engine::Color& color, const engine::Vector3& center = engine::Vector3::zero);
    static void LocalCube(const engine::Transform& transform, const engine::Vector3& size,
                          const engine::Vector3& center = engine::Vector3::zero);
    static void LocalCube(const engine::Matrix4x4& space, const engine::Vector3& size,
                          const engine::Color& color, const engine::Vector3& center = engine::Vector3::zero);
    static void LocalCube(const engine::Matrix4x4& space, const engine::Vector3& size,
                          const engine::Vector3& center = engine::Vector3::zero);

    static void Circle(const engine::Vector3& position, const engine::Vector3& up, const engine::Color& color,
                       float radius = 1.0f);
    static void Circle(const engine::Vector3& position, const engine::Color& color, float radius = 1.0f);
    static void Circle(const engine::Vector3& position, const engine::Vector3& up, float radius = 1.0f);
    static void Circle(const engine::Vector3& position, float radius = 1.0f);

    static void Cylinder(const engine::Vector3& start, const engine::Vector3& end, const engine::Color& color,
                         float radius = 1.0f);
    static void Cylinder(const engine::Vector3& start, const engine::Vector3& end, float radius = 1.0f);

    static void Cone(const engine::Vector3& position, const engine::Vector3& direction,
                     const engine::Color& color, float angle = 45.0f);
    static void Cone(const engine::Vector3& position, const engine::Vector3& direction, float angle = 45.0f);
    static void Cone(const engine::Vector3& position, const engine::Color& color, float angle = 45.0f);
    static void Cone(const engine::Vector3& position, float angle = 45.0f);

    // The head is a third (0.333) of the arrow's length.
    static void Arrow(const engine::Vector3& position, const engine::Vector3& direction,
                      const engine::Color& color);
    static void Arrow(const engine::Vector3& position, const engine::Vector3& direction);

    static void Capsule(const engine::Vector3& start, const engine::Vector3& end, const engine::Color& color,
                        float radius = 1.0f);
    static void Capsule(const engine::Vector3& start, const engine::Vector3& end, float radius = 1.0f);
};

}  // namespace Tessel_Framework
