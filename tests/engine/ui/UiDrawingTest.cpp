/*
 * Checks what the UI sends to the renderer: the order, rectangles, colours, clips and texture
 * coordinates of the items in a frame's draw list. Each test builds pictures under the fixture's
 * canvas with AddImage, calls Frame to step the engine once, and compares the items it finds by
 * name or position. Expected positions are in screen pixels while sizes are given in canvas units,
 * so each number passes through the half scale around the screen centre at (270, 480). Some tests
 * also ask whether a picture accepts a screen point, since masks and groups affect hits too.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/DrawListBuilder.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Masks.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::DrawItem;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;

// Takes the smallest x and the smallest y separately, so the result is the corner of the bounding
// box and need not be a vertex. The item must have at least one vertex.
Vector2 LowerLeft(const DrawItem& item) {
    Vector2 low = item.vertices.front().position;
    for (const auto& vertex : item.vertices) {
        low = Vector2::Min(low, vertex.position);
    }
    return low;
}

Vector2 UpperRight(const DrawItem& item) {
    Vector2 high = item.vertices.front().position;
    for (const auto& vertex : item.vertices) {
        high = Vector2::Max(high, vertex.position);
    }
    return high;
}

// An overlay canvas on a 540 by 960 screen scaled from the reference, so a unit is half a pixel.
class UiDrawingTest : public ::testing::Test {
protected:
    UiDrawingTest() {
        engine::Screen::SetResolution(540, 960);
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
    }

    // The new rectangle keeps its default centred anchors and pivot, so the offset is measured
    // from the parent's centre, in canvas units.
    Image& AddImage(const std::string& name, GameObject& parent, Vector2 size,
                    Vector2 anchored = Vector2::zero) {
        GameObject& object = GameObject::Create(name, &parent.GetTransform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(anchored);
        return object.AddComponent<Image>();
    }

    // Changes made to the scene show up only after a frame, so tests call this again after each
    // change. It returns a reference, and the tests finish with one list before asking for the
    // next.
    const engine::DrawList& Frame() {
        harness.StepFrames(1);
        return engine::FrameDrawList::Last();
    }

    // The sprite covers its whole texture, so texture coordinates in the tests are plain fractions
    // of the picture.
    static std::shared_ptr<engine::Sprite> Picture(int width, int height,
                                                   engine::Vector4 border = engine::Vector4::zero) {
        auto texture = std::make_shared<engine::Texture2D>(width, height, "picture");
        return engine::Sprite::Create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)},
                                      {0.5f, 0.5f}, 100.0f, border, "picture");
    }

    // Members are initialized in the order they are declared, so the harness must stay above the
    // canvas, which is created as a game object in the engine that the harness sets up.
    EngineHarness harness;
    GameObject& canvas = GameObject::Create("Canvas");
};

TEST_F(UiDrawingTest, PicturesAreDrawnInHierarchyOrderAtTheirScreenRectangles) {
    Image& back = AddImage("Back", canvas, {400, 200});
    back.SetSprite(Picture(4, 2));
    Image& front = AddImage("Front", back.GetGameObject(), {100, 100}, {50, 0});
    front.SetColor(engine::Color::red);

    const auto& list = Frame();
    ASSERT_EQ(list.Items().size(), 2u);
    const DrawItem& backItem = list.Items()[0];
    EXPECT_EQ(backItem.source, "Back");
    EXPECT_EQ(backItem.texture, back.GetSprite()->Texture());
    // 400 by 200 units are 200 by 100 pixels, centred on (270, 480).
    EXPECT_EQ(LowerLeft(backItem), (Vector2{170, 430}));
    EXPECT_EQ(UpperRight(backItem), (Vector2{370, 530}));
    const DrawItem& frontItem = list.Items()[1];
    EXPECT_EQ(frontItem.source, "Front");
    EXPECT_EQ(frontItem.texture, nullptr) << "no sprite draws a plain rectangle";
    // The offset of 50 units is 25 pixels, so the 50 pixel square is centred at x 295 and starts
    // at 270.
    EXPECT_EQ(LowerLeft(frontItem), (Vector2{270, 455}));
    EXPECT_EQ(frontItem.vertices[0].color, (engine::Color32{255, 0, 0, 255}));

    // One picture goes by deactivating its object and the other by disabling just its Image
    // component; neither may leave an item behind.
    front.GetGameObject().SetActive(false);
    back.SetEnabled(false);
    EXPECT_TRUE(Frame().Items().empty());
}

TEST_F(UiDrawingTest, GroupAlphaMultipliesDownAndAGroupMayIgnoreItsParents) {
    auto& outer = canvas.AddComponent<engine::CanvasGroup>();
    outer.SetAlpha(0.5f);
    Image& panel = AddImage("Panel", canvas, {100, 100});
    panel.GetGameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    Image& child = AddImage("Child", panel.GetGameObject(), {10, 10});
    auto& own = child.GetGameObject().AddComponent<engine::CanvasGroup>();

    // 0.5 * 0.5 * 255 = 63.75, rounded to 64.
    EXPECT_EQ(Frame().Find("Panel")->vertices[0].color.a, 64);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(child.GetGameObject()), 0.25f);
    // Ignoring the parents leaves the child with only its own alpha, which is still 1.
    own.SetIgnoreParentGroups(true);
    EXPECT_EQ(Frame().Find("Child")->vertices[0].color.a, 255);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(child.GetGameObject()), 1.0f);

    outer.SetInteractable(false);
    outer.SetBlocksRaycasts(false);
    EXPECT_FALSE(engine::CanvasGroup::AllowsInteraction(panel.GetGameObject()));
    // The point is the screen centre, inside both pictures, so only the groups decide whether it
    // is accepted.
    EXPECT_FALSE(panel.AcceptsScreenPoint({270, 480}, nullptr));
    EXPECT_TRUE(engine::CanvasGroup::AllowsInteraction(child.GetGameObject()))
        << "it ignores the groups above";
    EXPECT_TRUE(child.AcceptsScreenPoint({270, 480}, nullptr));
}

// In pixels the window covers x 220 to 320 and y 430 to 530. The content is shifted by 75, so it
// covers x 245 to 445 and y 455 to 505 and sticks out on the right.
TEST_F(UiDrawingTest, MasksClipWhatIsBelowThemAndTheHitsOnIt) {
    Image& window = AddImage("Window", canvas, {200, 200});
    window.GetGameObject().AddComponent<engine::Mask>().SetShowMaskGraphic(false);
    Image& content = AddImage("Content", window.GetGameObject(), {400, 100}, {150, 0});
    GameObject& strip = GameObject::Create("Strip", &content.GetTransform());
    // The strip has the same rectangle as the content. Its mask applies to the label below it,
    // while the content above it is clipped by the window alone.
    strip.AddComponent<RectTransform>().SetSizeDelta({400, 100});
    strip.AddComponent<engine::RectMask2D>();
    AddImage("Label", strip, {600, 20});

    const auto& list = Frame();
    EXPECT_EQ(list.Find("Window"), nullptr) << "the mask's own picture is hidden";
    const DrawItem* contentItem = list.Find("Content");
    ASSERT_NE(contentItem, nullptr);
    ASSERT_TRUE(contentItem->clip.has_value());
    EXPECT_EQ(*contentItem->clip, (engine::Rect{220, 430, 100, 100}));
    EXPECT_EQ(contentItem->masks.size(), 1u);
    // The rectangle mask narrows the clip to where both overlap.
    EXPECT_EQ(*list.Find("Label")->clip, (engine::Rect{245, 455, 75, 50}));

    EXPECT_TRUE(content.AcceptsScreenPoint({300, 480}, nullptr));
    // x 400 is within the content's 245 to 445 but past the window's right edge at 320.
    EXPECT_FALSE(content.AcceptsScreenPoint({400, 480}, nullptr)) << "on the content but outside the window";
    EXPECT_FALSE(window.AcceptsScreenPoint({100, 480}, nullptr));
}

// The frame and the bar both cover pixels (220, 455) to (320, 505), and the dial covers (245, 455)
// to (295, 505).
TEST_F(UiDrawingTest, SlicedAndFilledPicturesCutTheSprite) {
    Image& frame = AddImage("Frame", canvas, {200, 100});
    frame.SetSprite(Picture(40, 40, {10, 10, 10, 10}));
    frame.SetType(Image::Type::Sliced);
    Image& bar = AddImage("Bar", canvas, {200, 100});
    bar.SetSprite(Picture(40, 40));
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetFillAmount(0.25f);
    Image& dial = AddImage("Dial", canvas, {100, 100});
    dial.SetSprite(Picture(40, 40));
    dial.SetType(Image::Type::Filled);
    dial.SetFillAmount(0.0f);

    const auto& list = Frame();
    const DrawItem& sliced = *list.Find("Frame");
    // Nine cells, each made of two triangles.
    EXPECT_EQ(sliced.indices.size(), 9u * 6u);
    // The corner cell keeps its 10 units (5 pixels) and a quarter of the texture.
    EXPECT_EQ(sliced.vertices[2].position, (Vector2{225, 460}));
    // The border takes 10 of the sprite's 40 pixels, which is 0.25 of the texture.
    EXPECT_EQ(sliced.vertices[2].uv, (Vector2{0.25f, 0.25f}));
    const DrawItem& filled = *list.Find("Bar");
    // A quarter of the 100 pixel width ends at 220 + 25 = 245, and the texture is cut at the same
    // fraction instead of being squeezed.
    EXPECT_EQ(UpperRight(filled), (Vector2{245, 505}));
    EXPECT_EQ(filled.vertices[2].uv, (Vector2{0.25f, 1.0f}));
    EXPECT_EQ(list.Find("Dial"), nullptr) << "an empty fill draws nothing";

    dial.SetFillAmount(0.5f);
    const DrawItem& half = *Frame().Find("Dial");
    // Half a turn clockwise from the bottom covers the left half.
    EXPECT_EQ(UpperRight(half).x, 270.0f);
    EXPECT_EQ(LowerLeft(half), (Vector2{245, 455}));
}

// The sprite is twice as wide as high, so in a square of 200 units it becomes 200 by 100, or 100
// by 50 pixels, centred with equal gaps above and below.
TEST_F(UiDrawingTest, APreservedAspectFitsTheSpriteInsideTheRectangle) {
    Image& wide = AddImage("Wide", canvas, {200, 200});
    wide.SetSprite(Picture(40, 20));
    wide.SetPreserveAspect(true);
    const DrawItem& item = *Frame().Find("Wide");
    EXPECT_EQ(LowerLeft(item), (Vector2{220, 455}));
    EXPECT_EQ(UpperRight(item), (Vector2{320, 505}));
    // The preferred size comes from the sprite and not from the rectangle it is drawn in.
    EXPECT_EQ(wide.PreferredSize(), (Vector2{40, 20}));
}

TEST_F(UiDrawingTest, CanvasesDrawBySortOrderAndANestedOverrideSortsOnItsOwn) {
    AddImage("Base", canvas, {10, 10});
    GameObject& popup = GameObject::Create("Popup");
    popup.AddComponent<engine::Canvas>().SetSortingOrder(5);
    AddImage("OnPopup", popup, {10, 10});
    // The main canvas was created first but gets the higher order, so the popup has to be drawn
    // before it.
    canvas.GetComponent<engine::Canvas>()->SetSortingOrder(10);
    Image& nested = AddImage("Nested", canvas, {10, 10});
    nested.GetGameObject().AddComponent<engine::Canvas>();
    AddImage("AfterNested", canvas, {10, 10});

    // Joins the item names in drawing order, with a space after each one, including the last.
    auto order = [&](const engine::DrawList& list) {
        std::string names;
        for (const auto& item : list.Items()) {
            names += item.source + " ";
        }
        return names;
    };
    // Without the override, the nested canvas keeps its place in the hierarchy, between its
    // siblings.
    EXPECT_EQ(order(Frame()), "OnPopup Base Nested AfterNested ");
    auto& nestedCanvas = *nested.GetGameObject().GetComponent<engine::Canvas>();
    // The image sits on the same object as the nested canvas, so it moves along with it: order 20
    // puts it after everything on the main canvas at 10.
    nestedCanvas.SetOverrideSorting(true);
    nestedCanvas.SetSortingOrder(20);
    EXPECT_EQ(order(Frame()), "OnPopup Base AfterNested Nested ");
}

}  // namespace
