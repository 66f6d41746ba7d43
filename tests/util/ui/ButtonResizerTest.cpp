/*
 * Checks the child area that ButtonResizer lays over a button when it is added. Tests give an
 * object a rectangle of known size, add the component and read the child's layout back. The size
 * must be set first, because the area is computed on creation; a ConstructionScope puts that
 * moment off until the scope closes, which leaves time to set the fields.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/ConstructionScope.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineHarness.h"
#include "util/ui/ButtonResizer.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Tessel_Framework::ButtonResizer;

// A 200 x 80 button on the UI layer.
class ButtonResizerTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so the button and its rectangle
    // already exist here.
    ButtonResizerTest() {
        button.SetLayer(kUiLayer);
        buttonRect.SetSizeDelta({200.0f, 80.0f});
    }

    static constexpr int kUiLayer = 5;

    EngineHarness harness;
    GameObject& button = GameObject::Create("PlayButton");
    RectTransform& buttonRect = button.AddComponent<RectTransform>();
};

TEST_F(ButtonResizerTest, LaysAnInvisibleStretchedAreaOverTheButton) {
    button.AddComponent<ButtonResizer>(1.0f);

    ASSERT_EQ(button.ChildCount(), 1u);
    GameObject& area = button.Child(0);
    EXPECT_EQ(area.Name(), "ResizedButton");
    EXPECT_EQ(area.Layer(), kUiLayer);

    const auto* rect = area.GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->AnchorMin(), Vector2::zero);
    EXPECT_EQ(rect->AnchorMax(), Vector2::one);
    EXPECT_EQ(rect->Pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2::zero);
    // With the anchors on the button's corners this is the growth beyond it: half of 200 x 80
    // times the multiplier 1.
    EXPECT_EQ(rect->SizeDelta(), (Vector2{100.0f, 40.0f}));

    const auto* image = area.GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // Fully transparent, yet still a raycast target, so the area can be hit without being seen.
    EXPECT_EQ(image->GetColor().a, 0.0f);
    EXPECT_TRUE(image->RaycastTarget());
}

TEST_F(ButtonResizerTest, TheGrowthFollowsTheMultiplier) {
    struct Case {
        float multiplier;
        Vector2 sizeDelta;
    };
    // Width grows by 200 * 0.5 * multiplier, so 3 gives 300. A multiplier of 0 still makes the
    // child, and a negative one shrinks the area, as it is not clamped.
    for (const auto& [multiplier, sizeDelta] :
         {Case{0.0f, Vector2::zero}, Case{0.5f, {50.0f, 20.0f}}, Case{3.0f, {300.0f, 120.0f}},
          Case{-1.0f, {-100.0f, -40.0f}}}) {
        // A fresh object for each case, so that its only child is the area made with this
        // multiplier.
        GameObject& other = GameObject::Create("Other");
        other.AddComponent<RectTransform>().SetSizeDelta({200.0f, 80.0f});
        other.AddComponent<ButtonResizer>(multiplier);
        ASSERT_EQ(other.ChildCount(), 1u);
        EXPECT_EQ(other.Child(0).GetComponent<RectTransform>()->SizeDelta(), sizeDelta) << multiplier;
    }
}

TEST_F(ButtonResizerTest, AuthoredFieldsSetInABuilderCountAtCreation) {
    GameObject& sized = GameObject::Create("SizedBy");
    auto& authoredRect = sized.AddComponent<RectTransform>();
    authoredRect.SetSizeDelta({40.0f, 40.0f});
    {
        engine::ConstructionScope scope;
        auto& resizer = button.AddComponent<ButtonResizer>();
        resizer.SetScaleMutiplier(2.0f);
        resizer.SetRectTransform(&authoredRect);
        // The component is attached but has not built its area yet; that happens when the scope
        // ends, with both fields set.
        EXPECT_EQ(button.ChildCount(), 0u);
    }
    ASSERT_EQ(button.ChildCount(), 1u);
    // The authored rectangle, not the button's own, gives the size.
    EXPECT_EQ(button.Child(0).GetComponent<RectTransform>()->SizeDelta(), (Vector2{40.0f, 40.0f}));
}

// Stands outside the fixture, whose button already has a rectangle. The error must name the
// object, so that it can be found.
TEST(ButtonResizerWithoutRect, LogsAndLeavesTheButtonAlone) {
    EngineHarness harness;
    engine::LogCapture log;
    GameObject& plain = GameObject::Create("PlainButton");
    plain.AddComponent<ButtonResizer>(1.0f);
    EXPECT_EQ(plain.ChildCount(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "PlainButton"));
}

}  // namespace
