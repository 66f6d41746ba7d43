// The transition in frames: input off and back, the threshold's steps, the events before the callback, a
// transition overtaken by another, the material's properties and a content folder without the material.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/Find.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/engine/ui/events/EventSystem.h"
#include "shell/transitions/FadeMaterialResource.h"
#include "tests/shell/transitions/TransitionFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace transitions_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kFrame = static_cast<float>(EngineHarness::kFrame);

TEST_F(TransitionTest, ACoverSwitchesInputOffRisesByFrameTimeOverSpeedToOneAndCallsBackAfterItsEvent) {
    MakeController();
    controller->FadeIn(0.75f, Note("covered"));
    EXPECT_TRUE(InputOn()) << "the cover begins at the end of the frame";
    harness.StepFrames(1);
    EXPECT_FALSE(InputOn());
    // The duration is the time for the whole way from 0 to 1, so one frame moves the threshold by
    // its share of 0.75 s.
    const float step = kFrame / 0.75f;
    EXPECT_FLOAT_EQ(Threshold(), step);

    int frames = 1;
    float last = Threshold();
    // Ends when the cover has reported; the limit of 60 frames stops the loop if it does not.
    while (log.empty() && frames < 60) {
        harness.StepFrames(1);
        ++frames;
        // The frame that arrives at 1 is left out, because the threshold stops there and the last
        // move can be shorter than a full step.
        if (Threshold() < 1.0f) {
            EXPECT_NEAR(Threshold() - last, step, 1e-5f) << "frame " << frames;
        }
        last = Threshold();
        EXPECT_FALSE(InputOn()) << "frame " << frames;
    }
    EXPECT_EQ(Threshold(), 1.0f);
    EXPECT_EQ(controller->FadeValue(), 1.0f);
    EXPECT_LE(frames, 47) << "0.75 s of frames, the last one reporting";
    // The exact order is the rule here: whoever listens to the event is told before the callback
    // given to FadeIn.
    EXPECT_THAT(log, ElementsAre("EndFadeIn", "covered"));
    // Input is still off in the frame that reports and comes back in the next one.
    harness.StepFrames(1);
    EXPECT_TRUE(InputOn());
}

// The uncover starts from its own end whatever the threshold was; the cover it stopped reports nothing.
TEST_F(TransitionTest, AnUncoverStartedOverACoverGoesFromFullyCoveredAndOnlyItReports) {
    // With 0 the uncover replaces a cover that has not begun; with 10 it replaces one that is
    // running.
    for (const int coverFrames : {0, 10}) {
        SCOPED_TRACE(coverFrames);
        log.clear();
        MakeController();
        controller->FadeIn(0.75f, Note("covered"));
        harness.StepFrames(coverFrames);
        controller->FadeOut(0.5f, Note("uncovered"));
        harness.StepFrames(1);
        // With 0 frames of cover the threshold is still 0, where an uncover ends at once, so there
        // is no first step down from 1 to measure.
        if (coverFrames > 0) {
            EXPECT_FLOAT_EQ(Threshold(), 1.0f - kFrame / 0.5f);
        }
        FinishTransition(0.5);
        // The whole list is compared, so an "EndFadeIn" or "covered" from the stopped cover would
        // fail here.
        EXPECT_THAT(log, ElementsAre("EndFadeOut", "uncovered"));
        EXPECT_EQ(Threshold(), 0.0f);
        EXPECT_TRUE(InputOn());
    }
}

