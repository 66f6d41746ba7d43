#pragma once

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Matrix4x4.h"

namespace engine {

// The transform from the object's local space to the world, built once for all of a mesh's vertices.
[[nodiscard]] inline Matrix4x4 LocalToWorld(const Transform& transform) {
    const Matrix4x4 local =
        Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
    const Transform* parent = transform.Parent();
    return parent != nullptr ? LocalToWorld(*parent) * local : local;
}

}  // namespace engine
