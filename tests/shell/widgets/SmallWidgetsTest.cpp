/*
 * Checks four small widgets: one that hides and shows an object, one that fits a rectangle to the
 * safe area, one that builds a polygon sprite and one that raises events by index. The tests
 * create the objects they need, set the widget's public fields and then either step the harness or
 * call the widget directly. Key handling, the safe area fit and the first polygon sprite need a
 * frame; ShowGO, HideGO, ChangeSprite and RaiseEventWithIndex take effect within the call.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"
#include "shell/widgets/EventSummoner.h"
#include "shell/widgets/HideShowGO.h"
#include "shell/widgets/OverrideSpriteGeometry.h"
#include "shell/widgets/SafeArea.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::Rect;
using engine::Screen;
using engine::Vector2;

// The test framework builds a new fixture for each test, so held keys and created objects belong
// to one harness.
class SmallWidgetsTest : public ::testing::Test {
protected:
    EngineHarness harness;
};

TEST_F(SmallWidgetsTest, TheBackKeyHidesTheConfiguredObjectOnlyWhileTheWidgetIsActive) {
    auto& panel = GameObject::Create("Panel");
    auto& widget = GameObject::Create("Menu").AddComponent<HideShowGO>();
    widget.goToHideOnEscape = &panel;
    harness.PressKey(engine::KeyCode::Escape);
    harness.StepFrames(1);
    EXPECT_FALSE(panel.ActiveSelf());

    widget.ShowGO();
    // The key is released and a frame passes before it is pressed again, so the second press is a
    // new one and the inactive widget is the reason that the panel stays.
    harness.ReleaseKey(engine::KeyCode::Escape);
    widget.GetGameObject().SetActive(false);
    harness.StepFrames(1);
    harness.PressKey(engine::KeyCode::Escape);
    harness.StepFrames(1);
    EXPECT_TRUE(panel.ActiveSelf());

    // The overloads with an argument act on that object instead of the configured one, and they
    // work although the widget itself is inactive.
    auto& other = GameObject::Create("Other");
    widget.HideGO(other);
    EXPECT_FALSE(other.ActiveSelf());
    widget.ShowGO(other);
    EXPECT_TRUE(other.ActiveSelf());
}

// A safe area in pixels and the anchors expected from it on a screen of 1080 by 1920. In the
// second case the lower edge is 96 / 1920 = 0.05 and the upper one (96 + 1728) / 1920 = 0.95.
struct SafeAreaCase {
    Rect area;
    Vector2 anchorMin;
    Vector2 anchorMax;
};

TEST_F(SmallWidgetsTest, TheSafeAreaSetsTheAnchorsAsFractionsOfTheScreenOnceAtStart) {
    const std::vector<SafeAreaCase> cases = {
        {Rect(0.0f, 0.0f, 1080.0f, 1920.0f), {0.0f, 0.0f}, {1.0f, 1.0f}},
        {Rect(0.0f, 96.0f, 1080.0f, 1728.0f), {0.0f, 0.05f}, {1.0f, 0.95f}},
        {Rect(54.0f, 0.0f, 972.0f, 1824.0f), {0.05f, 0.0f}, {0.95f, 0.95f}},
    };
    for (const SafeAreaCase& test : cases) {
        Screen::SetSafeArea(test.area);
        auto& object = GameObject::Create("SafeArea");
        // The widget writes its result to this rectangle and logs an error if the object has none
        // when it starts.
        auto& rect = object.AddComponent<engine::RectTransform>();
        object.AddComponent<SafeArea>();
        harness.StepFrames(1);
        EXPECT_NEAR(rect.AnchorMin().x, test.anchorMin.x, 1e-6f);
        EXPECT_NEAR(rect.AnchorMin().y, test.anchorMin.y, 1e-6f);
        EXPECT_NEAR(rect.AnchorMax().x, test.anchorMax.x, 1e-6f);
        EXPECT_NEAR(rect.AnchorMax().y, test.anchorMax.y, 1e-6f);

        // Fitting again would move the right anchor to (100 + 100) / 1080, about 0.19, far outside
        // the tolerance.
        Screen::SetSafeArea(Rect(100.0f, 100.0f, 100.0f, 100.0f));
        harness.StepFrames(1);
        EXPECT_NEAR(rect.AnchorMax().x, test.anchorMax.x, 1e-6f) << "fitted once, not every frame";
        engine::DestroyImmediate(object);
    }
}

TEST_F(SmallWidgetsTest, TheSafeAreaWithoutALayoutRectangleLogsAnError) {
    // The capture is in place before the widget exists, so the error is caught whenever it is
    // logged.
    const LogCapture log;
    GameObject::Create("Plain").AddComponent<SafeArea>();
    harness.StepFrames(1);
    EXPECT_TRUE(log.Contains(LogType::Error, "SafeArea on 'Plain'"));
}

TEST_F(SmallWidgetsTest, ThePolygonSpriteIsOneTexelSharedByTheRendererAndTheMask) {
    auto& object = GameObject::Create("Polygon");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& mask = object.AddComponent<engine::SpriteMask>();
    auto& polygon = object.AddComponent<OverrideSpriteGeometry>();
    polygon.vertices = {{0.0f, 0.0f}, {4.0f, 0.0f}, {0.0f, 3.0f}};
    polygon.triangles = {0, 1, 2};
    harness.StepFrames(1);

    const auto& sprite = renderer.GetSprite();
    ASSERT_NE(sprite, nullptr);
    // Both components hold the same sprite object, not two equal ones.
    EXPECT_EQ(sprite, mask.GetSprite());
    EXPECT_EQ(sprite->Texture()->Width(), 1);
    EXPECT_EQ(sprite->Texture()->Height(), 1);
    EXPECT_EQ(sprite->GetRect(), Rect(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(sprite->NormalizedPivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->PixelsPerUnit(), 1.0f);
    // The outline spans 4 by 3 units although the sprite's rectangle is one texel: the vertices
    // are kept as given, neither scaled nor clipped.
    EXPECT_EQ(sprite->Vertices(), polygon.vertices);
    EXPECT_EQ(sprite->Triangles(), polygon.triangles);

    // The fourth corner makes a rectangle of two triangles, hence six indices. New field values
    // reach the renderer and the mask through ChangeSprite, here without another frame.
    polygon.vertices.push_back({4.0f, 3.0f});
    polygon.triangles = {0, 1, 2, 1, 3, 2};
    polygon.ChangeSprite();
    EXPECT_EQ(mask.GetSprite()->Triangles().size(), 6u);
}

TEST_F(SmallWidgetsTest, TheEventSummonerRaisesTheIndexedEventAndLogsAnIndexOutsideTheList) {
    auto& summoner = GameObject::Create("Events").AddComponent<EventSummoner>();
    std::vector<int> raised;
    summoner.events.push_back(std::make_unique<engine::UiEvent<>>());
    // An empty entry keeps its place in the list, so the event after it still has index 2. Raising
    // index 1 does nothing.
    summoner.events.push_back(nullptr);
    summoner.events.push_back(std::make_unique<engine::UiEvent<>>());
    summoner.events[0]->AddListener([&] { raised.push_back(0); });
    summoner.events[2]->AddListener([&] { raised.push_back(2); });

    summoner.RaiseEventWithIndex(2);
    summoner.RaiseEventWithIndex(1);
    EXPECT_EQ(raised, std::vector<int>{2});

    // Capturing starts here, so the count covers just the two calls below: 3, the first index past
    // the end, and -1.
    const LogCapture log;
    summoner.RaiseEventWithIndex(3);
    summoner.RaiseEventWithIndex(-1);
    EXPECT_EQ(raised, std::vector<int>{2});
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_TRUE(log.Contains(LogType::Error, "has no event 3"));
}

}  // namespace
