/*
 * These tests drive the ad wrapper and the facade through a scripted kit and compare the calls
 * that reach the kit, the events the facade raises and the journal. They cover the kit's start for
 * two kinds of player, the timed work after it, and how the facade subscribes to its sources.
 * Whatever the start reads has to be set before Build(), because the wrapper starts the kit while
 * it is being created; timed behaviour then shows only as the harness steps seconds or frames.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/device/FixedSystemInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "shell/locator/Zeni.h"
#include "state/save/SaveManager.h"
#include "tests/services/ads/AdsScene.h"
#include "util/time/NTimeManager.h"

namespace {

using Kit = kits::ScriptedAdMediationKit;

// One player and the complete, ordered list of kit calls expected from the start. The name becomes
// part of the test's name, so it may hold only letters and digits.
struct StartCase {
    std::string name;
    std::string platform;
    int playerAge = 0;
    std::vector<std::string> calls;
};

class AdsStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(AdsStartTest, TheKitIsStartedWithThePlayersSettingsAndThePlatformsKey) {
    const StartCase& row = GetParam();
    EngineHarness::Options options;
    options.engine.platformName = row.platform;
    AdsScene scene({.withWrapper = true, .harness = options});
    engine::FixedSystemValues values;
    // The adult row expects the user id "adcb" for this device id; the minor row expects no
    // SetUserId call at all.
    values.deviceUniqueIdentifier = "ab-cd";
    engine::FixedSystemInfo device(values);
    engine::PlayerPrefs::SetInt("PlayerAge", row.playerAge);

    scene.Build();

    EXPECT_EQ(scene.kit->Calls(), row.calls);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("ADID"));
    // A missing key would return "unset", so this compares what was really stored.
    EXPECT_EQ(engine::PlayerPrefs::GetString("ADID", "unset"), "");
}

// The calls that both players share, between the consent calls and Init.
const std::vector<std::string> kStartTail{"EnableClientSideCallbacks()",
                                          "SetMetaData(Facebook_IS_CacheFlag, IMAGE)"};

// Builds the whole expected start: the player's own calls, the shared tail, then Init and the
// validation. The adult's single call grows to five entries, the minor's seven to eleven. The
// comparison is ordered, so consent settings that arrive after Init fail the test.
std::vector<std::string> Calls(std::vector<std::string> consent, const std::string& appKey) {
    consent.insert(consent.end(), kStartTail.begin(), kStartTail.end());
    consent.push_back("Init(" + appKey + ", RewardedVideo, Interstitial)");
    consent.push_back("ValidateIntegration()");
    return consent;
}

INSTANTIATE_TEST_SUITE_P(
    Players, AdsStartTest,
    ::testing::Values(StartCase{"MinorGetsTheChildDirectedSettingsAndNoUserId", "Linux", 12,
                                Calls({"SetMetaData(is_child_directed, true)", "SetConsent(false)",
                                       "SetMetaData(do_not_sell, true)",
                                       "SetMetaData(AppLovin_AgeRestrictedUser, true)",
                                       "SetMetaData(AdColony_COPPA, true)", "SetMetaData(AdMob_TFCD, true)",
                                       "SetMetaData(AdMob_TFUA, true)"},
                                      "3f9a1c7e2")},
                      StartCase{"AdultGetsTheDerivedUserIdAndNoConsentCall", "Android", 30,
                                Calls({"SetUserId(adcb)"}, "8b04d5e61")}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return param.param.name; });

// Traces the clock: nothing at 0.9 s, and at 1.1 s the one second mark has passed and the credits
// are asked for. ValidateIntegration() was already called during the start and comes a second time
// here.
TEST(AdsRunTest, PauseAndResumeReachTheKitAndCreditsAreAskedForOnceAfterOneSecond) {
    AdsScene scene;
    scene.Build();
    scene.kit->ClearCalls();

    scene.harness.StepSeconds(0.9);
    EXPECT_TRUE(scene.kit->Calls().empty());
    scene.harness.StepSeconds(0.2);
    EXPECT_EQ(scene.kit->Calls(),
              (std::vector<std::string>{"GetOfferwallCredits()", "ValidateIntegration()"}));
    scene.kit->ClearCalls();
    scene.harness.SetPaused(true);
    scene.harness.SetPaused(false);
    // Six seconds are long enough for a repeating one second timer to show itself; the list holds
    // just the two pause calls, so the credits request does not repeat.
    scene.harness.StepSeconds(6.0);
    EXPECT_EQ(scene.kit->Calls(),
              (std::vector<std::string>{"OnApplicationPause(true)", "OnApplicationPause(false)"}));
}

// The polls fall at 1, 6, 11 and 16 s while the clock stops at 1.5, 6.5, 11.5 and 16.5 s, so each
// change of availability is made between two polls. They see unavailable, true, false and true,
// and the two changes to true are announced while the change to false stays silent.
TEST(AdsRunTest, ThePollAnnouncesOnlyAChangeToTrueAndAgainAfterAReward) {
    AdsScene scene;
    scene.Build();
    std::vector<bool> announced;
    scene.facade->onVideoAdAvaible += [&announced](bool available) { announced.push_back(available); };
    engine::LogCapture log;

    // The poll looks 1 s after the start, then every 5 s.
    scene.harness.StepSeconds(1.5);
    scene.kit->SetRewardedVideoAvailable(true);
    scene.harness.StepSeconds(5.0);
    scene.kit->SetRewardedVideoAvailable(false);
    scene.harness.StepSeconds(5.0);
    scene.kit->SetRewardedVideoAvailable(true);
    scene.harness.StepSeconds(5.0);
    EXPECT_EQ(announced, (std::vector<bool>{true, true}));

    scene.kit->Script(Kit::Request::ShowRewardedVideo,
                      {{0, Kit::Rewarded({"Bonus", "Coins", 5})}, {0, Kit::Ended()}, {0, Kit::Closed()}});
    scene.RequestVideo(1);
    // The poll at 21 s finds the same availability as the one at 16 s, so the third announcement
    // is owed to the reward in between.
    scene.harness.StepSeconds(5.0);
    EXPECT_EQ(announced, (std::vector<bool>{true, true, true}));

    // The kit's own callback announces both ways.
    scene.kit->Play({0, Kit::AvailabilityChanged(false)});
    scene.harness.StepFrames(1);
    EXPECT_EQ(announced, (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "AdAvailableFalse"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "AdAvailableTrue"));
}

// No frame is stepped between the request and the comparison: the stored time and the clock have
// to be the same moment for the equality to hold.
TEST(AdsRunTest, AVideoRequestRecordsTheGameClocksNow) {
    AdsScene scene;
    scene.kit->SetRewardedVideoAvailable(true);
    scene.Build();

    scene.RequestVideo(1);

    EXPECT_EQ(Quillmoss::VoveVuzuruzad::SaveManager::GetGlobalVar<sys::DateTime>("LastVideoAdShown", {}),
              Quillmoss::TimeManager::NTimeManager::CurrentTime());
    EXPECT_EQ(scene.kit->Calls().back(), "ShowRewardedVideo(IAPWindowAd)");
}

}  // namespace

namespace {

// Init() runs in Build() and again from the locator, and enabling is followed by another Init().
// Each time one handler per event must remain, since a second one would handle the same reward
// twice.
TEST(AdsSubscriptionTest, TheFacadeListensOnceAndNotWhileDisabled) {
    AdsScene scene;
    scene.kit->SetRewardedVideoAvailable(true);
    scene.kit->Script(Kit::Request::ShowRewardedVideo,
                      {{0, Kit::Rewarded({"Bonus", "Coins", 5})}, {0, Kit::Ended()}, {0, Kit::Closed()}});
    scene.Build();
    auto& zeni = engine::GameObject::Create("Zeni").AddComponent<Zeni>();
    zeni.adsManager = scene.facade;
    EXPECT_EQ(Zeni::Ads(), scene.facade);
    // The locator's start initialises the facade a second time.
    scene.harness.StepFrames(1);
    EXPECT_TRUE(scene.facade->itsSubscribed);

    scene.RequestVideo(1);
    scene.harness.StepFrames(1);
    // A doubled subscription would process the one scripted reward twice and make the journal
    // longer than six lines.
    EXPECT_EQ(scene.journal.Lines().size(), 6u);

    scene.facade->SetEnabled(false);
    EXPECT_FALSE(scene.facade->itsSubscribed);
    // Disabling has to take the handlers off all three sources, the wrapper, the offerwall holder
    // and the survey holder, not just clear the flag.
    EXPECT_TRUE(scene.wrapper->onVideoAdHasEnded.Empty());
    EXPECT_TRUE(scene.wrapper->onAdAvaible.Empty());
    EXPECT_TRUE(scene.offerwall->onOfferwallCreditAvaible.Empty());
    EXPECT_TRUE(scene.surveys->onSurveyReward.Empty());

    scene.facade->SetEnabled(true);
    scene.facade->Init();
    EXPECT_EQ(scene.wrapper->onVideoAdHasEnded.Count(), 1u);
    EXPECT_EQ(scene.offerwall->onOfferwallCreditAvaible.Count(), 1u);
}

// Build() is left out on purpose: the wrapper is made by hand, so no facade subscribes to its
// events.
TEST(AdsSubscriptionTest, ARewardNobodyListensForReportsNoRevenue) {
    AdsScene scene({.withWrapper = true, .harness = {}});
    scene.kit->SetRewardedVideoAvailable(true);
    scene.kit->Script(Kit::Request::ShowRewardedVideo, {{0, Kit::Rewarded({"Bonus", "Coins", 5})}});
    auto& wrapper = engine::GameObject::Create("Ads").AddComponent<AdsManager>();

    wrapper.ShowVideo("SkipTravel");
    scene.harness.StepFrames(1);

    // The script holds a reward with no ended or closed callback, so the reward alone sets
    // videoended and clears adPlaying.
    EXPECT_TRUE(wrapper.videoended);
    EXPECT_FALSE(wrapper.adPlaying);
    EXPECT_TRUE(scene.journal.Lines().empty());
}

}  // namespace
