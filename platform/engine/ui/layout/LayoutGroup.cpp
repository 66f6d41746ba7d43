/*
 * Measures and places the children of row, column and grid groups. Sizes reports what a group
 * needs on an axis, and for nested groups it recurses through LayoutElement::SizesOf, so needs are
 * gathered from the inside out. Arrange then divides the group's current size and writes the
 * result to the children through SetChildAlongAxis. Positions are distances from the left or top
 * edge until that last step, and axis 0 is horizontal, 1 vertical.
 */
#include "platform/engine/ui/layout/LayoutGroup.h"

#include <cmath>

#include "platform/engine/app/RunRegistry.h"
#include "platform/engine/ui/AxisOf.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

std::vector<LayoutGroup*> LayoutGroup::Enabled() {
    return RunRegistry<LayoutGroup>::All();
}

void LayoutGroup::OnEnable() {
    // Registered under the base type, so rows, columns and grids share one list.
    RunRegistry<LayoutGroup>::Add(*this);
}

void LayoutGroup::OnDisable() {
    RunRegistry<LayoutGroup>::Remove(*this);
}

// Keeps the child order, which is the order of placement. Children without a RectTransform are
// passed over.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        auto* rect = object.Child(i).GetComponent<RectTransform>();
        if (rect != nullptr && LayoutElement::TakesPart(*rect)) {
            children.push_back(rect);
        }
    }
    return children;
}

Vector2 LayoutGroup::Size() const {
    const auto* rect = GetComponent<RectTransform>();
    return rect != nullptr ? rect->Size() : Vector2::zero;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const auto index = static_cast<int>(childAlignment_);
    // Relies on TextAnchor listing three rows of three. MiddleRight is 5: 5 % 3 = 2 gives 1
    // across, and 5 / 3 = 1 gives 0.5 down. Reordering the enum would break this.
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const float padded = required + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    // A width of 200 with 10 of padding on both sides and 100 of content leaves 80; centred, the
    // content starts at 10 + 40 = 50. Content that is too long makes the surplus negative, so a
    // centred group overflows on both sides.
    const float surplus = AlongAxis(Size(), axis) - padded;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position,
                                    std::optional<float> size) {
    const float length = size.value_or(AlongAxis(child.Size(), axis));
    child.SetAnchorMin(Vector2::up);
    child.SetAnchorMax(Vector2::up);
    Vector2 sizeDelta = child.SizeDelta();
    AlongAxis(sizeDelta, axis) = length;
    child.SetSizeDelta(sizeDelta);
    Vector2 anchored = child.AnchoredPosition();
    // Turns an edge distance into a pivot position. Vertical positions are negative going down
    // from the top anchor, and the pivot is measured from the bottom, hence 1 - y. At position 10
    // with length 40 and a centred pivot, x becomes 30 and y becomes -30.
    AlongAxis(anchored, axis) =
        axis == 0 ? position + length * child.Pivot().x : -position - length * (1.0f - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    const bool controls = axis == 0 ? childControlWidth : childControlHeight;
    const bool expands = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes sizes;
    if (controls) {
        sizes = LayoutElement::SizesOf(child, axis);
    } else {
        // A child whose size is not controlled reports its current size as both minimum and
        // preferred, so short space does not shrink it.
        sizes.min = sizes.preferred = AlongAxis(child.Size(), axis);
    }
    if (expands) {
        // Force-expand raises the share to at least 1 and keeps a larger one.
        sizes.flexible = Mathf::Max(sizes.flexible, 1.0f);
    }
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Sizes(int axis) const {
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    // True when the axis runs across the stacking direction: the width of a column or the height
    // of a row. There the largest child decides; along the stack the children add up.
    const bool across = vertical_ != (axis == 1);
    LayoutSizes total{padding, padding, 0.0f};
    const std::vector<RectTransform*> children = LayoutChildren();
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        if (across) {
            total.min = Mathf::Max(total.min, sizes.min + padding);
            total.preferred = Mathf::Max(total.preferred, sizes.preferred + padding);
            total.flexible = Mathf::Max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + spacing_;
            total.preferred += sizes.preferred + spacing_;
            total.flexible += sizes.flexible;
        }
    }
    // The loop adds a gap after each child, so the last one is taken off. Children of 50 and 70
    // with spacing 10 and padding 20 need 20 + 60 + 80 - 10 = 150.
    if (!across && !children.empty()) {
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = Mathf::Max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    // Widths go first because the height of a nested grid can depend on the width it has just been
    // given.
    ArrangeAlong(0);
    ArrangeAlong(1);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(int axis) {
    const float size = AlongAxis(Size(), axis);
    const bool controls = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const std::vector<RectTransform*> children = LayoutChildren();
    const auto place = [&](RectTransform& child, float position, float length) {
        if (controls) {
            SetChildAlongAxis(child, axis, position, length);
        } else {
            // The child keeps its size and is aligned inside its slot: 60 in a slot of 100,
            // centred, moves in by 20.
            SetChildAlongAxis(child, axis, position + (length - AlongAxis(child.Size(), axis)) * alignment,
                              std::nullopt);
        }
    };
    if (vertical_ != (axis == 1)) {
        const float inner = size - (axis == 0 ? Padding().Horizontal() : Padding().Vertical());
        for (RectTransform* child : children) {
            const LayoutSizes sizes = ChildSizes(*child, axis);
            // Across the stack, each child is fitted on its own. With 180 inside the padding and a
            // preferred 120, a child with no flexible share gets 120 and a flexible one 180.
            const float length =
                Mathf::Clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            place(*child, StartOffset(axis, length), length);
        }
        return;
    }
    const LayoutSizes total = Sizes(axis);
    float position = axis == 0 ? Padding().left : Padding().top;
    float flexibleShare = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible == 0.0f) {
            // Nobody takes up the surplus, so the children move as a block. The padding is
            // subtracted because StartOffset adds it again.
            position = StartOffset(
                axis, total.preferred - (axis == 0 ? Padding().Horizontal() : Padding().Vertical()));
        } else {
            // A surplus of 150 over shares of 1 and 2 gives 50 per unit, so the children grow by
            // 50 and 100.
            flexibleShare = surplus / total.flexible;
        }
    }
    // How far the children get from minimum to preferred size. A size of 120 between totals of 100
    // and 200 gives 0.2, so a child of 40 to 90 gets 50. Below the total minimum it stays 0 and
    // the children overflow. Equal totals are kept apart to avoid dividing by zero.
    const float minToPreferred = total.min != total.preferred
                                     ? Mathf::Clamp01((size - total.min) / (total.preferred - total.min))
                                     : 0.0f;
    for (RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        const float length =
            Mathf::Lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleShare;
        place(*child, position, length);
        position += length + spacing_;
    }
}

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const float step = AlongAxis(cellSize_, axis) + AlongAxis(spacing_, axis);
    // Cells and spacing that add up to nothing, or less, would make the division below
    // meaningless.
    if (step <= 0.0f) {
        return 1;
    }
    // One spacing is added because the last cell has no gap after it: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell that
    // fits exactly.
    return Mathf::Max(
        1,
        Mathf::FloorToInt((AlongAxis(Size(), axis) - padding + AlongAxis(spacing_, axis) + 0.001f) / step));
}

