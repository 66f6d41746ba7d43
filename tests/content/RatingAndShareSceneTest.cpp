/*
 * Stores preferences that make the rating prompt due, starts the main scene and follows two
 * features to their outer edge. The rate button has to open the store address and save the rated
 * version; a screenshot request has to end in one request to the share sheet. The URL handler and
 * the share sheet are recording versions held by the fixture, so the tests read from them what the
 * scene asked for.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/prefabs/popups/PopupPrefabs.h"
#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/RecordingUrlHandler.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/kits/share/RecordingShareSheetKit.h"
#include "platform/media/SdlFontLoader.h"
#include "platform/media/audio/WavDecoder.h"
#include "services/rating/RateMeManager.h"
#include "services/share/ShareManager.h"
#include "shell/locator/Zeni.h"
#include "shell/popups/PopupNavigationController.h"
#include "tests/support/EngineHarness.h"

namespace {

// Stepping frames does not move this clock, so the stored prompt date is not measured against a
// time that drifts with the test.
EngineHarness::Options FixedClock() {
    EngineHarness::Options options;
    options.clockFollowsFrames = false;
    return options;
}

// The main scene on a launch whose rating prompt is already due.
class RatingAndShareSceneTest : public ::testing::Test {
protected:
    RatingAndShareSceneTest() {
        media::InstallWavDecoder();
        media::InstallMedia();
        // The preferences are written before the scene loads, because the prompt is expected to be
        // up after the four frames stepped below.
        engine::PlayerPrefs::SetInt(RateMeManager::KeysCollection::ShowPromptAfter, 2);
        engine::PlayerPrefs::SetString(RateMeManager::KeysCollection::LastPromptShown, "12/18/2026 10:00:00");
        engine::PlayerPrefs::SetInt(RateMeManager::KeysCollection::IsFirstTimeLaunch, 1);
        content::RegisterScenes(harness.Engine().GetSceneRegistry());
        content::RegisterPopupPrefabs(harness.Engine().GetPrefabs());
        engine::SceneManager::LoadScene(content::kMainScene);
        harness.StepFrames(4);
    }

    // Members are built in this order and before the constructor body, so both recorders exist
    // when the scene loads. They are destroyed before the harness.
    EngineHarness harness{FixedClock()};
    engine::RecordingUrlHandler opened;
    kits::RecordingShareSheetKit sheet;
};

TEST_F(RatingAndShareSceneTest, TheDuePromptComesUpAtStartWithItsAnswersWired) {
    ASSERT_NE(Zeni::RateMe(), nullptr);
    ASSERT_NE(Zeni::PopUp()->GetPopupIfIsOnTop("RateUsPopup"), nullptr);

    engine::GameObject* rateIt = engine::GameObject::Find("RateItButton");
    ASSERT_NE(rateIt, nullptr);
    // The click event is invoked directly, so the result does not depend on where the button lies
    // or what covers it.
    rateIt->GetComponent<engine::Button>()->OnClick().Invoke();

    EXPECT_THAT(opened.Urls(), testing::ElementsAre("market://details?id=com.railwick.game"));
    EXPECT_EQ(engine::PlayerPrefs::GetString(RateMeManager::KeysCollection::LastVersionRated), "0.1.0");
}

TEST_F(RatingAndShareSceneTest, TheLocatorSharesThroughTheScenesShareManager) {
    ASSERT_NE(Zeni::Share(), nullptr);
    Zeni::Share()->TakeFullScreenshoot();
    // The share sheet is looked at only after a few frames, so the request need not arrive within
    // the call itself.
    harness.StepFrames(5);
    ASSERT_EQ(sheet.Requests().size(), 1u);
    EXPECT_EQ(sheet.Requests()[0].file.fileName, "Image.png");
    EXPECT_FALSE(sheet.Requests()[0].file.bytes.empty());
}

}  // namespace
