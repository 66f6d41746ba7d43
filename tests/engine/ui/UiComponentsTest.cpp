/*
 * Checks the values a new RectTransform and Image start with, read straight after they are added
 * and without stepping a frame.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::GameObject;
using engine::Vector2;

TEST(UiComponents, StartPinnedAtTheParentsCentreAndOpaque) {
    EngineHarness harness;
    GameObject& button = GameObject::Create("Button");
    const auto& rect = button.AddComponent<engine::RectTransform>();
    const auto& image = button.AddComponent<engine::Image>();

    EXPECT_EQ(rect.AnchorMin(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect.AnchorMax(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2::zero);
    // Both anchors are the same point, so the size delta is the whole size and a new rectangle is
    // 100 by 100.
    EXPECT_EQ(rect.SizeDelta(), (Vector2{100.0f, 100.0f}));
    // The rectangle is an addition: the object keeps its one Transform first.
    EXPECT_EQ(&button.ComponentAt(0), &button.GetTransform());

    EXPECT_EQ(image.GetColor(), engine::Color::white);
    EXPECT_TRUE(image.SpriteName().empty());
    // A new image takes pointer hits without being told to.
    EXPECT_TRUE(image.RaycastTarget());
    EXPECT_TRUE(image.Enabled());
}

}  // namespace