LayoutSizes GridLayoutGroup::Sizes(int axis) const {
    const int count = static_cast<int>(LayoutChildren().size());
    // Lines needed for the children at a given number per line, rounded up: 7 at 3 per line need
    // 3. The small subtraction keeps an exact 6 / 3 from becoming 3.
    const auto perOther = [&](int across) {
        return count == 0 ? 0
                          : Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(across) - 0.001f);
    };
    int minCells = 1;
    int preferredCells = 1;
    const bool fixedHere = (axis == 0 && constraint == Constraint::FixedColumnCount) ||
                           (axis == 1 && constraint == Constraint::FixedRowCount);
    const bool fixedOther = (axis == 0 && constraint == Constraint::FixedRowCount) ||
                            (axis == 1 && constraint == Constraint::FixedColumnCount);
    if (fixedHere) {
        minCells = preferredCells = Mathf::Max(1, constraintCount);
    } else if (fixedOther) {
        minCells = preferredCells = perOther(Mathf::Max(1, constraintCount));
    } else if (axis == 0) {
        // Prefers a roughly square grid, 4 columns for 10 children, while the minimum stays at one
        // column.
        preferredCells = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
    } else {
        // Reads the group's current width, so the width must be settled before the height is asked
        // for.
        minCells = preferredCells = perOther(CellsThatFit(0));
    }
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const float cell = AlongAxis(cellSize_, axis);
    const float gap = AlongAxis(spacing_, axis);
    const auto length = [&](int cells) { return padding + (cell + gap) * static_cast<float>(cells) - gap; };
    return {length(minCells), length(preferredCells), 0.0f};
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    int columns = CellsThatFit(0);
    int rows = CellsThatFit(1);
    if (constraint == Constraint::FixedColumnCount) {
        columns = Mathf::Max(1, constraintCount);
        rows = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(columns) - 0.001f);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = Mathf::Max(1, constraintCount);
        columns = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(rows) - 0.001f);
    }
    const bool byRows = startAxis == Axis::Horizontal;
    const int perLine = Mathf::Max(1, byRows ? columns : rows);
    const int lines = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(perLine));
    // Counts the cells in use, not those that would fit, so alignment works on the real block: 2
    // children where 5 columns fit take up 2 columns.
    const int usedColumns = byRows ? Mathf::Clamp(columns, 1, count) : Mathf::Clamp(columns, 1, lines);
    const int usedRows = byRows ? Mathf::Clamp(rows, 1, lines) : Mathf::Clamp(rows, 1, count);
    const Vector2 required{
        static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x,
        static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 per line, child 5 lands in column 2 of row 1 when filling by rows, and in column
        // 1 of row 2 when filling by columns.
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        if (fromRight) {
            // Mirrored within the used columns, so a partly filled last row stays against the
            // starting side.
            column = usedColumns - 1 - column;
        }
        if (fromBottom) {
            row = usedRows - 1 - row;
        }
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        // The cell size replaces the child's own size on both axes.
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(column),
                          cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(row),
                          cellSize_.y);
    }
}

}  // namespace engine
