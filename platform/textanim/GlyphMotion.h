#pragma once

#include "platform/engine/math/Vector2.h"

namespace textanim {

// How far the moving effects carry one glyph at a time of the animation: `position` is the glyph's
// place in its text (so neighbours move out of step), `size` the text's font size (so the motion scales
// with the letters). Pure functions of their arguments, so a frame is drawn the same however often it is
// laid out.
[[nodiscard]] engine::Vector2 WaveOffset(int position, float time, float size);
[[nodiscard]] engine::Vector2 BounceOffset(int position, float time, float size);
// A jitter that changes a fixed number of times a second, the same for the same glyph and moment.
[[nodiscard]] engine::Vector2 ShakeOffset(int position, float time, float size);

}  // namespace textanim
