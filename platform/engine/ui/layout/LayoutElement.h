#pragma once

#include "platform/engine/core/Behaviour.h"

namespace engine {

class RectTransform;

// What a layout group reads of a child along one axis: the least it may have, what it would like, and its
// share of any space left over (0 for none).
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// Overrides what a layout group reads of its object (a negative value keeps the object's own), or keeps
// the object out of its parent's layout.
class LayoutElement final : public Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    // The sizes of a rectangle along an axis (0 horizontal, 1 vertical): its layout group's totals, else
    // its graphic's preferred size, else nothing; then its layout element's overrides.
    [[nodiscard]] static LayoutSizes SizesOf(const RectTransform& rect, int axis);
    // Whether the rectangle takes part in its parent's layout.
    [[nodiscard]] static bool TakesPart(const RectTransform& rect);
};

}  // namespace engine
