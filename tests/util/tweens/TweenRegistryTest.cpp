/*
 * Drives a TweenRegistry by hand, passing it frame times directly without an engine harness. The
 * fixture's tweens ease linearly and append each update and finish to one shared list, so a test
 * can compare both the order of callbacks and the progress and value seen in them. A tween that
 * stops stays registered until a later pass removes it, which is why many tests run one more pass
 * before counting. Tests that need null callbacks, real-time advance or creation inside a callback
 * build their tweens themselves.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/tweens/Tween.h"
#include "util/tweens/TweenRegistry.h"

namespace Tessel_Framework {
namespace {

// What a tween reported, in order.
struct Report {
    std::string what;
    float progress;
    float value;

    // Floats compare exactly here, so expected reports use numbers such as 0.25 and 2.5 that
    // binary floats hold without rounding.
    friend bool operator==(const Report&, const Report&) = default;
};

class TweenRegistryTest : public ::testing::Test {
protected:
    // The returned pointer keeps the tween readable after the registry has let it go.
    std::shared_ptr<Tween> Start(const std::string& key, float from, float to, float duration) {
        auto tween = std::make_shared<Tween>(
            Tween::Config{key, from, to, duration}, [](float t) { return t; },
            [this](Tween& t) {
                reports_.push_back({"update", t.Progress(), t.Value()});
            },
            [this](Tween& t) {
                reports_.push_back({"finish", t.Progress(), t.Value()});
            });
        registry_.Add(tween);
        return tween;
    }
    // Gives the same step as scaled and as real time, so the two kinds of tween would advance
    // alike.
    void Pass(float deltaTime) { registry_.Pass(deltaTime, deltaTime); }

    TweenRegistry registry_;
    std::vector<Report> reports_;
};

TEST_F(TweenRegistryTest, LinearTweenReportsEachStepThenFinishesAndLeaves) {
    Start("move", 0.0f, 10.0f, 2.0f);
    for (int frame = 0; frame < 4; ++frame) {
        Pass(0.5f);
    }
    // The last step reports its update before the finish, both within the fourth pass.
    const std::vector<Report> expected = {{"update", 0.25f, 2.5f},
                                          {"update", 0.5f, 5.0f},
                                          {"update", 0.75f, 7.5f},
                                          {"update", 1.0f, 10.0f},
                                          {"finish", 1.0f, 10.0f}};
    EXPECT_EQ(reports_, expected);
    EXPECT_EQ(registry_.Count(), 1U) << "a stopped tween stays until the next pass";
    Pass(0.5f);
    EXPECT_EQ(registry_.Count(), 0U);
    EXPECT_EQ(reports_.size(), expected.size());
}

TEST_F(TweenRegistryTest, OvershootingAdvanceCompletesWithProgressOne) {
    const auto tween = Start("jump", 2.0f, 4.0f, 1.0f);
    Pass(0.25f);
    // After a quarter of the way from 2 to 4 the value is 2.5, and so is its delta, because the
    // first step is measured from 0.
    EXPECT_FLOAT_EQ(tween->DeltaValue(), tween->Value()) << "the value starts at 0, not at the start value";
    EXPECT_FLOAT_EQ(tween->DeltaProgress(), tween->Progress());
    Pass(7.0f);
    // The time is held at the duration, not 7.25, so progress cannot pass 1 and the value ends at
    // 4.
    EXPECT_FLOAT_EQ(tween->Time(), 1.0f);
    EXPECT_EQ(reports_.back(), (Report{"finish", 1.0f, 4.0f}));
    EXPECT_EQ(tween->CurrentState(), Tween::State::Stopped);
}

TEST_F(TweenRegistryTest, ZeroDurationCompletesAtItsFirstAdvance) {
    Start("instant", 3.0f, 8.0f, 0.0f);
    // Without a duration to divide by, the first pass goes straight to progress 1 and the end
    // value; the start value 3 is never reported.
    Pass(0.1f);
    EXPECT_EQ(reports_, (std::vector<Report>{{"update", 1.0f, 8.0f}, {"finish", 1.0f, 8.0f}}));
}

TEST_F(TweenRegistryTest, SameKeyReplacesTheRunningTweenSilently) {
    const auto first = Start("slide", 0.0f, 1.0f, 1.0f);
    Pass(0.5f);
    reports_.clear();
    const auto second = Start("slide", 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(first->CurrentState(), Tween::State::Stopped);
    EXPECT_TRUE(reports_.empty()) << "no finish for the replaced tween";
    Pass(0.25f);
    EXPECT_FLOAT_EQ(second->Time(), 0.25f);
    // The replaced tween keeps the time it had reached, while its successor began again from 0.
    EXPECT_FLOAT_EQ(first->Time(), 0.5f);
    EXPECT_EQ(registry_.Count(), 1U);
    EXPECT_EQ(registry_.Find("slide"), second);
}

TEST_F(TweenRegistryTest, PausedTweenKeepsItsTimeAndStays) {
    const auto tween = Start("wait", 0.0f, 1.0f, 1.0f);
    Pass(0.25f);
    tween->Pause();
    // Ten seconds would finish the tween many times over if a paused one still advanced.
    for (int frame = 0; frame < 10; ++frame) {
        Pass(1.0f);
    }
    EXPECT_FLOAT_EQ(tween->Time(), 0.25f);
    EXPECT_EQ(registry_.Count(), 1U);
    tween->Resume();
    Pass(0.25f);
    EXPECT_FLOAT_EQ(tween->Progress(), 0.5f);
}

TEST_F(TweenRegistryTest, StopActionsDecideTheCallbacksAndRunOnce) {
    struct StopCase {
        Tween::StopAction action;
        std::vector<Report> reports;
    };
    // Each case stops at 0.5 of 2 seconds, progress 0.25 and value 2.5. Completing first jumps to
    // the end and reports it, CallFinish reports the place reached, and DoNothing is silent.
    const std::vector<StopCase> cases = {
        {Tween::StopAction::CompleteInterpolationAndCallFinish,
         {{"update", 1.0f, 10.0f}, {"finish", 1.0f, 10.0f}}},
        {Tween::StopAction::CallFinish, {{"finish", 0.25f, 2.5f}}},
        {Tween::StopAction::DoNothing, {}},
    };
    for (const StopCase& stop : cases) {
        const auto tween = Start("stop", 0.0f, 10.0f, 2.0f);
        Pass(0.5f);
        reports_.clear();
        tween->Stop(stop.action);
        // A stopped tween is final: neither a second stop, a resume nor a further pass may add a
        // report.
        tween->Stop(Tween::StopAction::CompleteInterpolationAndCallFinish);
        tween->Resume();
        Pass(0.5f);
        EXPECT_EQ(reports_, stop.reports) << static_cast<int>(stop.action);
    }
}

TEST_F(TweenRegistryTest, TweensStoppedOutsideAPassLeaveAtTheNext) {
    const auto stopped = Start("stopped", 0.0f, 1.0f, 10.0f);
    const auto set = Start("set", 0.0f, 1.0f, 10.0f);
    const auto kept = Start("kept", 0.0f, 1.0f, 10.0f);
    const auto early =
        std::make_shared<Tween>(Tween::Config{"early", 0.0f, 1.0f, 10.0f}, nullptr, nullptr, nullptr);
    early->Stop(Tween::StopAction::DoNothing);
    registry_.Add(early);
    TweenRegistry other;
    // The same tween now sits in two registries, and each has to drop it in its own pass.
    other.Add(set);

    Pass(0.5f);
    EXPECT_EQ(registry_.Find("early"), nullptr) << "registered already stopped";
    EXPECT_EQ(registry_.Count(), 3U);

    stopped->Stop(Tween::StopAction::DoNothing);
    // Setting the state directly must lead to removal just as Stop does.
    set->SetCurrentState(Tween::State::Stopped);
    Pass(0.5f);
    other.Pass(0.5f, 0.5f);
    EXPECT_EQ(registry_.Count(), 1U);
    EXPECT_EQ(registry_.Find("kept"), kept);
    EXPECT_EQ(other.Count(), 0U) << "each registry of a tween sees it stop";
}

TEST_F(TweenRegistryTest, TweensMadeDuringAPassWaitForTheNextOne) {
    std::shared_ptr<Tween> spawned;
    std::shared_ptr<Tween> replacement;
    auto spawner = std::make_shared<Tween>(
        Tween::Config{"a", 0.0f, 1.0f, 10.0f}, [](float t) { return t; },
        [&](Tween&) {
            // Spawns on the first update only; otherwise every pass would start both tweens afresh
            // and their times could not build up.
            if (!spawned) {
                spawned = Start("new", 0.0f, 1.0f, 10.0f);
                replacement = Start("b", 0.0f, 1.0f, 10.0f);
            }
        },
        nullptr);
    registry_.Add(spawner);
    const auto replaced = Start("b", 0.0f, 1.0f, 10.0f);
    // The spawner runs before "b" is visited, so the replacement takes the old tween's place in
    // this pass and the old one never advances.
    Pass(1.0f);
    EXPECT_FLOAT_EQ(spawned->Time(), 0.0f) << "a new key waits for the next pass";
    EXPECT_FLOAT_EQ(replacement->Time(), 1.0f) << "a replacement under a key not visited yet advances now";
    EXPECT_FLOAT_EQ(replaced->Time(), 0.0f);
    Pass(1.0f);
    EXPECT_FLOAT_EQ(spawner->Time(), 2.0f);
    EXPECT_FLOAT_EQ(spawned->Time(), 1.0f);
    EXPECT_FLOAT_EQ(replacement->Time(), 2.0f);
}

TEST_F(TweenRegistryTest, UnscaledTweensAdvanceByRealFrameTime) {
    auto unscaled = std::make_shared<Tween>(
        Tween::Config{"real", 0.0f, 1.0f, 1.0f, true}, [](float t) { return t; }, nullptr, nullptr);
    const auto scaled = Start("game", 0.0f, 1.0f, 1.0f);
    registry_.Add(unscaled);
    // Scaled time stands still while half a real second passes, so only the tween with the
    // unscaled flag moves.
    registry_.Pass(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(unscaled->Time(), 0.5f);
    EXPECT_FLOAT_EQ(scaled->Time(), 0.0f);
}

}  // namespace
}  // namespace Tessel_Framework
