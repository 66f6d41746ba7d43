/*
 * Maps between positions on a track and shares of its length. ValueAt turns a screen point into a
 * share, and Span turns two shares into anchors. Both use Axis to pick x or y and Reversed to flip
 * the share, so they agree on where the track starts.
 */
#include "platform/engine/ui/controls/AxisTrack.h"

#include "platform/engine/ui/AxisOf.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine {

int AxisTrack::Axis(TrackDirection direction) noexcept {
    return direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft ? 0 : 1;
}

bool AxisTrack::Reversed(TrackDirection direction) noexcept {
    return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
}

const Camera* AxisTrack::EventCamera(const Component& component) {
    Canvas* canvas = component.GetComponentInParent<Canvas>(true);
    return canvas != nullptr ? canvas->RootCanvas().EventCamera() : nullptr;
}

std::optional<float> AxisTrack::ValueAt(const RectTransform& track, TrackDirection direction,
                                        const Vector2& screenPoint, const Camera* camera, float offset) {
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(track, screenPoint, camera);
    if (!local) {
        return std::nullopt;
    }
    const int axis = Axis(direction);
    const Rect rect = track.GetRect();
    Vector2 point = *local;
    Vector2 low = rect.Min();
    Vector2 high = rect.Max();
    const float length = AlongAxis(high, axis) - AlongAxis(low, axis);
    // A track without length has no shares, and dividing by it would be meaningless.
    if (length <= 0.0f) {
        return std::nullopt;
    }
    // Local points are measured from the pivot, so the low edge is subtracted. On a track from
    // -100 to 100, a point at 50 gives 0.75, or 0.25 when reversed.
    const float share = (AlongAxis(point, axis) - offset - AlongAxis(low, axis)) / length;
    return Reversed(direction) ? 1.0f - share : share;
}

void AxisTrack::Span(RectTransform& rect, TrackDirection direction, float from, float to) {
    const int axis = Axis(direction);
    Vector2 anchorMin = rect.AnchorMin();
    Vector2 anchorMax = rect.AnchorMax();
    AlongAxis(anchorMin, 1 - axis) = 0.0f;
    AlongAxis(anchorMax, 1 - axis) = 1.0f;
    // Reversing also swaps the ends, keeping min below max: 0.2 to 0.5 becomes 0.5 to 0.8.
    AlongAxis(anchorMin, axis) = Reversed(direction) ? 1.0f - to : from;
    AlongAxis(anchorMax, axis) = Reversed(direction) ? 1.0f - from : to;
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
}

}  // namespace engine
