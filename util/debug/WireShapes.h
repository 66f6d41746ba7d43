#pragma once

#include <functional>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"
#include "util/debug/WireCanvas.h"

// The wire shapes, each built from straight segments on a canvas. Only the geometry lives here; colours,
// durations and defaults belong to the front ends.
namespace Tessel_Framework::WireShapes {

// Maps a point of a local space to the world (a transform or a matrix).
using PointMapping = std::function<engine::Vector3(const engine::Vector3&)>;

// A 90-sided polygon: 91 lines from 0 to 360 degrees in 4-degree steps, the first of zero length.
void Circle(WireCanvas& canvas, const engine::Vector3& centre, const engine::Vector3& up, float radius);
// Three segments of length `scale` along the world axes, centred on the position.
void Point(WireCanvas& canvas, const engine::Vector3& position, float scale);
// The 12 edges of an axis-aligned box.
void Box(WireCanvas& canvas, const engine::Bounds& bounds);
// The 12 edges of a cube of `size` around `center` in a local space.
void LocalCube(WireCanvas& canvas, const PointMapping& toWorld, const engine::Vector3& size,
               const engine::Vector3& center);
// Three circles of 36 segments, one across each world axis.
void WireSphere(WireCanvas& canvas, const engine::Vector3& position, float radius);
// End and middle circles, four side lines and four cap diameters.
void Cylinder(WireCanvas& canvas, const engine::Vector3& start, const engine::Vector3& end, float radius);
// Four edge rays from the apex to the base plane through apex + direction, and a base and a middle circle.
void Cone(WireCanvas& canvas, const engine::Vector3& apex, const engine::Vector3& direction,
          float angleDegrees);
// A shaft and a 15-degree cone head that reaches back `headFraction` of the shaft from the tip.
void Arrow(WireCanvas& canvas, const engine::Vector3& position, const engine::Vector3& direction,
           float headFraction);
// Two rim circles, four side lines and eight quarter arcs of 25 lines over the hemispheres.
void Capsule(WireCanvas& canvas, const engine::Vector3& start, const engine::Vector3& end, float radius);
// The outline of a capsule in the plane of its axis and its right vector: two side lines and four arcs.
void FlatCapsule(WireCanvas& canvas, const engine::Vector3& start, const engine::Vector3& end, float radius);

}  // namespace Tessel_Framework::WireShapes
