/*
 * Computes a UI rectangle from its parent's, and keeps layouts steady when one changes. Sizes are
 * not stored: they are derived on each call by walking up the parent rectangles. The anchored
 * position is not stored either, but is the Transform's local position minus a reference point
 * that depends on the parent's rectangle, the anchors and the pivot. Changes to shape therefore go
 * through Reshape, which records anchored positions beforehand and writes them back afterwards.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace engine {

RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    // With no parent rectangle the anchors span nothing, so the size is the size delta alone.
    return parent != nullptr ? parent->Size() : Vector2::zero;
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        return Vector2::zero;
    }
    const Rect parentRect = parent->GetRect();
    // The pivot picks a point between the two anchors. With anchors 0 and 1, a pivot of 0.25 and a
    // parent 400 wide whose own pivot is 0.5, the reference x is -200 + 400 * 0.25 = -100.
    const Vector2 fraction = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), fraction);
}

Vector2 RectTransform::Size() const {
    // Anchors 0 and 1 in a parent 400 wide with a size delta of -20 give a width of 380.
    return Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-Vector2::Scale(pivot_, size), size};
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3& local = GetTransform().LocalPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    const Vector2 local = AnchorReference() + position;
    Transform& transform = GetTransform();
    // The local z is passed through, since the layout covers x and y only.
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

Vector3 RectTransform::AnchoredPosition3D() const {
    const Vector2 anchored = AnchoredPosition();
    return {anchored.x, anchored.y, GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position) {
    const Vector2 local = AnchorReference() + Vector2{position.x, position.y};
    GetTransform().SetLocalPosition({local.x, local.y, position.z});
}

void RectTransform::CollectPlacements(std::vector<Placement>& placements) {
    placements.push_back({this, AnchoredPosition()});
    const GameObject& self = GetGameObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        // A child without a rectangle ends its branch: rectangles below it have no parent
        // rectangle, so this change cannot move their reference point.
        if (auto* child = self.Child(i).GetComponent<RectTransform>()) {
            child->CollectPlacements(placements);
        }
    }
}

template <class Change>
void RectTransform::Reshape(Change change) {
    std::vector<Placement> placements;
    // This has to run before the change: afterwards the same local positions would be read against
    // new reference points and give different anchored positions.
    CollectPlacements(placements);
    change();
    for (const Placement& placement : placements) {
        placement.rect->SetAnchoredPosition(placement.anchoredPosition);
    }
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    Reshape([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    Reshape([&] { anchorMax_ = anchor; });
}

void RectTransform::SetPivot(const Vector2& pivot) {
    Reshape([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
    // Leaving early saves walking the whole subtree when the size delta stays the same.
    if (sizeDelta.Equals(sizeDelta_)) {
        return;
    }
    Reshape([&] { sizeDelta_ = sizeDelta; });
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& offset) {
    const Vector2 change = offset - OffsetMin();
    const Vector2 anchored = AnchoredPosition();
    SetSizeDelta(sizeDelta_ - change);
    // Moving the position by the change times (1 - pivot) keeps the upper-right corner still. With
    // pivot 0.5, size delta 100 and position 0, raising the offset from -50 to -30 gives size
    // delta 80 and position 10, so the upper offset stays 50.
    SetAnchoredPosition(anchored + Vector2::Scale(change, Vector2::one - pivot_));
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
    const Vector2 change = offset - OffsetMax();
    const Vector2 anchored = AnchoredPosition();
    SetSizeDelta(sizeDelta_ + change);
    // The mirror case: the position follows by the pivot's share, which keeps the lower-left
    // corner still.
    SetAnchoredPosition(anchored + Vector2::Scale(change, pivot_));
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect rect = GetRect();
    return {Vector3{rect.XMin(), rect.YMin(), 0.0f}, Vector3{rect.XMin(), rect.YMax(), 0.0f},
            Vector3{rect.XMax(), rect.YMax(), 0.0f}, Vector3{rect.XMax(), rect.YMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Transform& transform = GetTransform();
    for (Vector3& corner : corners) {
        corner = transform.TransformPoint(corner);
    }
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int index = axis == Axis::Horizontal ? 0 : 1;
    Vector2 sizeDelta = sizeDelta_;
    const Vector2 parentSize = ParentSize();
    // The span is what the anchors already provide, and the size delta makes up the rest. In a
    // parent 400 wide, anchors 0 and 0.5 span 200, so a size of 300 needs a delta of 100.
    const float span = index == 0 ? parentSize.x * (anchorMax_.x - anchorMin_.x)
                                  : parentSize.y * (anchorMax_.y - anchorMin_.y);
    (index == 0 ? sizeDelta.x : sizeDelta.y) = size - span;
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 anchorMin = anchorMin_;
    Vector2 anchorMax = anchorMax_;
    Vector2 sizeDelta = sizeDelta_;
    Vector2 anchored = AnchoredPosition();
    // These references point into the local copies, so the other axis keeps its values and the
    // members stay untouched until Reshape.
    float& axisMin = horizontal ? anchorMin.x : anchorMin.y;
    float& axisMax = horizontal ? anchorMax.x : anchorMax.y;
    axisMin = anchor;
    axisMax = anchor;
    (horizontal ? sizeDelta.x : sizeDelta.y) = size;
    const float pivot = horizontal ? pivot_.x : pivot_.y;
    // The position is measured from the chosen edge to the pivot, and is negative from the right
    // or top. With inset 10, size 100 and pivot 0.5 it is 60 from the left edge or -60 from the
    // right.
    const float position = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    (horizontal ? anchored.x : anchored.y) = position;
    // Setting all three together walks the descendants once. Reshape restores the old anchored
    // position, so the new one has to be written after it.
    Reshape([&] {
        anchorMin_ = anchorMin;
        anchorMax_ = anchorMax;
        sizeDelta_ = sizeDelta;
    });
    SetAnchoredPosition(anchored);
}

}  // namespace engine