// The loop tests where the threshold stands before it moves it: a transition already at its end ends in
// its first frame.
TEST_F(TransitionTest, ATransitionAlreadyAtItsEndReportsInItsFirstFrame) {
    struct Case {
        const char* name;
        bool coverFirst;
        bool covering;
        std::vector<std::string> expected;
        float threshold;
    };
    // An end is 0 for an uncover and 1 for a cover. The second case needs a finished cover before
    // it to stand at 1.
    const std::vector<Case> cases = {
        {"uncover at 0", false, false, {"EndFadeOut", "done"}, 0.0f},
        {"cover after a cover", true, true, {"EndFadeIn", "done"}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeController();
        if (c.coverFirst) {
            controller->FadeIn(0.1f);
            FinishTransition(0.1);
        }
        // Drops the "EndFadeIn" of the preparing cover, so the comparison sees only the transition
        // under test.
        log.clear();
        c.covering ? controller->FadeIn(0.75f, Note("done")) : controller->FadeOut(0.5f, Note("done"));
        harness.StepFrames(1);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(Threshold(), c.threshold);
        // Even a transition that ends in its first frame switches input off for that frame.
        EXPECT_FALSE(InputOn());
        harness.StepFrames(1);
        EXPECT_TRUE(InputOn());
    }
}

TEST_F(TransitionTest, NoButtonReactsWhileATransitionRuns) {
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& button = engine::GameObject::Create("AcceptButton", &canvas.GetTransform());
    button.AddComponent<engine::RectTransform>().SetSizeDelta({400.0f, 200.0f});
    button.AddComponent<engine::Image>();
    int clicks = 0;
    button.AddComponent<engine::Button>().OnClick().AddListener([&clicks] { ++clicks; });
    // Press and release fall in separate frames, so one click takes two frames, well within the
    // 0.75 s of the cover.
    const auto click = [this] {
        const engine::Vector2 centre{540.0f, 960.0f};
        harness.PointerDown(centre);
        harness.StepFrames(1);
        harness.PointerUp(centre);
        harness.StepFrames(1);
    };
    MakeController();
    controller->FadeIn(0.75f);
    // The cover takes effect only with this frame; a click before it would still find input on.
    harness.StepFrames(1);

    click();
    EXPECT_EQ(clicks, 0);
    FinishTransition(0.75);
    click();
    // The same click at the same point now counts, so the 0 above came from input being off and
    // not from missing the button.
    EXPECT_EQ(clicks, 1) << "the button itself works";
}

TEST_F(TransitionTest, AnEventSystemLoadedBehindTheCoverIsDestroyedOnceInputIsBack) {
    MakeController();
    // Puts the threshold at 1, so the uncover has its full way to go and is still running three
    // frames later.
    controller->ForceTransition();
    controller->FadeOut(0.5f);
    harness.StepFrames(3);
    // The reference follows the object's lifetime: it compares equal to null after the object is
    // destroyed, which is what the test reads below.
    engine::Ref<engine::GameObject> loaded = &engine::GameObject::Create("LoadedEventSystem");
    loaded->AddComponent<engine::EventSystem>();
    FinishTransition(0.5);
    harness.StepFrames(1);

    EXPECT_EQ(loaded, nullptr);
    const auto systems = engine::FindObjectsOfType<engine::EventSystem>();
    // Exactly one event system is left, and it has to be the fixture's own, not the newcomer.
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(&systems[0]->GetGameObject(), input);
}

TEST_F(TransitionTest, EachTransitionTurnsThePatternByItsDirectionUnlessItPingPongs) {
    struct Case {
        bool pingPong;
        bool covering;
        int negative;
    };
    // Negative is set to true before each transition, so only the plain uncover, which expects 0,
    // can show the overwriting. The ping-pong uncover expects 1 because the value is left alone.
    for (const Case c :
         {Case{false, true, 1}, Case{false, false, 0}, Case{true, true, 1}, Case{true, false, 1}}) {
        SCOPED_TRACE(::testing::Message() << "pingPong " << c.pingPong << ", covering " << c.covering);
        // pingPong is set through the function passed to MakeController, so it is in place before
        // the transition starts.
        MakeController([&c](managers::TransitionController& made) { made.pingPong = c.pingPong; });
        // A ping-pong controller keeps what was set; the other overwrites it.
        controller->SetNegative(true);
        c.covering ? controller->FadeIn(0.2f) : controller->FadeOut(0.2f);
        harness.StepFrames(1);
        EXPECT_EQ(controller->FadeMaterial()->GetInt("_Negative"), c.negative);
        FinishTransition(0.2);
    }
}

TEST_F(TransitionTest, CreationResetsTheThresholdAndKeepsTheTexturesSquareOnAWideScreen) {
    // Set before the controller is made, because the texture scales are worked out from the screen
    // at creation.
    engine::Screen::SetResolution(1920, 1080);
    auto material = std::make_shared<engine::Material>(engine::Shader::kTransition);
    // Values other than the defaults, so that the zeros expected below can only come from a reset.
    material->SetFloat("_Threshold", 0.4f);
    material->SetFloat("_Cutoff", 0.3f);
    material->SetTextureScale("_TranTex", {5.0f, 1.0f});
    material->SetTextureScale("_PatternTex", {1.0f, 2.0f});
    const auto texture = std::make_shared<engine::Texture2D>(4, 4, "Wipe");
    MakeController([&](managers::TransitionController& made) {
        made.SetFadeMaterial(material);
        made.textureToStartWith = texture;
    });

    EXPECT_EQ(material->GetFloat("_Threshold"), 0.0f);
    EXPECT_EQ(material->GetFloat("_Cutoff"), 0.0f);
    EXPECT_EQ(material->GetTexture("_TranTex"), texture);
    // The x scale is replaced by y times the screen's width over height, 1920 / 1080 = 1.7777778.
    // The old 5.0 has no influence, and the pattern's y of 2 gives 3.5555556.
    EXPECT_FLOAT_EQ(material->GetTextureScale("_TranTex").x, 1.7777778f);
    EXPECT_FLOAT_EQ(material->GetTextureScale("_TranTex").y, 1.0f);
    EXPECT_FLOAT_EQ(material->GetTextureScale("_PatternTex").x, 3.5555556f);
    EXPECT_FLOAT_EQ(material->GetTextureScale("_PatternTex").y, 2.0f);
}

TEST_F(TransitionTest, WithoutAMaterialSetTheGamesTransitionMaterialIsLoaded) {
    MakeController();
    ASSERT_NE(controller->FadeMaterial(), nullptr);
    EXPECT_EQ(controller->FadeMaterial()->GetShader().name, engine::Shader::kTransition);
    // The comparison is by pointer: the controller uses the shared loaded resource, so a change to
    // it shows wherever that material is used.
    EXPECT_EQ(controller->FadeMaterial(), engine::Resources::LoadMaterial(managers::kFadeMaterialPath));
}

// Every setter writes at once; the texture, colour and colour switch only into a material that has them.
TEST_F(TransitionTest, PropertySettersWriteTheMaterialAtOnceWhereItHasTheProperty) {
    for (const std::string_view shader : {engine::Shader::kTransition, std::string_view("Sprites/Default")}) {
        SCOPED_TRACE(shader);
        const bool transition = shader == engine::Shader::kTransition;
        auto material = std::make_shared<engine::Material>(shader);
        // A fresh controller for each shader, with the material in place before the setters are
        // called.
        MakeController([&](managers::TransitionController& made) { made.SetFadeMaterial(material); });
        const auto texture = std::make_shared<engine::Texture2D>(2, 2);
        const auto pattern = std::make_shared<engine::Texture2D>(2, 2);
        const engine::Color colour{0.2f, 0.4f, 0.6f, 1.0f};
        controller->SetTransitionTexture(texture);
        controller->SetPatternTexture(pattern);
        controller->SetFadeBorder(0.25f);
        controller->SetNegative(true);
        controller->SetTransitionColor(colour);
        controller->SetUseColor(true);

        // The sprite shader has no such texture, so the write is skipped and the lookup gives
        // null. Pattern, border and negative are written for both shaders.
        EXPECT_EQ(material->GetTexture("_TranTex"), transition ? texture : nullptr);
        EXPECT_EQ(material->GetTexture("_PatternTex"), pattern);
        EXPECT_EQ(material->GetFloat("_FadeBorder"), 0.25f);
        EXPECT_EQ(material->GetFloat("_Negative"), 1.0f);
        EXPECT_EQ(material->GetColor("_Color"), colour) << "both shaders read a colour";
        EXPECT_EQ(material->GetFloat("_UseColor"), transition ? 1.0f : 0.0f);
        // The controller remembers the value even when the material could not take it.
        EXPECT_EQ(controller->TransitionTexture(), texture);
        EXPECT_TRUE(controller->UseColor());
    }
}

TEST_F(TransitionTest, ForcingCoversAtOnceSilentlyAndANewMaterialTakesTheThreshold) {
    MakeController();
    controller->ForceTransition();
    EXPECT_EQ(Threshold(), 1.0f);
    auto other = std::make_shared<engine::Material>(engine::Shader::kTransition);
    controller->SetFadeMaterial(other);
    // The new material did not exist when the cover was forced, so the 1 comes from the controller
    // handing over its current threshold.
    EXPECT_EQ(other->GetFloat("_Threshold"), 1.0f);
    // Two frames give a late event or a switched-off input the chance to appear; forcing must
    // cause neither.
    harness.StepFrames(2);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(InputOn());
}

TEST_F(TransitionTest, WithoutTheMaterialResourceAnErrorIsLoggedAndTransitionsStillCallBack) {
    const TemporaryFolder emptyContent{"railwick-no-material"};
    // The root is changed before MakeController, since the missing material is looked for while
    // the controller is being made.
    engine::Resources::SetRoot(emptyContent.Path());
    engine::LogCapture capture;
    MakeController();
    EXPECT_EQ(controller->FadeMaterial(), nullptr);
    // One entry in all: the failed load is reported once, and the path in its message tells which
    // resource is absent.
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].type, engine::LogType::Error);
    EXPECT_NE(capture.Entries()[0].message.find(managers::kFadeMaterialPath), std::string::npos);

    // The threshold is kept by the controller and not only in the material, so the cover can reach
    // its end and report without one.
    controller->FadeIn(0.2f, Note("covered"));
    FinishTransition(0.2);
    // Forcing and setting a property have to cope with the null material too; the log compared
    // below shows that neither added an event.
    controller->ForceTransition();
    controller->SetUseColor(true);
    EXPECT_THAT(log, ElementsAre("EndFadeIn", "covered"));
    EXPECT_TRUE(InputOn());
    // The root is static and outlives this test's objects, so it is set away from the temporary
    // folder before that goes.
    engine::Resources::SetRoot({});
}

}  // namespace
}  // namespace transitions_test
