// The camera effect draws through the shared transition material, and its ready-made cover and uncover
// go through the locator's transitions.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/render/Camera.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/DrawListBuilder.h"
#include "platform/engine/render/Texture2D.h"
#include "shell/locator/Zeni.h"
#include "shell/transitions/CameraFade.h"
#include "tests/shell/transitions/TransitionFixture.h"

namespace transitions_test {
namespace {

using ::testing::ElementsAre;

TEST_F(TransitionTest, TheCameraEffectDrawsWhatTheCameraRenderedThroughTheTransitionMaterial) {
    MakeController();
    auto& camera = engine::GameObject::Create("FadingCamera");
    camera.AddComponent<engine::Camera>();
    const auto& fade = camera.AddComponent<CameraFade>();
    // Both sides hold the same pointer, so a threshold written by the controller shows in the
    // camera's effect without being passed on.
    ASSERT_EQ(fade.fadeMaterial, controller->FadeMaterial()) << "the same material resource";

    // The order matters: ForceTransition is not undone in the loop, so the uncovered pass has to
    // come first.
    for (const bool covered : {false, true}) {
        if (covered) {
            controller->ForceTransition();
        }
        harness.StepFrames(1);
        const auto items = engine::FrameDrawList::Last().FindAll("FadingCamera");
        ASSERT_EQ(items.size(), 2u) << "the camera's clear, then the effect over it";
        const engine::DrawItem& effect = *items[1];
        ASSERT_NE(effect.texture, nullptr);
        // The effect's alpha at one corner pixel is enough: 0 while uncovered, 255 once fully
        // covered.
        EXPECT_EQ(effect.texture->GetPixel32(0, 0).a, covered ? 255 : 0);
    }
}

TEST_F(TransitionTest, TheCameraEffectsFadeCoversInThreeSecondsThenUncoversInHalfASecond) {
    MakeController();
    // Fade is given no controller; it reaches this one through the locator, so the field is set
    // before the call.
    engine::GameObject::Create("Zeni").AddComponent<Zeni>().transitionManager = controller;
    auto& camera = engine::GameObject::Create("Camera");
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<CameraFade>().Fade();

    // After 2.9 s the cover has not reported; at 3.1 s it has. A further 0.55 s, 3.65 s in all, is
    // enough for the half second of uncovering.
    harness.StepSeconds(2.9);
    EXPECT_TRUE(log.empty());
    harness.StepSeconds(0.2);
    EXPECT_THAT(log, ElementsAre("EndFadeIn"));
    harness.StepSeconds(0.55);
    EXPECT_THAT(log, ElementsAre("EndFadeIn", "EndFadeOut"));
    EXPECT_EQ(Threshold(), 0.0f);
}

}  // namespace
}  // namespace transitions_test
