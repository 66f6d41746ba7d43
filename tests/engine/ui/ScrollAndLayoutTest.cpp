/*
 * Drives a scroll view with simulated drags and wheel input, and lays out children with row,
 * column, grid and fitter components, comparing the results with worked-out positions. The
 * scrolling tests share ScrollScene: they feed input through the harness, step frames so the
 * engine acts on it, then read the content's offset with Y(). The layout tests build panels of
 * boxes, let a frame or a forced rebuild place them, and compare what ChildCentres returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/ui/Masks.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/engine/ui/controls/ScrollRect.h"
#include "platform/engine/ui/controls/Scrollbar.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/LayoutGroup.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "tests/engine/ui/UiEventScene.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A vertical list: a 400 by 400 view over content 400 by 1200 hanging from the view's top.
struct ScrollScene : UiEventScene {
    // The content's anchors go to the view's top edge and its pivot to its own top edge, so an
    // anchored position of zero means the list is at its start. The anchors also span the view
    // from side to side, which is why a width delta of 0 gives the full 400. These settings come
    // after Box because they replace the centred placement it was given.
    ScrollScene() {
        engine::Image& view = Picture("Scroll View", {540.0f, 960.0f}, {400.0f, 400.0f});
        view.GetGameObject().AddComponent<engine::RectMask2D>();
        scroll = &view.GetGameObject().AddComponent<engine::ScrollRect>();
        content = &Box(view.GetGameObject(), "Content", {540.0f, 960.0f}, {400.0f, 1200.0f});
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, 1200.0f});
        content->SetAnchoredPosition(Vector2::zero);
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }

    // How far the content has moved up from the start of the list: 0 at the top, 1200 - 400 = 800
    // at the bottom.
    [[nodiscard]] float Y() const { return content->AnchoredPosition().y; }

    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST(ScrollRect, ClampedContentNeverLeavesTheViewWhetherDraggedOrScrolled) {
    ScrollScene scene;
    scene.scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    scene.scroll->SetInertia(false);

    scene.Drag({540.0f, 900.0f}, {540.0f, 1200.0f});  // up by 300: the content follows
    EXPECT_FLOAT_EQ(scene.Y(), 300.0f);
    // The normalized position runs from 1 at the top to 0 at the bottom, so 300 of 800 gives 1 -
    // 300 / 800 = 0.625.
    EXPECT_NEAR(scene.scroll->VerticalNormalizedPosition(), 0.625f, 1e-4f);
    scene.Drag({540.0f, 800.0f}, {540.0f, 1400.0f});  // 600 more would pass the bottom edge
    EXPECT_FLOAT_EQ(scene.Y(), 800.0f);
    EXPECT_FLOAT_EQ(scene.scroll->VerticalNormalizedPosition(), 0.0f);
    scene.Drag({540.0f, 1100.0f}, {540.0f, 100.0f});  // down past the top
    EXPECT_FLOAT_EQ(scene.Y(), 0.0f);
    EXPECT_FLOAT_EQ(scene.scroll->VerticalNormalizedPosition(), 1.0f);

    // The last drag ended at y 100, below the view's lower edge at 760, so the pointer is put back
    // over the view before the frame that handles the wheel.
    scene.harness.Engine().GetInput().FeedScroll({0.0f, -3.0f});  // toward the user: down the list
    scene.harness.PointerMove({540.0f, 960.0f});
    scene.harness.StepFrames(1);
    EXPECT_FLOAT_EQ(scene.Y(), 3.0f * scene.scroll->ScrollSensitivity());
    scene.harness.Engine().GetInput().FeedScroll({0.0f, -100.0f});
    scene.harness.StepFrames(1);
    // The wheel is held to the same limit as a drag, so the offset stops at 800.
    EXPECT_FLOAT_EQ(scene.Y(), 800.0f);
    // Setting the position works the other way round: (1 - 0.5) * 800 = 400.
    scene.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scene.Y(), 400.0f);
}

TEST(ScrollRect, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
    ScrollScene scene;
    // The drag is spelled out step by step because the stretch has to be measured while the
    // pointer is still down. The press gets a frame of its own so that the move is taken as a drag
    // from y 1000.
    scene.harness.PointerDown({540.0f, 1000.0f});
    scene.harness.StepFrames(1);
    scene.harness.PointerMove({540.0f, 800.0f});
    scene.harness.StepFrames(1);
    // Pulled 200 past the top, it follows by less.
    EXPECT_LT(scene.Y(), 0.0f);
    EXPECT_GT(scene.Y(), -200.0f);
    scene.harness.PointerUp({540.0f, 800.0f});
    scene.harness.StepSeconds(1.0);
    EXPECT_NEAR(scene.Y(), 0.0f, 0.5f);
    // The spring has to come to a full stop: the velocity is compared exactly, while the position
    // may be half a unit off.
    EXPECT_EQ(scene.scroll->Velocity(), Vector2::zero);
}

// Movement type and inertia keep their defaults here. The drag covers 200 of the 800 units, so at
// release the content is still far from the bottom edge and the loss of speed is not caused by
// reaching it.
TEST(ScrollRect, LetGoWhileMovingItGlidesAndSlowsDown) {
    ScrollScene scene;
    scene.Drag({540.0f, 800.0f}, {540.0f, 1000.0f}, 4);
    const float released = scene.Y();
    const float speed = scene.scroll->Velocity().y;
    EXPECT_GT(speed, 0.0f);
    scene.harness.StepFrames(6);
    EXPECT_GT(scene.Y(), released);
    EXPECT_LT(scene.scroll->Velocity().y, speed);
    scene.harness.StepSeconds(5.0);
    // Exactly zero, so the glide must end and not just fade towards nothing.
    EXPECT_EQ(scene.scroll->Velocity().y, 0.0f);
    EXPECT_LE(scene.Y(), 800.0f + 0.5f);  // sprung back inside the bottom edge
}

TEST(ScrollRect, TakesTheDragFromAButtonInsideItAndMovesItsScrollbar) {
    ScrollScene scene;
    scene.scroll->SetInertia(false);
    // With a size delta of zero the handle's rectangle comes from its anchors alone, and those are
    // what the scrollbar moves.
    RectTransform& handle =
        UiEventScene::Box(scene.Box("Bar", {800.0f, 960.0f}, {20.0f, 400.0f}).GetGameObject(), "Handle",
                          {800.0f, 960.0f}, {0.0f, 0.0f});
    auto& bar = handle.ParentRect()->GetGameObject().AddComponent<engine::Scrollbar>();
    bar.SetHandleRect(&handle);
    bar.SetDirection(engine::TrackDirection::BottomToTop);
    scene.scroll->SetVerticalScrollbar(&bar);
    // The row spans y 950 to 1050, so the press at y 1000 lands on the button and not on bare
    // content.
    engine::Image& row =
        UiEventScene::Box(scene.content->GetGameObject(), "Row", {540.0f, 1000.0f}, {400.0f, 100.0f})
            .GetGameObject()
            .AddComponent<engine::Image>();
    int clicks = 0;
    row.GetGameObject().AddComponent<engine::Button>().OnClick().AddListener([&clicks] { ++clicks; });

    // The press turns into a drag of the list, so the button must not count a click when the
    // pointer is released.
    scene.Drag({540.0f, 1000.0f}, {540.0f, 1400.0f});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(scene.Y(), 400.0f);
    // The bar's size is the visible share of the content, 400 / 1200, and its value is the
    // normalized position, 1 - 400 / 800 = 0.5.
    EXPECT_NEAR(bar.Size(), 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-4f);
    // The handle starts at value * (1 - size) = 0.5 * 2 / 3 = 1 / 3 of the track.
    EXPECT_NEAR(handle.AnchorMin().y, 1.0f / 3.0f, 1e-4f);

    // The link works in both directions: value 0 on the bar sends the list to its bottom.
    bar.SetValue(0.0f);
    EXPECT_FLOAT_EQ(scene.Y(), 800.0f);
    // At value 0 the handle starts at the bottom of the track, so its upper anchor equals the
    // size.
    bar.SetSize(0.5f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().y, 0.5f);
}

// Averages two opposite corners of each child's world rectangle, which gives the centre whatever
// the child's pivot is. Inactive children are included, and each child must have a RectTransform
// because the pointer is dereferenced directly.
std::vector<Vector2> ChildCentres(const RectTransform& parent) {
    std::vector<Vector2> centres;
    for (std::size_t i = 0; i < parent.GetGameObject().ChildCount(); ++i) {
        const auto corners = parent.GetGameObject().Child(i).GetComponent<RectTransform>()->GetWorldCorners();
        centres.push_back(
            Vector2{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    }
    return centres;
}

TEST(LayoutGroups, PlaceChildrenByPaddingSpacingCellsAndAlignment) {
    UiEventScene scene;
    // A 600 by 400 panel whose upper left corner is at (240, 1160).
    const auto panel = [&](const std::string& name, int children,
                           const Vector2& childSize) -> RectTransform& {
        RectTransform& rect = scene.Box(name, {540.0f, 960.0f}, {600.0f, 400.0f});
        for (int i = 0; i < children; ++i) {
            UiEventScene::Box(rect.GetGameObject(), "Child", {0.0f, 0.0f}, childSize);
        }
        return rect;
    };

    RectTransform& row = panel("Row", 3, {100.0f, 50.0f});
    auto& horizontal = row.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // The first value is the left padding and the third the top. The first centre is therefore x =
    // 240 + 10 + 50 = 300 and y = 1160 - 20 - 25 = 1115, and the next ones follow every 100 + 5
    // units.
    horizontal.SetPadding({10.0f, 0.0f, 20.0f, 0.0f});
    horizontal.SetSpacing(5.0f);
    // With control and expansion off, the children keep their 100 by 50 and the spare room is not
    // shared out.
    horizontal.childControlWidth = horizontal.childControlHeight = false;
    horizontal.childForceExpandWidth = horizontal.childForceExpandHeight = false;

    RectTransform& column = panel("Column", 2, {100.0f, 50.0f});
    auto& vertical = column.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    // The panel's lower right corner is (840, 760). The last child's centre is at (790, 785), and
    // the first is 50 + 10 higher.
    vertical.SetChildAlignment(engine::TextAnchor::LowerRight);
    vertical.SetSpacing(10.0f);
    vertical.childControlWidth = vertical.childControlHeight = false;
    vertical.childForceExpandWidth = vertical.childForceExpandHeight = false;

    RectTransform& filled = panel("Filled", 2, {100.0f, 50.0f});
    // The control and expand flags keep their defaults, so each child gets (600 - 20) / 2 = 290 of
    // the width.
    filled.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>().SetSpacing(20.0f);

    RectTransform& grid = panel("Grid", 5, {10.0f, 10.0f});
    auto& cells = grid.GetGameObject().AddComponent<engine::GridLayoutGroup>();
    cells.SetCellSize({100.0f, 80.0f});
    cells.SetSpacing({10.0f, 20.0f});
    cells.SetPadding({30.0f, 0.0f, 10.0f, 0.0f});
    // Without a fixed count, five columns would fit in the 570 units beside the padding and there
    // would be no second row to check.
    cells.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    cells.constraintCount = 3;
    // A hidden child takes no cell.
    UiEventScene::Box(grid.GetGameObject(), "Hidden", {0.0f, 0.0f}, {10.0f, 10.0f})
        .GetGameObject()
        .SetActive(false);

    scene.harness.StepFrames(1);
    EXPECT_THAT(ChildCentres(row), ::testing::ElementsAre(Vector2{300.0f, 1115.0f}, Vector2{405.0f, 1115.0f},
                                                          Vector2{510.0f, 1115.0f}));
    EXPECT_THAT(ChildCentres(column),
                ::testing::ElementsAre(Vector2{790.0f, 845.0f}, Vector2{790.0f, 785.0f}));
    // Controlled and expanded: each takes half of what the spacing leaves, all the height.
    EXPECT_THAT(ChildCentres(filled),
                ::testing::ElementsAre(Vector2{385.0f, 960.0f}, Vector2{695.0f, 960.0f}));
    EXPECT_EQ(filled.GetGameObject().Child(0).GetComponent<RectTransform>()->Size(),
              (Vector2{290.0f, 400.0f}));
    // ChildCentres also returns the hidden box, which was added last, so only the first five
    // centres are compared.
    const std::vector<Vector2> gridCentres = ChildCentres(grid);
    EXPECT_THAT(
        std::vector<Vector2>(gridCentres.begin(), gridCentres.begin() + 5),
        ::testing::ElementsAre(Vector2{320.0f, 1110.0f}, Vector2{430.0f, 1110.0f}, Vector2{540.0f, 1110.0f},
                               Vector2{320.0f, 1010.0f}, Vector2{430.0f, 1010.0f}));
}

TEST(LayoutGroups, AFitterSizesScrollContentToItsGridBeforeTheGridPlacesItsCells) {
    UiEventScene scene;
    RectTransform& content = scene.Box("Content", {540.0f, 960.0f}, {330.0f, 10.0f});
    // The pivot moves to the top edge while the anchored position stays, so the top edge now lies
    // at y 960 and the content grows downward from there.
    content.SetPivot({0.5f, 1.0f});
    auto& grid = content.GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({100.0f, 100.0f});
    grid.SetSpacing({10.0f, 10.0f});
    auto& fitter = content.GetGameObject().AddComponent<engine::ContentSizeFitter>();
    // Only the height is fitted. The width stays 330 and decides the column count: three cells and
    // two gaps take 320.
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 14; ++i) {
        UiEventScene::Box(content.GetGameObject(), "Slot", {0.0f, 0.0f}, {1.0f, 1.0f});
    }

    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // Three to a row over 330 units: five rows, the last cell in the middle column.
    EXPECT_FLOAT_EQ(content.Size().y, 5.0f * 110.0f - 10.0f);
    // The fourteenth cell is in row five, column two: x = 375 + 110 + 50 = 535.
    const auto last = ChildCentres(content).back();
    EXPECT_EQ(last, (Vector2{535.0f, 960.0f - 4.0f * 110.0f - 50.0f}));
}

}  // namespace
