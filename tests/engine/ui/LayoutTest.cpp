/*
 * Checks where rectangles land on the screen, how the canvas scale is chosen, and how cameras and
 * rectangles convert between screen, world and local points. Most tests share a fixture whose
 * canvas is 1080 by 1920 units shown on 540 by 960 pixels, so positions are set in units and
 * compared in pixels at half the value. The remaining tests start their own harness because they
 * need a world-space canvas, cameras, a scaler alone or a scene built by a callback. Layout is
 * read straight after each change without stepping a frame, except where a scene has to load.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Screen.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Canvas;
using engine::CanvasScaler;
using engine::GameObject;
using engine::RectTransform;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;

// A phone-shaped window at half the reference size: one UI unit is half a pixel.
class LayoutTest : public ::testing::Test {
protected:
    // Both sides are half of the reference size, so the scale is 0.5 whether width or height is
    // matched.
    LayoutTest() {
        Screen::SetResolution(540, 960);
        canvasObject.AddComponent<Canvas>();
        canvasObject.AddComponent<CanvasScaler>();
    }

    // Anchors, pivot and size are left at their defaults: anchors and pivot at the centre, and 100
    // by 100 units. Several tests rely on these without setting them.
    RectTransform& AddRect(const std::string& name, RectTransform& parent) {
        return GameObject::Create(name, &parent.GetTransform()).AddComponent<RectTransform>();
    }

    // Adding a Canvas also gives its object a RectTransform, which is why this can be dereferenced
    // without the fixture adding one.
    RectTransform& CanvasRect() const { return *canvasObject.GetComponent<RectTransform>(); }

    static void ExpectScreenBox(const RectTransform& rect, Vector2 lowerLeft, Vector2 upperRight,
                                const std::string& label) {
        // Corner 0 is the lower left and corner 2 the upper right. On this canvas world positions
        // are screen pixels, so dropping z is all the conversion needed.
        const auto corners = rect.GetWorldCorners();
        EXPECT_EQ(static_cast<Vector2>(corners[0]), lowerLeft) << label << " lower left";
        EXPECT_EQ(static_cast<Vector2>(corners[2]), upperRight) << label << " upper right";
    }

    // Declared before the canvas object because members are initialised in declaration order, and
    // GameObject::Create has to run with the engine already set up.
    EngineHarness harness;
    GameObject& canvasObject = GameObject::Create("Canvas");
};

TEST_F(LayoutTest, TheCanvasCoversTheScreenInReferenceUnits) {
    EXPECT_FLOAT_EQ(canvasObject.GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    EXPECT_EQ(CanvasRect().Size(), (Vector2{1080.0f, 1920.0f}));
    ExpectScreenBox(CanvasRect(), {0.0f, 0.0f}, {540.0f, 960.0f}, "canvas");
}

TEST_F(LayoutTest, AnchorsAndPivotsPlaceRectanglesOnTheScreen) {
    struct Case {
        std::string name;
        // Anchors are fractions of the parent and the pivot is a fraction of the rectangle. Size
        // delta and anchored position are in canvas units, twice the pixel values expected below.
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vector2 lowerLeft, upperRight;  // screen pixels
    };
    // Take "pinned top left": the anchor is at (0, 1920) units and the offset moves the pivot to
    // (20, 1880). The pivot is the top left corner, so the rectangle spans x 20 to 220 and y 1780
    // to 1880, or 10 to 110 and 890 to 940 pixels. Where the anchors are apart, size delta is
    // added to the distance between them: 1080 - 40 gives a width of 1040.
    const Case cases[] = {
        {"pinned at the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {200, 100},
         {0, 0},
         {220, 455},
         {320, 505}},
        {"pinned top left", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {20, -40}, {10, 890}, {110, 940}},
        {"pinned by a corner pivot at the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {1, 0},
         {200, 100},
         {0, 0},
         {170, 480},
         {270, 530}},
        {"stretched over the whole canvas", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {540, 960}},
        {"stretched with a negative size delta",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-40, -60},
         {-10, -10},
         {5, 10},
         {525, 940}},
        {"stretched along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {-100, 300}, {0, 50}, {25, 25}, {515, 175}},
    };
    for (const Case& c : cases) {
        RectTransform& rect = AddRect(c.name, CanvasRect());
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchored);
        ExpectScreenBox(rect, c.lowerLeft, c.upperRight, c.name);
        // Reading the position back shows that it stays in anchor terms and is not replaced by the
        // resolved place.
        EXPECT_EQ(rect.AnchoredPosition(), c.anchored) << c.name;
    }
}

TEST_F(LayoutTest, NestedAndScaledRectanglesFollowTheirParents) {
    RectTransform& panel = AddRect("Panel", CanvasRect());
    // 400 units are 200 pixels around the centre (270, 480), so the panel covers x 170 to 370 and
    // y 380 to 580. The boxes of its children follow from that.
    panel.SetSizeDelta({400, 400});
    RectTransform& corner = AddRect("Corner", panel);
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition(Vector2::zero);
    ExpectScreenBox(corner, {320, 530}, {370, 580}, "pinned in the panel's top right");

    RectTransform& filler = AddRect("Filler", panel);
    filler.SetAnchorMin(Vector2::zero);
    filler.SetAnchorMax(Vector2::one);
    // The size is 400 - 20 = 380 units, a margin of 10 units or 5 pixels on each side.
    filler.SetSizeDelta({-20, -20});
    filler.SetAnchoredPosition(Vector2::zero);
    ExpectScreenBox(filler, {175, 385}, {365, 575}, "stretched inside the panel");

    // The panel shrinks around its centred pivot to x 220 to 320 and y 430 to 530. The corner's
    // own size halves too, from 50 to 25 pixels.
    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    ExpectScreenBox(corner, {295, 505}, {320, 530}, "in a panel scaled by half");

    // Resizing the parent keeps each child's anchored position and stretches the stretched one.
    panel.GetTransform().SetLocalScale(Vector3::one);
    // The panel's right edge moves from 370 to 420 pixels and the corner goes with it at the same
    // size. The filler grows to 600 - 20 = 580 units, or 290 pixels.
    panel.SetSizeDelta({600, 400});
    ExpectScreenBox(corner, {370, 530}, {420, 580}, "after the panel widened");
    ExpectScreenBox(filler, {125, 385}, {415, 575}, "stretched after the panel widened");
}

TEST_F(LayoutTest, TheAnchoredPositionIsTheTransformsPlace) {
    RectTransform& rect = AddRect("Badge", CanvasRect());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetAnchoredPosition({100, 200});
    // The lower-left anchor is the canvas's lower-left corner, 540 and 960 units from its centre.
    EXPECT_EQ(rect.GetTransform().LocalPosition(), (Vector3{-440, -760, 0}));

    // Writing the transform moves the rectangle in the other direction as well: the canvas's
    // centre is (540, 960) from the lower-left anchor, and z passes through unchanged.
    rect.GetTransform().SetLocalPosition({0, 0, 5});
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{540, 960}));
    EXPECT_EQ(rect.AnchoredPosition3D(), (Vector3{540, 960, 5}));

    // Moving the world position moves the layout by screen pixels (two units per pixel here).
    rect.GetTransform().SetPosition({10, 20, 0});
    // World (10, 20) is that many pixels from the canvas's lower-left corner, where the anchor is.
    // Dividing by the scale of 0.5 gives (20, 40).
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{20, 40}));
}

TEST_F(LayoutTest, ChangingThePivotOrAnchorsKeepsTheAnchoredPosition) {
    RectTransform& rect = AddRect("Card", CanvasRect());
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition({50, 0});
    // The anchored position stays and the rectangle moves instead. The pivot point remains at
    // (590, 960) units, or (295, 480) pixels, and is now the lower left corner rather than the
    // middle.
    rect.SetPivot({0, 0});
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{50, 0}));
    ExpectScreenBox(rect, {295, 480}, {395, 530}, "pivot at the lower left");

    // The same (50, 0) now counts from the canvas's corner, so the card jumps to x 25 instead of
    // keeping its place.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{50, 0}));
    ExpectScreenBox(rect, {25, 0}, {125, 50}, "anchored at the lower left");
}

TEST_F(LayoutTest, OffsetsAndEdgeInsetsResizeWithinTheAnchors) {
    RectTransform& rect = AddRect("Bar", CanvasRect());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // Offsets run from each anchor to the matching corner, so insets at the upper right are
    // negative: 1080 - 30 = 1050 units is 525 pixels.
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    EXPECT_EQ(rect.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rect.OffsetMax(), (Vector2{-30, -40}));
    ExpectScreenBox(rect, {5, 10}, {525, 940}, "inset by offsets");

    // The anchors are still a full canvas width apart, so reaching a width of 100 takes a size
    // delta of 100 - 1080 = -980.
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rect.Size().x, 100);

    // Each call fixes one axis and overrides the stretching there. From the top, 1920 - 10 = 1910
    // down to 1710 units is 955 to 855 pixels. From the left, 20 to 320 units is 10 to 160 pixels.
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 200);
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 300);
    ExpectScreenBox(rect, {10, 855}, {160, 955}, "pinned to the top left edges");
}

TEST_F(LayoutTest, ANewScreenSizeLaysTheCanvasOutAgain) {
    RectTransform& rect = AddRect("Pinned", CanvasRect());
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({100, 100});
    rect.SetAnchoredPosition({-10, -10});

    // The scale goes from 0.5 to 1 while the rectangle's own values stay, so its top right corner
    // lands at (1080 - 10, 1920 - 10).
    Screen::SetResolution(1080, 1920);
    EXPECT_FLOAT_EQ(canvasObject.GetComponent<Canvas>()->ScaleFactor(), 1.0f);
    ExpectScreenBox(rect, {970, 1810}, {1070, 1910}, "at the reference size");
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{-10, -10}));
    EXPECT_EQ(Screen::SafeArea(), (engine::Rect{0, 0, 1080, 1920}));
}

TEST(CanvasScalerTest, TheScaleFollowsTheMatchMode) {
    EngineHarness harness;
    auto& scaler = GameObject::Create("Canvas").AddComponent<CanvasScaler>();
    struct Case {
        // Matters in the matching mode alone: 0 follows the width, 1 the height, and values
        // between blend the two.
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float width, height, scale;
    };
    using Mode = CanvasScaler::ScreenMatchMode;
    // A 1080 square has a width ratio of 1 and a height ratio of 1080 / 1920 = 0.5625. Halfway
    // gives 0.75, their geometric mean, where a plain average would give about 0.78. At 2160 by
    // 1920 the ratios are 2 and 1: Expand takes the smaller and Shrink the larger.
    const Case cases[] = {
        {Mode::MatchWidthOrHeight, 0.0f, 540, 960, 0.5f},
        {Mode::MatchWidthOrHeight, 0.0f, 1080, 1080, 1.0f},
        {Mode::MatchWidthOrHeight, 1.0f, 1080, 1080, 0.5625f},
        {Mode::MatchWidthOrHeight, 0.5f, 1080, 1080, 0.75f},
        {Mode::Expand, 0.0f, 2160, 1920, 1.0f},
        {Mode::Shrink, 0.0f, 2160, 1920, 2.0f},
    };
    for (const Case& c : cases) {
        scaler.SetScreenMatchMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFor(c.width, c.height), c.scale, 1e-5f) << c.width << "x" << c.height;
    }
    // In this mode the factor is returned as set, whatever the screen size passed in.
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(3.0f);
    EXPECT_FLOAT_EQ(scaler.ScaleFor(540, 960), 3.0f);
}

TEST_F(LayoutTest, ScreenPointsBecomeRectangleLocalPoints) {
    RectTransform& rect = AddRect("Target", CanvasRect());
    rect.SetSizeDelta({200, 100});
    // The null camera suits a canvas laid directly on the screen. The point is 10 pixels right of
    // and above the rectangle's centre, which is 20 units on each axis.
    const auto local =
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {280, 490}, nullptr);
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(*local, (Vector2{20, 20}));
    // The rectangle covers x 220 to 320 and y 455 to 505. The first point is one pixel inside its
    // lower left corner and the second one pixel past its left edge.
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {221, 456}, nullptr));
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {219, 480}, nullptr));
}

TEST(WorldCanvasTest, ScreenPointsReachARectangleSeenByAPerspectiveCamera) {
    EngineHarness harness;
    Screen::SetResolution(540, 960);
    auto& camera = GameObject::Create("Camera").AddComponent<engine::Camera>();
    camera.GetTransform().SetPosition({0, 0, -10});
    GameObject& board = GameObject::Create("Board");
    auto& canvas = board.AddComponent<Canvas>();
    // In world space the canvas does not follow the screen, so its position, size and scale are
    // set by hand below.
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    board.GetTransform().SetPosition(Vector3::zero);
    auto& rect = *board.GetComponent<RectTransform>();
    rect.SetSizeDelta({400, 400});
    // Shrinks 400 units to 4 world units, so the board's corner at (2, 2) stays within this
    // camera's view.
    board.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});

    // The screen's centre looks at the board's centre; a point up and right of it lands up and right.
    const auto centre =
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {270, 480}, &camera);
    // A miss returns no value, so this check has to pass before the result is read.
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre->y, 0.0f, 1e-3f);
    // Projecting the corner and then converting it back should return half the size, 200 units on
    // each axis. The tolerance allows for rounding in both steps.
    const Vector2 cornerOnScreen =
        engine::RectTransformUtility::WorldToScreenPoint(&camera, rect.GetWorldCorners()[2]);
    const auto corner =
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, cornerOnScreen, &camera);
    ASSERT_TRUE(corner.has_value());
    EXPECT_NEAR(corner->x, 200.0f, 1e-2f);
    EXPECT_NEAR(corner->y, 200.0f, 1e-2f);
    EXPECT_EQ(canvas.EventCamera(), nullptr) << "no camera is tagged main";
}

TEST(CameraTest, ScreenAndWorldPointsRoundTrip) {
    EngineHarness harness;
    Screen::SetResolution(540, 960);
    auto& camera = GameObject::Create("Camera").AddComponent<engine::Camera>();
    camera.GetTransform().SetPosition({1, 2, -10});
    // Both projections must satisfy the same round trip, and the camera's axis must meet the
    // screen's centre in each.
    for (const bool orthographic : {true, false}) {
        camera.SetOrthographic(orthographic);
        const Vector3 world{3, -1, 5};
        const Vector3 screen = camera.WorldToScreenPoint(world);
        // The z of a screen point is its distance in front of the camera, 5 - (-10) = 15.
        // ScreenToWorldPoint needs it to find the way back.
        EXPECT_FLOAT_EQ(screen.z, 15.0f);
        EXPECT_EQ(camera.ScreenToWorldPoint(screen), world) << orthographic;
        EXPECT_EQ(camera.WorldToScreenPoint({1, 2, 0}), (Vector3{270, 480, 10}))
            << "the axis meets the centre";
    }
    // Orthographic size 5: the view is 10 units high, so a unit is 96 pixels.
    camera.SetOrthographic(true);
    // One unit right of and above the axis adds 96 pixels to the centre (270, 480).
    EXPECT_EQ(camera.WorldToScreenPoint({2, 3, 0}), (Vector3{366, 576, 10}));
    // A 60 degree view: at distance 10 the half height is 10 tan 30 degrees.
    camera.SetOrthographic(false);
    const float halfHeight = 10.0f * std::tan(30.0f * engine::Mathf::Deg2Rad);
    // A point that far above the axis lies on the upper edge of the view, so it projects to the
    // screen's full height of 960.
    EXPECT_NEAR(camera.WorldToScreenPoint({1, 2 + halfHeight, 0}).y, 960.0f, 1e-3f);
}

TEST(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    EngineHarness harness;
    auto& first = GameObject::Create("A").AddComponent<engine::Camera>();
    auto& second = GameObject::Create("B").AddComponent<engine::Camera>();
    // Being enabled is not enough: without the tag there is no main camera.
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    // Tagged in reverse order on purpose, so the result shows that the time of tagging does not
    // decide.
    second.GetGameObject().SetTag("MainCamera");
    first.GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), &second);
    first.SetEnabled(true);
    // With its depth raised, the first camera comes after the second in the list, although it was
    // created earlier.
    first.SetDepth(5);
    const auto all = engine::Camera::AllCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &second);
    EXPECT_EQ(all[1], &first);
}

// A scene's builder places its rectangles before any Awake of the scene runs: the canvas's rectangle must
// be there to anchor them, or they land off their anchors once it appears.
TEST(SceneLayoutTest, ARectangleAnchoredInACornerWhileItsSceneIsBuiltSitsInThatCorner) {
    EngineHarness harness;
    Screen::SetResolution(540, 960);
    // This canvas has no scaler, so one unit is one pixel, unlike in the fixture.
    engine::SceneManager::RegisterScene("Corner", 0, [](engine::Scene) {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        auto& rect = canvas.CreateChild("Button").AddComponent<RectTransform>();
        rect.SetAnchorMin({1, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({200, 100});
        rect.SetAnchoredPosition({-110, -60});
    });
    engine::SceneManager::LoadScene("Corner");
    harness.StepFrames(1);

    // The builder's references end with its callback, so the button is looked up by name once the
    // scene has loaded.
    const GameObject* button = GameObject::Find("Button");
    ASSERT_NE(button, nullptr);
    const auto corners = button->GetComponent<RectTransform>()->GetWorldCorners();
    // The anchor is the screen's corner (540, 960), which puts the button's centre at (430, 900).
    // Half of 200 by 100 to each side gives these corners.
    EXPECT_EQ(static_cast<Vector2>(corners[0]), (Vector2{330, 850}));
    EXPECT_EQ(static_cast<Vector2>(corners[2]), (Vector2{530, 950}));
}

}  // namespace
