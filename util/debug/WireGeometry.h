#pragma once

#include "platform/engine/math/Vector3.h"

namespace Tessel_Framework::WireGeometry {

// Turns the direction of `from` toward that of `to` by `t` times the angle between them, taking the length
// linearly from |from| to |to|. Opposite vectors have no plane of their own: they turn through the plane
// that holds the z axis (or the y axis for vectors along z), so an axis in the x-y plane turns toward z.
[[nodiscard]] engine::Vector3 SphericalTurn(const engine::Vector3& from, const engine::Vector3& to, float t);

// Three perpendicular vectors of one length around an axis: `up` along the axis, `forward` and `right`
// spanning the plane across it. A zero axis collapses the frame to zero vectors.
struct AxisFrame {
    engine::Vector3 up;
    engine::Vector3 forward;
    engine::Vector3 right;
};
[[nodiscard]] AxisFrame FrameAround(const engine::Vector3& axis, float length);

}  // namespace Tessel_Framework::WireGeometry
