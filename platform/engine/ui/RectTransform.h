#pragma once

#include <array>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// The layout rectangle of a UI object, relative to its parent's rectangle: the anchors are fractions of
// the parent's size (equal anchors pin a point, different ones stretch), the pivot is the fraction of this
// rectangle that sits at the anchored position, and the size delta is how much larger than the span
// between the anchors this rectangle is.
//
// The object's Transform stays the one holder of its place: the anchored position is read from and
// written to the Transform's local position (relative to the point the anchors and pivot pick in the
// parent's rectangle), so code that moves UI by its Transform and code that lays it out agree. When a
// rectangle changes size, pivot or anchors, it and its descendants keep their anchored positions, as
// the layout they were given says they should.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    [[nodiscard]] const Vector2& AnchorMin() const noexcept { return anchorMin_; }
    void SetAnchorMin(const Vector2& anchor);
    [[nodiscard]] const Vector2& AnchorMax() const noexcept { return anchorMax_; }
    void SetAnchorMax(const Vector2& anchor);
    [[nodiscard]] const Vector2& Pivot() const noexcept { return pivot_; }
    void SetPivot(const Vector2& pivot);
    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);
    // The anchored position with the local z.
    [[nodiscard]] Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& position);
    [[nodiscard]] const Vector2& SizeDelta() const noexcept { return sizeDelta_; }
    void SetSizeDelta(const Vector2& sizeDelta);

    // The lower-left and upper-right corners' distances from the lower-left and upper-right anchors.
    [[nodiscard]] Vector2 OffsetMin() const;
    void SetOffsetMin(const Vector2& offset);
    [[nodiscard]] Vector2 OffsetMax() const;
    void SetOffsetMax(const Vector2& offset);

    // The rectangle in its own local space: the pivot is at the origin.
    [[nodiscard]] Rect GetRect() const;
    [[nodiscard]] Vector2 Size() const;
    // Lower left, upper left, upper right, lower right, as the engine lists them.
    [[nodiscard]] std::array<Vector3, 4> GetLocalCorners() const;
    // On a screen-space overlay canvas these are screen pixels.
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;

    // Makes the rectangle `size` long on the axis, keeping its anchors (and its anchored position).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the rectangle to one edge of its parent at `inset` from it, `size` long across that edge.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle of the nearest parent that has one; null for a layout root.
    [[nodiscard]] RectTransform* ParentRect() const;

private:
    struct Placement {
        RectTransform* rect;
        Vector2 anchoredPosition;
    };

    // The point of the parent's rectangle (in the parent's local space) that the anchored position is
    // measured from.
    [[nodiscard]] Vector2 AnchorReference() const;
    [[nodiscard]] Vector2 ParentSize() const;
    // Applies a change of this rectangle's shape and puts it and its descendants back at their anchored
    // positions.
    template <class Change>
    void Reshape(Change change);
    void CollectPlacements(std::vector<Placement>& placements);

    // A new rectangle is 100 by 100, pinned at its parent's centre by its own.
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
