/*
 * Resets a transform either in world space or relative to its parent. Scale is set locally in both
 * cases, so a scaled parent still affects the object's size in the world.
 */
#include "util/text/TransformResets.h"

#include "platform/engine/core/Transform.h"

namespace Tessel_Framework::ExtensionMethods {

void GlobalReset(engine::Transform& transform) {
    transform.SetPosition(engine::Vector3::zero);
    transform.SetRotation(engine::Quaternion::identity);
    transform.SetLocalScale(engine::Vector3::one);
}

void LocalReset(engine::Transform& transform) {
    transform.SetLocalPosition(engine::Vector3::zero);
    transform.SetLocalRotation(engine::Quaternion::identity);
    transform.SetLocalScale(engine::Vector3::one);
}

}  // namespace Tessel_Framework::ExtensionMethods
