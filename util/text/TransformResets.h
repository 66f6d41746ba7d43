#pragma once

namespace engine {
class Transform;
}

namespace Tessel_Framework::ExtensionMethods {

// Puts the object at the world's origin, unrotated in the world, at scale one.
void GlobalReset(engine::Transform& transform);
// Puts the object at its parent's origin, unrotated relative to it, at scale one.
void LocalReset(engine::Transform& transform);

}  // namespace Tessel_Framework::ExtensionMethods
