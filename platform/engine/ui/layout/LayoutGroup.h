#pragma once

#include <optional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/ui/layout/LayoutElement.h"

namespace engine {

class RectTransform;

// Where content sits in the space it is given.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    [[nodiscard]] float Horizontal() const noexcept { return left + right; }
    [[nodiscard]] float Vertical() const noexcept { return top + bottom; }
};

// Places the active children of its object (those a layout element does not keep out) inside its
// rectangle less the padding, aligned by the child alignment. Children are pinned to the upper left
// corner as they are placed. The engine lays out every group before it draws (see LayoutRebuilder).
class LayoutGroup : public Behaviour {
public:
    [[nodiscard]] const RectOffset& Padding() const noexcept { return padding_; }
    void SetPadding(const RectOffset& padding) noexcept { padding_ = padding; }
    [[nodiscard]] TextAnchor ChildAlignment() const noexcept { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) noexcept { childAlignment_ = alignment; }

    // What the group needs along an axis for its children.
    [[nodiscard]] virtual LayoutSizes Sizes(int axis) const = 0;
    // Places (and, where it controls them, sizes) the children.
    virtual void Arrange() = 0;

    [[nodiscard]] static std::vector<LayoutGroup*> Enabled();

protected:
    LayoutGroup() = default;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] std::vector<RectTransform*> LayoutChildren() const;
    [[nodiscard]] Vector2 Size() const;
    // The alignment's share along an axis: 0 at the left (top), 1 at the right (bottom).
    [[nodiscard]] float AlignmentOnAxis(int axis) const;
    // Where content `required` long (padding not included) starts along an axis.
    [[nodiscard]] float StartOffset(int axis, float required) const;
    // Puts the child `position` from the group's left (top) edge along the axis, `size` long when given.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

// Children in a row (horizontal) or a column (vertical), `Spacing` apart. A group that controls its
// children's size on an axis gives each its preferred size, shrunk toward its minimum when space is short
// and grown by its flexible share when space is left; force-expand gives every child a flexible share.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float Spacing() const noexcept { return spacing_; }
    void SetSpacing(float spacing) noexcept { spacing_ = spacing; }
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    [[nodiscard]] LayoutSizes Sizes(int axis) const override;
    void Arrange() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    [[nodiscard]] LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    void ArrangeAlong(int axis);

    float spacing_ = 0.0f;
    bool vertical_;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in cells of one size, filled row by row (or column by column) from a start corner, as many
// per row as fit (or a fixed number of columns or rows).
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    [[nodiscard]] const Vector2& CellSize() const noexcept { return cellSize_; }
    void SetCellSize(const Vector2& size) noexcept { cellSize_ = size; }
    [[nodiscard]] const Vector2& Spacing() const noexcept { return spacing_; }
    void SetSpacing(const Vector2& spacing) noexcept { spacing_ = spacing; }
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    [[nodiscard]] LayoutSizes Sizes(int axis) const override;
    void Arrange() override;

private:
    // Cells that fit along an axis of the group's current size.
    [[nodiscard]] int CellsThatFit(int axis) const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
};

}  // namespace engine
