/*
 * Runs rewarded-video requests against a scripted ad kit and compares the scene's journal, line by
 * line, with the exact reports and answers expected. Small helpers build those lines, and each
 * table row combines a kit script, the requests to make and the results wanted at two moments:
 * when the requests return and after six seconds of frames. One parameterized body plays all the
 * rows; a separate test delivers a reward by hand during the wait that follows a close.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/ui/Screen.h"
#include "state/keys/KeysFile.h"
#include "tests/services/ads/AdsScene.h"

namespace {

using Kit = kits::ScriptedAdMediationKit;
using engine::ScreenOrientation;

const std::string kRewarded{AdjustKeys::KeysFile::Rewarded_AD_Android};
const std::string kRevenue{AdjustKeys::KeysFile::Ad_Revenue_Android};

std::string VideoReport(const std::string& placement, const std::string& error, const std::string& status,
                        const std::string& statusId) {
    return "(PlacementName=\"" + placement + "\", Error=\"" + error + "\", Status=\"" + status +
           "\", StatusID=\"" + statusId + "\")";
}
std::string Completed(const std::string& placement) {
    return VideoReport(placement, "0", "Completed", "1");
}
std::string Cancelled() {
    return VideoReport("", "0", "Cancelled", "0");
}
// The order is part of the expectation: the two placement reports come first, then the answer to
// the caller, then the watched event and the two revenue lines. An empty answer leaves its line
// out, for a reward that arrives after the request was already answered. Both kit placements carry
// 50 Coins, hence the fixed 50.
std::vector<std::string> RewardedReports(const std::string& placement, const std::string& answer) {
    std::vector<std::string> lines{"analytics:AdPlacement_Video" + Completed(placement),
                                   "attribution:" + kRewarded + Completed(placement)};
    if (!answer.empty()) {
        lines.push_back(answer);
    }
    lines.insert(lines.end(),
                 {"engine:AdWatched(placement=\"" + placement + "\")",
                  "attribution:" + kRevenue + "() revenue 50 Coins", "analytics:AdRevenue(Micros=50)"});
    return lines;
}
std::vector<std::string> CancelledReports(const std::string& answer) {
    return {"analytics:AdPlacement_Video" + Cancelled(), "attribution:" + kRewarded + Cancelled(), answer};
}
// When the kit reports this placement name, the expected lines carry the name given in the request
// instead; another kit name, such as "Bonus", is kept.
const kits::AdPlacementInfo kDefaultPlacement{"DefaultRewardedVideo", "Coins", 50};
const kits::AdPlacementInfo kBonusPlacement{"Bonus", "Coins", 50};
const std::vector<Kit::Step> kNormalOrder{
    {1, Kit::Rewarded(kDefaultPlacement)}, {1, Kit::Ended()}, {1, Kit::Closed()}};

// A row states only what differs from these defaults. The loader defaults to shown at return
// because a video that does start is answered in later frames.
struct OutcomeCase {
    std::string name;
    bool withWrapper = true;
    bool videoAvailable = true;
    std::vector<Kit::Step> script{};
    // The requests made before any frame runs; none given: one for "IAPWindowAd".
    std::function<void(AdsScene&)> requests{};
    std::vector<std::string> answeredAtReturn{};
    bool loaderShownAtReturn = true;
    // Holds the whole journal after the wait, so lines already listed in answeredAtReturn must be
    // repeated here.
    std::vector<std::string> journal{};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

class VideoOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(VideoOutcomeTest, EachOutcomeAnswersOnceAndReportsInOrder) {
    const OutcomeCase& row = GetParam();
    AdsScene scene({.withWrapper = row.withWrapper, .harness = {}});
    scene.kit->SetRewardedVideoAvailable(row.videoAvailable);
    scene.kit->Script(Kit::Request::ShowRewardedVideo, row.script);
    scene.Build();

    if (row.requests) {
        row.requests(scene);
    } else {
        scene.RequestVideo(1);
    }
    // No frame has run yet, so only lines written inside the request calls themselves can be
    // present.
    EXPECT_EQ(scene.journal.Lines(), row.answeredAtReturn);
    EXPECT_EQ(scene.loader->ActiveSelf(), row.loaderShownAtReturn);

    // Long enough for the wait for a late reward.
    scene.harness.StepSeconds(6.0);
    // The full list is compared, so a second answer, a missing report or two swapped lines each
    // fail the row.
    EXPECT_EQ(scene.journal.Lines(), row.journal);
    EXPECT_FALSE(scene.loader->ActiveSelf());
    // The rows that expect AutoRotation are the two where the video closes and the request is
    // answered as cancelled; a failed show stays in Portrait.
    EXPECT_EQ(engine::Screen::Orientation(), row.orientation);
}

// Reads as request 1, not completed, then name/currency/amount, here empty, empty and 0.
const std::string kCancelledAnswer = "answer 1: false //0";

// In the row with the late reward, the close at 1 yields the three cancelled lines and the reward
// at 2 adds five more, with the revenue but without a second answer.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, VideoOutcomeTest,
    ::testing::Values(
        OutcomeCase{.name = "NoWrapperNeverAnswers", .withWrapper = false, .loaderShownAtReturn = false},
        OutcomeCase{.name = "NoVideoAnswersBeforeReturning",
                    .videoAvailable = false,
                    .answeredAtReturn = CancelledReports(kCancelledAnswer),
                    .loaderShownAtReturn = false,
                    .journal = CancelledReports(kCancelledAnswer)},
        OutcomeCase{.name = "RewardedInNormalOrderTakesTheRequestedName",
                    .script = kNormalOrder,
                    .journal = RewardedReports("IAPWindowAd", "answer 1: true IAPWindowAd/Coins/50")},
        OutcomeCase{.name = "RewardedKeepsAnotherKitPlacementName",
                    .script = {{1, Kit::Rewarded(kBonusPlacement)}, {1, Kit::Ended()}, {1, Kit::Closed()}},
                    .journal = RewardedReports("Bonus", "answer 1: true Bonus/Coins/50")},
        OutcomeCase{.name = "ShowFailedReportsTheError",
                    .script = {{1, Kit::ShowFailed({"No fill", 509})}},
                    .journal = {"analytics:AdPlacement_Video" + VideoReport("", "No fill", "Error", "-1"),
                                "attribution:" + kRewarded + VideoReport("", "No fill", "Error", "-1"),
                                kCancelledAnswer}},
        OutcomeCase{.name = "ClosedBeforeALateRewardAnswersCancelledOnce",
                    .script = {{1, Kit::Closed()}, {2, Kit::Rewarded(kBonusPlacement)}, {2, Kit::Ended()}},
                    .journal = Joined(CancelledReports(kCancelledAnswer), RewardedReports("Bonus", "")),
                    .orientation = ScreenOrientation::AutoRotation},
        OutcomeCase{.name = "EndedAndClosedWithoutARewardAnswersCancelled",
                    .script = {{1, Kit::Ended()}, {1, Kit::Closed()}},
                    .journal = CancelledReports(kCancelledAnswer),
                    .orientation = ScreenOrientation::AutoRotation},
        OutcomeCase{
            .name = "ASecondRequestWhilePlayingTakesTheVideosAnswer",
            .script = kNormalOrder,
            .requests =
                [](AdsScene& scene) {
                    scene.RequestVideo(1);
                    // Request 1 is answered as cancelled within this call, with no placement
                    // reports, and the one video then pays out to request 2 under the name
                    // "SkipTravel".
                    scene.RequestVideo(2, "SkipTravel");
                },
            .answeredAtReturn = {kCancelledAnswer},
            .journal = Joined({kCancelledAnswer},
                              RewardedReports("SkipTravel", "answer 2: true SkipTravel/Coins/50"))},
        OutcomeCase{
            .name = "ARequestMadeInsideTheAnswerKeepsItsOwn",
            .script = kNormalOrder,
            .requests =
                [](AdsScene& scene) {
                    // The first answer asks again, as a caller offering "another video" would.
                    scene.facade->ShowVideoAd(
                        [&scene](const PlacementReward& reward, bool completed) {
                            scene.AnswerNoter(1)(reward, completed);
                            // Runs before the first video's watched and revenue lines are written,
                            // so the row fails if the new request's name leaks into them. The
                            // script is set once, yet both requests are expected to play through
                            // it.
                            scene.RequestVideo(2, "DoubleReward");
                        },
                        "IAPWindowAd");
                },
            .answeredAtReturn = {},
            .journal = Joined(RewardedReports("IAPWindowAd", "answer 1: true IAPWindowAd/Coins/50"),
                              RewardedReports("DoubleReward", "answer 2: true DoubleReward/Coins/50"))}),
    [](const ::testing::TestParamInfo<OutcomeCase>& param) { return param.param.name; });

TEST(LateRewardTest, AVideoEndedAndClosedWaitsFiveSecondsForItsReward) {
    AdsScene scene;
    scene.kit->SetRewardedVideoAvailable(true);
    scene.kit->Script(Kit::Request::ShowRewardedVideo, {{1, Kit::Ended()}, {1, Kit::Closed()}});
    scene.Build();

    scene.RequestVideo(1);
    // Four of the five seconds: a cancelled answer given too early would already be in the
    // journal.
    scene.harness.StepSeconds(4.0);
    EXPECT_TRUE(scene.journal.Lines().empty());

    scene.kit->Play({0, Kit::Rewarded(kDefaultPlacement)});
    // Brings the total to six seconds, past the end of the wait, so a cancelled answer following
    // the reward would show up as an extra line.
    scene.harness.StepSeconds(2.0);
    EXPECT_EQ(scene.journal.Lines(), RewardedReports("IAPWindowAd", "answer 1: true IAPWindowAd/Coins/50"));
    EXPECT_EQ(engine::Screen::Orientation(), ScreenOrientation::Portrait);
}

}  // namespace
