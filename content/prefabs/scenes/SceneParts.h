#pragma once

#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace content {

// The pieces the scene builders share.

// A root canvas; a higher sorting order draws over the others.
engine::GameObject& MainCanvas(std::string name, int sortingOrder = 0);
// A picture that covers its parent, in one colour.
engine::Image& FullScreenPicture(engine::GameObject& parent, std::string name, const engine::Color& colour);
// A rectangle of `size` centred `at` from its parent's centre.
engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 size, engine::Vector2 at = {});
// A centred text of its own child object.
engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, engine::Vector2 size,
                    engine::Vector2 at, float fontSize, const engine::Color& colour);

}  // namespace content
