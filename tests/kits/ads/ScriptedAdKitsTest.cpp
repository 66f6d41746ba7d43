/*
 * Checks when ad callbacks reach a listener, from a kit that plays a written script and from a
 * local kit that acts out a rewarded video by itself. The tests issue a request, step the harness
 * by frames or seconds, and then read the listener's notes, whose frame numbers make both the
 * order and the timing visible. The last test asks the facades with no kit installed.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/time/Time.h"
#include "platform/kits/ads/AdMediation.h"
#include "platform/kits/ads/KitCallbackPlayer.h"
#include "platform/kits/ads/LocalAdMediationKit.h"
#include "platform/kits/ads/Offerwall.h"
#include "platform/kits/ads/ScriptedAdMediationKit.h"
#include "platform/kits/ads/ScriptedOfferwallKit.h"
#include "tests/support/EngineHarness.h"

namespace {

using Kit = kits::ScriptedAdMediationKit;

// Notes each video callback with the frame it came in.
class FrameNotingListener final : public kits::AdMediationListener {
public:
    // One entry per callback in order of arrival, such as "5 ended" for an end heard in frame 5.
    std::vector<std::string> notes;

    void OnRewardedVideoAdOpened() override { Note("opened"); }
    void OnRewardedVideoAdStarted() override { Note("started"); }
    void OnRewardedVideoAvailabilityChanged(bool available) override {
        Note(available ? "available" : "unavailable");
    }
    void OnRewardedVideoAdRewarded(const kits::AdPlacementInfo& placement) override {
        Note("rewarded " + placement.name + " " + placement.rewardName + " " +
             std::to_string(placement.rewardAmount));
    }
    void OnRewardedVideoAdEnded() override { Note("ended"); }
    void OnRewardedVideoAdClosed() override { Note("closed"); }
    void OnRewardedVideoAdShowFailed(const kits::AdError& error) override {
        Note("failed " + error.description);
    }
    // The interstitial and offerwall callbacks do nothing, so they can't disturb the exact lists
    // and counts of notes that the tests compare.
    void OnInterstitialAdReady() override {}
    void OnInterstitialAdLoadFailed(const kits::AdError& /*error*/) override {}
    void OnInterstitialAdShowSucceeded() override {}
    void OnInterstitialAdShowFailed(const kits::AdError& /*error*/) override {}
    void OnInterstitialAdClicked() override {}
    void OnInterstitialAdOpened() override {}
    void OnInterstitialAdClosed() override {}
    void OnOfferwallAvailable(bool /*available*/) override {}
    void OnOfferwallOpened() override {}
    void OnOfferwallShowFailed(const kits::AdError& /*error*/) override {}
    void OnOfferwallAdCredited(const engine::Json& /*credits*/) override {}
    void OnGetOfferwallCreditsFailed(const kits::AdError& /*error*/) override {}
    void OnOfferwallClosed() override {}

private:
    void Note(const std::string& what) {
        notes.push_back(std::to_string(engine::Time::FrameCount()) + " " + what);
    }
};

// The delays count from the frame after the request. It is made after 2 frames, so delay 0 lands
// in frame 3, delay 2 in frame 5 and delay 3 in frame 6. The two steps that share delay 2 arrive
// in the same frame and keep their script order.
TEST(ScriptedAdKitTest, EachRequestPlaysItsScriptAtTheChosenFramesInOrder) {
    EngineHarness harness;
    harness.StepFrames(2);
    Kit kit;
    FrameNotingListener listener;
    kit.SetListener(&listener);
    kit.Script(Kit::Request::ShowRewardedVideo, {{0, Kit::Opened()},
                                                 {2, Kit::Rewarded({"Bonus", "Coins", 5})},
                                                 {2, Kit::Ended()},
                                                 {3, Kit::Closed()}});

    kit.ShowRewardedVideo("SkipTravel");
    // Five steps reach frame 7, one past the last callback, so a callback played twice or late by
    // a frame would show up in the notes.
    harness.StepFrames(5);

    EXPECT_EQ(listener.notes,
              (std::vector<std::string>{"3 opened", "5 rewarded Bonus Coins 5", "5 ended", "6 closed"}));
    EXPECT_EQ(kit.Calls(), (std::vector<std::string>{"ShowRewardedVideo(SkipTravel)"}));
}

TEST(ScriptedAdKitTest, ACallbackDueWithNoListenerIsLost) {
    EngineHarness harness;
    Kit kit;
    FrameNotingListener listener;
    // Due in the next frame, while no listener is set yet. The kit doesn't hold it back for the
    // listener that arrives afterwards, so a listener has to be set before the frame in which a
    // callback falls due.
    kit.Play({0, Kit::AvailabilityChanged(true)});
    harness.StepFrames(1);
    kit.SetListener(&listener);
    harness.StepFrames(1);

    EXPECT_TRUE(listener.notes.empty());
}

TEST(LocalAdKitTest, AVideoRewardsTheSettingsRewardAfterThreeSecondsThenEndsAndCloses) {
    EngineHarness harness;
    const auto kit = kits::MakeLocalAdMediationKit(25, "Coins");
    FrameNotingListener listener;
    kit->SetListener(&listener);
    ASSERT_TRUE(kit->IsRewardedVideoAvailable());
    EXPECT_FALSE(kit->IsOfferwallAvailable());

    kit->ShowRewardedVideo("IAPWindowAd");
    // At 2.9 seconds only one note is there; the further 0.2 carries the time past three seconds
    // and brings the other three. The margins on both sides keep the check independent of the
    // exact frame that crosses the mark.
    harness.StepSeconds(2.9);
    EXPECT_EQ(listener.notes.size(), 1u);
    harness.StepSeconds(0.2);

    ASSERT_EQ(listener.notes.size(), 4u);
    // Searched for as a part of the note, because each note begins with a frame number that this
    // test doesn't fix.
    EXPECT_NE(listener.notes[1].find("rewarded DefaultRewardedVideo Coins 25"), std::string::npos);
    EXPECT_NE(listener.notes[3].find("closed"), std::string::npos);
}

// The facades hand out a kit that can be called even when none was installed, so callers need no
// check of their own: availability reads false and a placement comes back as an empty optional.
TEST(AdKitFacadesTest, WithoutAnInstalledKitNothingIsAvailable) {
    EngineHarness harness;
    EXPECT_FALSE(kits::AdMediation::Kit().IsRewardedVideoAvailable());
    EXPECT_FALSE(kits::Offerwall::Kit().IsConnected());
    EXPECT_FALSE(kits::Offerwall::Kit().CreatePlacement("offerwall_unit").has_value());
}

}  // namespace
