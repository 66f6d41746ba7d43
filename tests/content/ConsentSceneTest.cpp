/*
 * Plays the game's start from the splash on a simulated clock and checks which prompts appear,
 * what they store and when the main scene opens. Each test sets its stored answers and clock
 * offset first, then calls Open, because the start reads them as it runs. The recorded analytics
 * events, in order, show which prompts were passed and under which user type.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/prefabs/popups/PopupPrefabs.h"
#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/analytics/RecordingAnalyticsSink.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/media/SdlFontLoader.h"
#include "services/consent/AgeGate.h"
#include "services/consent/GDPRPopUp.h"
#include "services/consent/SceneLoader.h"
#include "tests/content/ConsentAnswered.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::PlayerPrefs;

// The game's start on a device at UTC-5, through the splash into the consent scene.
class ConsentSceneTest : public ::testing::Test {
protected:
    ConsentSceneTest() {
        media::InstallMedia();
        harness.Clock().SetUtcOffsets(sys::TimeSpan(-5, 0, 0), sys::TimeSpan(-5, 0, 0));
        content::RegisterScenes(harness.Engine().GetSceneRegistry());
        content::RegisterPopupPrefabs(harness.Engine().GetPrefabs());
    }

    // Three seconds carry the start past the splash, to the first prompt or, with both answers
    // stored, to the main scene.
    void Open() {
        engine::SceneManager::LoadScene(content::kStartScene);
        harness.StepSeconds(3.0);
    }

    // Leaves out AppStart, so the tests compare only what the prompts send.
    [[nodiscard]] std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : engineAnalytics.Events()) {
            if (event.name != "AppStart") {
                names.push_back(event.name);
            }
        }
        return names;
    }

    // The count matters too: a splash or consent scene still loaded beside the main one gives
    // false.
    [[nodiscard]] bool InMainScene() const {
        return engine::SceneManager::SceneCount() == 1 &&
               engine::SceneManager::GetSceneAt(0).Name() == content::kMainScene;
    }

    // Answers as a player would: the age is set before SetAge takes it, and the gate is then
    // hidden, which is what the waiting start sees as closed. A missing gate ends this helper
    // only, and the calling test runs on.
    void ConfirmAge(int age) {
        auto* gate = engine::FindObjectOfType<AgeGate>();
        ASSERT_NE(gate, nullptr) << "the age gate is shown";
        gate->ageInt = age;
        gate->SetAge();
        gate->GetGameObject().SetActive(false);
    }

    EngineHarness harness;
    engine::RecordingAnalyticsSink engineAnalytics;
};

TEST_F(ConsentSceneTest, AFreshInstallIsAskedBothAndOpensTheMainSceneOnlyAfterwards) {
    Open();
    EXPECT_EQ(PlayerPrefs::GetString("UserType"), "WW");
    auto* popup = engine::FindObjectOfType<GDPRPopUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsGDPROn());
    // Far longer than any other wait in these tests, so a prompt that timed out by itself would
    // show here.
    harness.StepSeconds(30.0);
    EXPECT_FALSE(InMainScene()) << "the prompts wait for ever";

    popup->AcceptAndKill();
    // Gives the age gate time to follow the closed notice; ConfirmAge fails if it is not there
    // yet.
    harness.StepSeconds(2.0);
    EXPECT_EQ(PlayerPrefs::GetInt("HasShowngGDPR"), 1);
    ConfirmAge(30);
    harness.StepSeconds(1.0);
    EXPECT_FALSE(InMainScene()) << "a second after the gate closes, the wait of a second is not over";
    // With the second above this makes 1.5 seconds, so the main scene has to open between 1.0 and
    // 1.5 seconds after the gate closes.
    harness.StepSeconds(0.5);
    EXPECT_TRUE(InMainScene());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"EU_ShowGDPR", "EU_CloseGDPR", "WW_ShowAgeGate",
                                                      "AgeGate_Show", "AgeGate_Set", "WW_CloseAgeGate"}));
}

TEST_F(ConsentSceneTest, AnAcceptedNoticeLeavesOnlyTheAgeGateNamedByTheCurrentType) {
    PlayerPrefs::SetInt("HasShowngGDPR", 1);
    // Replaces the fixture's UTC-5 with UTC+1 before the start runs, so the age gate's events
    // begin with EU where the first test has WW.
    harness.Clock().SetUtcOffsets(sys::TimeSpan(1, 0, 0), sys::TimeSpan(1, 0, 0));
    Open();
    // The popup is still found in the scene; it is just not switched on.
    EXPECT_FALSE(engine::FindObjectOfType<GDPRPopUp>()->IsGDPROn());
    ConfirmAge(12);
    harness.StepSeconds(2.5);
    EXPECT_TRUE(InMainScene());
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"EU_ShowAgeGate", "AgeGate_Show", "AgeGate_Set", "EU_CloseAgeGate"}));
}

TEST_F(ConsentSceneTest, AnsweredPromptsGoStraightToTheMainScene) {
    AnswerConsentEarlier();
    Open();
    EXPECT_TRUE(InMainScene());
    // With no loader left and no event recorded, neither prompt was shown on the way.
    EXPECT_EQ(engine::FindObjectOfType<SceneLoader>(true), nullptr);
    EXPECT_TRUE(EventNames().empty());
}

}  // namespace
