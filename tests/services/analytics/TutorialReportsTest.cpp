/*
 * Drives tutorial progress, application focus and the saved finished flag, and checks which events
 * the recording analytics and attribution kits receive in return. The tests share the fixture's
 * harness and kits and the game's static tutorial and save state. A test starts the analytics,
 * records a finished block where it needs one, triggers a focus change, a quit or a flag write,
 * and then reads the kits. State written before the start counts as coming from an earlier
 * session.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/device/FixedSystemInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/analytics/RecordingAnalyticsKit.h"
#include "platform/kits/analytics/RecordingAttributionKit.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/tutorial/TutorialBlock.h"
#include "shell/tutorial/TutorialManager.h"
#include "state/save/DeclaredVariables.h"
#include "state/save/SaveManager.h"
#include "tests/services/analytics/StartedAnalytics.h"
#include "tests/support/EngineHarness.h"

namespace {

using Quillmoss::VoveVuzuruzad::SaveManager;
namespace DeclaredVariables = Quillmoss::VoveVuzuruzad::DeclaredVariables;

// The write is itself the trigger: the completion test expects its reports straight after this
// call, with no frame stepped in between.
void SetTutorialFinished(bool finished) {
    SaveManager::SetPersistentVariable<bool>(DeclaredVariables::FinishedTuto.id, finished);
}

class TutorialReportsTest : public ::testing::Test {
protected:
    // The authored train-arrival block.
    TutorialReportsTest() {
        block = Quillmoss::TutorialManager::GetInstance()->Blocks().at(Quillmoss::TutorialKeys::TrainArrive);
    }

    // Kept out of the constructor so that a test can write saved state before the analytics start.
    // Only the analytics kit is cleared, so attribution counts run from the fixture's
    // construction.
    void Start() {
        StartAnalytics(harness);
        analytics.Clear();
    }

    // The "complete" texts of the FTUE events sent, in order.
    std::vector<std::string> Reports() const {
        // Every FTUE event must carry "complete", because the result of Find is dereferenced at
        // once.
        std::vector<std::string> reports;
        for (const auto& event : analytics.Events()) {
            if (event.name == "FTUE") {
                reports.push_back(event.Find("complete")->ValueText());
            }
        }
        return reports;
    }

    // Declared first, so it is built before the device and the recording kits and destroyed after
    // them.
    EngineHarness harness;
    engine::FixedSystemInfo device;
    kits::RecordingAnalyticsKit analytics;
    kits::RecordingAttributionKit attribution;
    Quillmoss::TutorialBlock* block = nullptr;
};

TEST_F(TutorialReportsTest, LosingFocusOrQuittingMidTutorialReportsTheLastFinishedBlock) {
    Start();
    Quillmoss::TutorialManager::UpdateLastFinishedBlock(block);
    // The lost focus gives one report and the quit another, hence two "false" texts while the
    // tutorial is unfinished.
    harness.SetFocused(false);
    harness.StepFrames(1);
    harness.Quit();

    EXPECT_EQ(Reports(), (std::vector<std::string>{"false", "false"}));
    const auto event = analytics.Events().at(0);
    // Compared as a 64-bit integer, so a step sent as text would not match.
    EXPECT_EQ(event.Find("stepTutorial")->GetValue(),
              kits::AnalyticsParameter::Value{std::int64_t{block->order}});
    EXPECT_EQ(engine::PlayerPrefs::GetString("tutorialTracking"), "true");
    EXPECT_EQ(engine::PlayerPrefs::GetString("ApplicationQuitPause"),
              analytics.Events().back().Find("timeStamp")->ValueText())
        << "written with each report, the quit's last";
    ASSERT_EQ(attribution.Count(), 2u);
    const kits::AttributionEvent::Parameters step{{"Step", std::to_string(block->order)},
                                                  {"Name", block->name}};
    EXPECT_EQ(attribution.Events()[0].PartnerParameters(), step);
}

TEST_F(TutorialReportsTest, NothingIsReportedWithoutABlockOrAfterTheTutorial) {
    Start();
    harness.SetFocused(false);
    harness.StepFrames(1);
    SetTutorialFinished(true);
    Quillmoss::TutorialManager::UpdateLastFinishedBlock(block);
    harness.SetFocused(true);
    harness.StepFrames(1);
    // Regaining focus sends an event of its own, so both kits are emptied and the checks below
    // cover just the focus loss after the tutorial.
    analytics.Clear();
    attribution.Clear();

    harness.SetFocused(false);
    harness.StepFrames(1);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(attribution.Count(), 0u);
}

TEST_F(TutorialReportsTest, GainingFocusSendsFocusApp) {
    Start();
    harness.SetFocused(false);
    harness.SetFocused(true);
    harness.StepFrames(1);
    ASSERT_EQ(analytics.Count(), 1u);
    EXPECT_EQ(analytics.Events()[0].name, "OnFocusApp");
}

TEST_F(TutorialReportsTest, FinishingTheTutorialReportsItCompleteOncePerStart) {
    Start();
    // A second start on top of the fixture's. It needs its own frame to land, and its events are
    // then cleared away.
    FirebaseManager::Instance()->InitFirebase();
    harness.StepFrames(1);
    analytics.Clear();
    Quillmoss::TutorialManager::UpdateLastFinishedBlock(block);

    SetTutorialFinished(true);

    EXPECT_EQ(Reports(), (std::vector<std::string>{"true", "true"})) << "two starts, two subscriptions";
    // Each of the two subscriptions sends a step event and then a completed event, 2 x 2 = 4, so
    // index 1 is the first subscription's completed event.
    ASSERT_EQ(attribution.Count(), 4u);
    EXPECT_TRUE(attribution.Events()[1].PartnerParameters().empty()) << "the tutorial-completed event";
}

TEST_F(TutorialReportsTest, AWriteThatLeavesTheTutorialUnfinishedOrComesWithoutABlockReportsNothing) {
    Start();
    engine::LogCapture log;
    SetTutorialFinished(false);
    SetTutorialFinished(true);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no tutorial block"));

    // With a block recorded, the false value is what keeps the next write from reporting.
    Quillmoss::TutorialManager::UpdateLastFinishedBlock(block);
    SetTutorialFinished(false);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(TutorialReportsTest, ATutorialFinishedInAnEarlierSessionIsNotWatched) {
    // Written before the start, so the start finds the tutorial finished and the later write,
    // block or not, goes unreported.
    SetTutorialFinished(true);
    Start();
    Quillmoss::TutorialManager::UpdateLastFinishedBlock(block);
    SetTutorialFinished(true);
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
