#pragma once

#include <optional>

#include "platform/engine/math/Vector2.h"

namespace engine {

class Camera;
class Component;
class RectTransform;

// Which way a slider or scrollbar grows.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// The geometry a slider and a scrollbar share: a value from 0 to 1 along one axis of a track rectangle.
class AxisTrack {
public:
    AxisTrack() = delete;

    // 0 for the horizontal directions, 1 for the vertical ones.
    [[nodiscard]] static int Axis(TrackDirection direction) noexcept;
    [[nodiscard]] static bool Reversed(TrackDirection direction) noexcept;
    // The camera that sees the component's canvas; none for an overlay canvas.
    [[nodiscard]] static const Camera* EventCamera(const Component& component);
    // Where the screen point lies along the track, 0 at its start and 1 at its end (not clamped), after
    // taking `offset` (in the track's local units) off the point; none when the point does not meet it.
    [[nodiscard]] static std::optional<float> ValueAt(const RectTransform& track, TrackDirection direction,
                                                      const Vector2& screenPoint, const Camera* camera,
                                                      float offset = 0.0f);
    // Anchors `rect` to span the shares `from` to `to` of its parent along the track, filling it across.
    static void Span(RectTransform& rect, TrackDirection direction, float from, float to);
};

}  // namespace engine
