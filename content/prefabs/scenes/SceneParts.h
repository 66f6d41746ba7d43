#pragma once

#include <string>

#include "platform/engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace content {

// The pieces the scene builders share.

// A root canvas; a higher sorting order draws over the others.
engine::GameObject& MainCanvas(std::string name, int sortingOrder = 0);
// A picture that covers its parent, in one colour.
engine::Image& FullScreenPicture(engine::GameObject& parent, std::string name, const engine::Color& colour);

}  // namespace content
