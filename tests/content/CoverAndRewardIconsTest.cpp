// The main scene's transition cover and reward icons: wired into the locator, the first screen uncovered,
// and the screen's coin flying to the coin counter.

#include <gtest/gtest.h>

#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/media/SdlFontLoader.h"
#include "shell/locator/Zeni.h"
#include "shell/particles/ParticleController.h"
#include "shell/splash/RWSplashScreenController.h"
#include "shell/transitions/TransitionController.h"
#include "tests/content/ConsentAnswered.h"
#include "tests/support/EngineHarness.h"

namespace {

// Opens the main scene directly, without the splash, and runs one frame, so each test begins with
// the uncover just started.
class CoverAndRewardIconsTest : public ::testing::Test {
protected:
    CoverAndRewardIconsTest() {
        media::InstallMedia();
        content::RegisterScenes(harness.Engine().GetSceneRegistry());
        engine::SceneManager::LoadScene(content::kMainScene);
        harness.StepFrames(1);
    }

    EngineHarness harness;
};

// The threshold falls from 1 to 0 over half a second, so after one frame it has lost that frame's
// share: a frame of 0.02 seconds would leave 1 - 0.02 / 0.5 = 0.96. The test then looks again once
// the half second has passed.
TEST_F(CoverAndRewardIconsTest, TheFirstScreenIsUncovered) {
    auto* transitions = Zeni::Transitions();
    ASSERT_NE(transitions, nullptr);
    ASSERT_NE(transitions->FadeMaterial(), nullptr);
    // Covered from the start; with no splash over it the uncover begins at the end of the first frame.
    EXPECT_FLOAT_EQ(transitions->FadeMaterial()->GetFloat("_Threshold"),
                    1.0f - static_cast<float>(EngineHarness::kFrame) / 0.5f);
    EXPECT_EQ(engine::GameObject::Find("EventSystem"), nullptr) << "input is off";
    ASSERT_NE(transitions->FadeMaterial()->GetTexture("_TranTex"), nullptr);
    EXPECT_EQ(transitions->FadeMaterial()->GetTexture("_TranTex")->Name(), "TransitionTexture");

    // Longer than the half second of the uncover, so the threshold must have reached exactly 0 and
    // not just come near it.
    harness.StepSeconds(0.7);
    EXPECT_EQ(transitions->FadeMaterial()->GetFloat("_Threshold"), 0.0f);
    EXPECT_TRUE(engine::GameObject::Find("EventSystem") != nullptr) << "input is back";
}

// Does not use the fixture, whose constructor loads the main scene without a splash. The answers
// are stored before the start scene loads, so no prompt stands between the splash and the main
// scene.
TEST(CoverAfterSplashTest, TheFirstScreenStaysCoveredWhileTheSplashIsOverIt) {
    EngineHarness harness;
    media::InstallMedia();
    content::RegisterScenes(harness.Engine().GetSceneRegistry());
    AnswerConsentEarlier();
    engine::SceneManager::LoadScene(content::kStartScene);
    harness.StepSeconds(0.5);
    auto* transitions = Zeni::Transitions();
    ASSERT_NE(transitions, nullptr);
    ASSERT_NE(engine::FindObjectOfType<Railwick::RWSplashScreenController>(), nullptr);
    // Half a second in, the splash is still up and the cover has not begun to fade, unlike in the
    // test above, where it starts with the first frame.
    EXPECT_EQ(transitions->FadeValue(), 1.0f);

    // At 2.5 seconds in all, the splash must be gone and the uncover finished.
    harness.StepSeconds(2.0);
    EXPECT_EQ(engine::FindObjectOfType<Railwick::RWSplashScreenController>(), nullptr);
    EXPECT_EQ(transitions->FadeValue(), 0.0f);
}

TEST_F(CoverAndRewardIconsTest, TheScreensCoinFliesToTheCoinCounter) {
    auto* particles = Zeni::ParticleController();
    ASSERT_NE(particles, nullptr);
    ASSERT_EQ(particles->ParticleTargets.size(), 4u);
    // Fatal on a mismatch, since the next two lines index the list.
    ASSERT_EQ(particles->ParticleSprites.size(), 2u);
    EXPECT_EQ(particles->ParticleSprites[0]->Name(), "Coin");
    EXPECT_EQ(particles->ParticleSprites[1]->Name(), "Heart");

    engine::GameObject::Find("MainCanvas/Coin")->GetComponent<engine::Button>()->Press();
    // Read without stepping a frame: the press itself puts the coin under the canvas.
    ASSERT_EQ(particles->CanvasRect->GetGameObject().ChildCount(), 1u);
    harness.StepSeconds(0.7);
    EXPECT_EQ(particles->currencyPool.size(), 1u) << "landed and back in the pool";
}

}  // namespace
