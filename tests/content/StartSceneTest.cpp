/*
 * Starts the game at its start scene, follows it through the splash into the main scene and then
 * presses the back key to see the exit question open. Decoders, scenes, popup prefabs and the
 * consent answer are all in place before the load. Errors logged on the way are collected and
 * checked once the main scene is up.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/prefabs/popups/PopupPrefabs.h"
#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/media/SdlFontLoader.h"
#include "platform/media/audio/WavDecoder.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/locator/Zeni.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/splash/RWSplashScreenController.h"
#include "tests/content/ConsentAnswered.h"
#include "tests/support/EngineHarness.h"

namespace {

TEST(StartSceneTest, TheSplashBringsUpTheMainSceneWithItsManagersAndLeaves) {
    EngineHarness harness;
    media::InstallWavDecoder();
    media::InstallMedia();
    // Capturing begins before the load, so errors logged while the scenes start are included.
    engine::LogCapture log;
    content::RegisterScenes(harness.Engine().GetSceneRegistry());
    content::RegisterPopupPrefabs(harness.Engine().GetPrefabs());
    AnswerConsentEarlier();
    engine::SceneManager::LoadScene(content::kStartScene);
    harness.StepFrames(1);
    EXPECT_NE(engine::FindObjectOfType<Railwick::RWSplashScreenController>(), nullptr);

    harness.StepSeconds(2.0);
    // A count of one shows that the start scene has gone, and that the main scene was not merely
    // added beside it.
    EXPECT_EQ(engine::SceneManager::SceneCount(), 1);
    EXPECT_EQ(engine::SceneManager::GetSceneAt(0).Name(), content::kMainScene);
    EXPECT_EQ(engine::FindObjectOfType<Railwick::RWSplashScreenController>(), nullptr);
    // Gone with its controller: an invisible splash left on top would swallow every press.
    EXPECT_EQ(engine::GameObject::Find("SplashCanvas"), nullptr);
    ASSERT_NE(Zeni::PopUp(), nullptr);
    EXPECT_NE(Zeni::AudioManager(), nullptr);
    for (const auto& entry : log.Entries()) {
        if (entry.type == engine::LogType::Error) {
            // The managers of the services and the QA console are not in the scene yet.
            EXPECT_NE(entry.message.find("Zeni: the field"), std::string::npos) << entry.message;
        }
    }

    // The back key asks whether to leave.
    harness.PressKey(engine::KeyCode::Escape);
    // The key stays down for one frame before it is released, so that an update can see it
    // pressed.
    harness.StepFrames(1);
    harness.ReleaseKey(engine::KeyCode::Escape);
    harness.StepSeconds(0.5);
    // Exactly one popup: holding the key over a frame must not stack a second question.
    ASSERT_EQ(Zeni::PopUp()->NavigationStackCount(), 1);
    EXPECT_TRUE(Zeni::PopUp()->IsPopupEnabled("AppExitPopup(Clone)"));
}

}  // namespace
