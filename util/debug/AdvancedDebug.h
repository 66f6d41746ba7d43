#pragma once

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace Tessel_Framework {

// Wire shapes drawn as debug lines: each segment carries the call's colour, its duration in seconds (0 shows
// it for one frame) and its depth test. Forms without a colour draw white; forms without an up axis or a
// direction use the world up.
//
// Point, Circle and the matrix form of LocalCube draw white when given the zero colour; the other shapes
// keep the colour they are given, zero included, for their own lines, while the circles inside them follow
// Circle's rule.
class AdvancedDebug {
public:
    AdvancedDebug() = delete;

    static void Point(const engine::Vector3& position, const engine::Color& color, float scale = 1.0f,
                      float duration = 0.0f, bool depthTest = true);
    static void Point(const engine::Vector3& position, float scale = 1.0f, float duration = 0.0f,
                      bool depthTest = true);

    static void Bounds(const engine::Bounds& bounds, const engine::Color& color, float duration = 0.0f,
                       bool depthTest = true);
    static void Bounds(const engine::Bounds& bounds, float duration = 0.0f, bool depthTest = true);

    static void LocalCube(const engine::Transform& transform, const engine::Vector3& size,
                          const engine::Color& color, const engine::Vector3& center = engine::Vector3::zero,
                          float duration = 0.0f, bool depthTest = true);
    static void LocalCube(const engine::Transform& transform, const engine::Vector3& size,
                          const engine::Vector3& center = engine::Vector3::zero, float duration = 0.0f,
                          bool depthTest = true);
    static void LocalCube(const engine::Matrix4x4& space, const engine::Vector3& size,
                          const engine::Color& color, const engine::Vector3& center = engine::Vector3::zero,
                          float duration = 0.0f, bool depthTest = true);
    static void LocalCube(const engine::Matrix4x4& space, const engine::Vector3& size,
                          const engine::Vector3& center = engine::Vector3::zero, float duration = 0.0f,
                          bool depthTest = true);

    static void Circle(const engine::Vector3& position, const engine::Vector3& up, const engine::Color& color,
                       float radius = 1.0f, float duration = 0.0f, bool depthTest = true);
    static void Circle(const engine::Vector3& position, const engine::Color& color, float radius = 1.0f,
                       float duration = 0.0f, bool depthTest = true);
    static void Circle(const engine::Vector3& position, const engine::Vector3& up, float radius = 1.0f,
                       float duration = 0.0f, bool depthTest = true);
    static void Circle(const engine::Vector3& position, float radius = 1.0f, float duration = 0.0f,
                       bool depthTest = true);

    static void WireSphere(const engine::Vector3& position, const engine::Color& color, float radius = 1.0f,
                           float duration = 0.0f, bool depthTest = true);
    static void WireSphere(const engine::Vector3& position, float radius = 1.0f, float duration = 0.0f,
                           bool depthTest = true);

    static void Cylinder(const engine::Vector3& start, const engine::Vector3& end, const engine::Color& color,
                         float radius = 1.0f, float duration = 0.0f, bool depthTest = true);
    static void Cylinder(const engine::Vector3& start, const engine::Vector3& end, float radius = 1.0f,
                         float duration = 0.0f, bool depthTest = true);

    static void Cone(const engine::Vector3& position, const engine::Vector3& direction,
                     const engine::Color& color, float angle = 45.0f, float duration = 0.0f,
                     bool depthTest = true);
    static void Cone(const engine::Vector3& position, const engine::Vector3& direction, float angle = 45.0f,
                     float duration = 0.0f, bool depthTest = true);
    static void Cone(const engine::Vector3& position, const engine::Color& color, float angle = 45.0f,
                     float duration = 0.0f, bool depthTest = true);
    static void Cone(const engine::Vector3& position, float angle = 45.0f, float duration = 0.0f,
                     bool depthTest = true);

    // The head is a quarter of the arrow's length.
    static void Arrow(const engine::Vector3& position, const engine::Vector3& direction,
                      const engine::Color& color, float duration = 0.0f, bool depthTest = true);
    static void Arrow(const engine::Vector3& position, const engine::Vector3& direction,
                      float duration = 0.0f, bool depthTest = true);

    static void Capsule(const engine::Vector3& start, const engine::Vector3& end, const engine::Color& color,
                        float radius = 1.0f, float duration = 0.0f, bool depthTest = true);
    static void Capsule(const engine::Vector3& start, const engine::Vector3& end, float radius = 1.0f,
                        float duration = 0.0f, bool depthTest = true);

    // A capsule's outline in the plane of its axis and its right vector (the x-y plane for an axis there).
    static void DebugCapsule2D(const engine::Vector3& start, const engine::Vector3& end,
                               const engine::Color& color, float radius = 1.0f, float duration = 0.0f,
                               bool depthTest = true);
};

}  // namespace Tessel_Framework
