/*
 * Exercises the static tween calls of TweenManager over stepped frames, from creation and pausing
 * to stopping and removal. Tests move time by stepping the harness, then look at the tweens they
 * kept, the values their callbacks stored and the shared finish counter. What a tween has reached
 * depends on how many frames ran after its creation, so the order of Create, Frames and Stop calls
 * matters throughout. The final test leaves the fixture aside and builds two harnesses in turn,
 * because one run must end before the next begins.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/time/Time.h"
#include "tests/support/EngineHarness.h"
#include "util/tweens/TweenManager.h"

namespace Tessel_Framework {
namespace {

using StopAction = Tween::StopAction;

class TweenManagerTest : public ::testing::Test {
protected:
    // A linear tween over `duration` that counts its finish calls.
    std::shared_ptr<Tween> Start(const TweenManager::Owner& owner, const std::string& id,
                                 float duration = 1.0f) {
        return TweenManager::Create(Tween::Config{owner, id, 0.0f, 1.0f, duration}, Easings::All::Linear,
                                    nullptr, [this](Tween&) { ++finishes_; });
    }
    void Frames(int count, double delta) { harness_.StepFrames(count, delta); }

    // Declared first, so the harness is constructed before the objects below are created and
    // outlives the other members.
    EngineHarness harness_;
    engine::GameObject& camera_ = engine::GameObject::Create("Camera");
    engine::GameObject& hud_ = engine::GameObject::Create("Hud");
    int finishes_ = 0;
};

TEST_F(TweenManagerTest, FirstCreateMakesOneManagerObjectThatSurvivesSceneLoads) {
    EXPECT_EQ(engine::GameObject::Find("TweenManager"), nullptr);
    Start(&camera_, "MoveSmoothly");
    Start(&hud_, "Fade");
    const auto managers = engine::FindObjectsOfType<TweenManager>();
    ASSERT_EQ(managers.size(), 1U);
    EXPECT_EQ(managers.front()->GetGameObject().GetScene().Name(), "DontDestroyOnLoad");

    // The stored manager must not be reused once its object is gone: after a frame has passed, the
    // next Create has to build another.
    engine::Destroy(managers.front()->GetGameObject());
    Frames(1, 0.1);
    Start(&camera_, "MoveSmoothly");
    EXPECT_NE(engine::GameObject::Find("TweenManager"), nullptr) << "made again after it was destroyed";
}

TEST_F(TweenManagerTest, TweenReportsThroughTheFramesAndLeavesAfterFinishing) {
    std::vector<float> values;
    TweenManager::Create(
        Tween::Config{&camera_, "MoveSmoothly", 0.0f, 10.0f, 2.0f}, Easings::All::Linear,
        [&values](Tween& tween) { values.push_back(tween.Value()); }, [this](Tween&) { ++finishes_; });
    // Each frame adds 0.5 of 2 seconds, a quarter of the way, so the value climbs by 2.5 and
    // reaches 10 in the fourth frame.
    Frames(4, 0.5);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f}));
    EXPECT_EQ(finishes_, 1);
    // Taken after the finish but before the next frame, while the finished tween is still
    // registered; the following frame removes it.
    const std::size_t registered = TweenManager::RegisteredCount();
    Frames(1, 0.5);
    EXPECT_EQ(TweenManager::RegisteredCount(), registered - 1);
}

TEST_F(TweenManagerTest, OwnerAndIdNameOneTween) {
    const auto first = Start(&camera_, "MoveSmoothly");
    Frames(1, 0.25);
    // The same owner and id form the same key, so this stops the first tween without its finish
    // call. The Hud's tween has another key and disturbs neither.
    const auto second = Start(&camera_, "MoveSmoothly");
    const auto other = Start(&hud_, "MoveSmoothly");
    EXPECT_EQ(first->CurrentState(), Tween::State::Stopped);
    // The key is the owner's instance ID followed by the id, which keeps equal ids of different
    // owners apart.
    EXPECT_EQ(first->CurrentConfig().UniqueId, std::to_string(camera_.GetInstanceID()) + "MoveSmoothly");
    // Both tweens were created after the first frame, so they have seen only this one and stand at
    // 0.25.
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(second->Time(), 0.25f);
    EXPECT_FLOAT_EQ(other->Time(), 0.25f);

    // An id without an owner reaches the tweens of both objects. Each calls its finish, giving 2;
    // the replaced one would have made it 3.
    TweenManager::StopTween("MoveSmoothly", StopAction::CallFinish);
    EXPECT_EQ(second->CurrentState(), Tween::State::Stopped);
    EXPECT_EQ(other->CurrentState(), Tween::State::Stopped);
    EXPECT_EQ(finishes_, 2) << "the replaced tween never finishes";
}

TEST_F(TweenManagerTest, OwnersMatchByObjectAndAGoneOwnerMatchesNone) {
    const auto onCamera = Start(&camera_, "Zoom");
    const auto onHud = Start(&hud_, "Zoom");
    const auto unowned = TweenManager::Create(Tween::Config{"Global", 0.0f, 1.0f, 1.0f}, Easings::All::Linear,
                                              nullptr, nullptr);
    // Only the Camera's tween is held at 0 while the Hud's goes on to 0.25.
    TweenManager::PauseTween(&camera_);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(onCamera->Time(), 0.0f);
    EXPECT_FLOAT_EQ(onHud->Time(), 0.25f);
    TweenManager::ResumeTween(&camera_);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(onCamera->Time(), 0.25f);

    engine::Destroy(hud_);
    Frames(1, 0.25);
    // A null owner matches the unowned tween and also the one whose owner was destroyed. Those two
    // have had at most three quarter-second frames of their one second, so they cannot have ended
    // by themselves: Stopped has to come from this call.
    TweenManager::StopTween(nullptr, StopAction::DoNothing);
    EXPECT_EQ(onHud->CurrentState(), Tween::State::Stopped);
    EXPECT_EQ(unowned->CurrentState(), Tween::State::Stopped);
    EXPECT_EQ(onCamera->CurrentState(), Tween::State::Running);
}

TEST_F(TweenManagerTest, FinishCallbacksMayStartTweensWhileStopping) {
    std::shared_ptr<Tween> chained;
    TweenManager::Create(Tween::Config{&camera_, "Leg1", 0.0f, 1.0f, 1.0f}, Easings::All::Linear, nullptr,
                         [&](Tween&) {
                             // Both tweens belong to the owner being stopped, and Leg1 even reuses
                             // the key of the tween whose finish is running. The stop must reach
                             // only tweens that existed when it began, or Leg2 would be stopped as
                             // soon as it was made.
                             chained = Start(&camera_, "Leg2");
                             Start(&camera_, "Leg1");
                         });
    TweenManager::StopTween(&camera_, StopAction::CallFinish);
    ASSERT_NE(chained, nullptr);
    EXPECT_EQ(chained->CurrentState(), Tween::State::Running);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(chained->Time(), 0.25f);
}

TEST_F(TweenManagerTest, DelayFiresOnceItsTimeHasPassed) {
    TweenManager::Delay(&camera_, "Wait", 1.5f, false, [this](Tween&) { ++finishes_; });
    // Five frames make 1.25 seconds, short of 1.5; the sixth reaches it exactly.
    Frames(5, 0.25);
    EXPECT_EQ(finishes_, 0);
    Frames(1, 0.25);
    EXPECT_EQ(finishes_, 1);

    engine::Time::SetTimeScale(0.0f);
    TweenManager::Delay(&camera_, "Scaled", 0.5f, false, [this](Tween&) { ++finishes_; });
    TweenManager::Delay(&camera_, "Real", 0.5f, true, [this](Tween&) { finishes_ += 10; });
    // One real second passes but no scaled time. The counter goes from 1 to 11 through the
    // real-time delay alone; the scaled one would add another 1, and a second real-time call
    // another 10.
    Frames(4, 0.25);
    EXPECT_EQ(finishes_, 11) << "only the real-time delay fires while time stands still";
}

TEST_F(TweenManagerTest, MoreManagersDoNotSpeedTweensUp) {
    const auto tween = Start(&camera_, "MoveSmoothly", 10.0f);
    // Two managers now receive the same frames. If each advanced the tweens, two half-second
    // frames would give 2.0 instead of 1.0.
    engine::GameObject::Create("Extra").AddComponent<TweenManager>();
    Frames(2, 0.5);
    EXPECT_FLOAT_EQ(tween->Time(), 1.0f);
}

TEST_F(TweenManagerTest, UnknownEaseIsReportedAndEasesLinearly) {
    engine::LogCapture log;
    // Starts at a value the tween cannot report, so a callback that never ran would show. Linear
    // easing gives a quarter of 8, which is 2.
    float value = -1.0f;
    TweenManager::Create(
        Tween::Config{&camera_, "Odd", 0.0f, 8.0f, 1.0f}, static_cast<Easings::All>(4096),
        [&value](Tween& tween) { value = tween.Value(); }, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "4096"));
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

// Nothing of a run reaches the next: its tweens go with it, and the next run's first Create makes a manager
// of its own that advances from the first frame on.
TEST(TweenRunTest, ANewRunStartsWithNoTweens) {
    int finishes = 0;
    const auto countFinish = [&finishes](Tween&) { ++finishes; };
    {
        EngineHarness first;
        TweenManager::Create(Tween::Config{"Left", 0.0f, 1.0f, 10.0f}, Easings::All::Linear, nullptr,
                             countFinish);
        first.StepFrames(3, 0.25);
    }
    // The tween had run 0.75 of its 10 seconds, so it was dropped with its harness and did not
    // leave by finishing. With no harness alive, Create throws.
    EXPECT_EQ(TweenManager::RegisteredCount(), 0u);
    EXPECT_THROW(TweenManager::Create(Tween::Config{"Late", 0.0f, 1.0f, 1.0f}, Easings::All::Linear, nullptr,
                                      countFinish),
                 std::logic_error);

    EngineHarness second;
    EXPECT_EQ(TweenManager::RegisteredCount(), 0u);
    TweenManager::Create(Tween::Config{"Next", 0.0f, 1.0f, 0.5f}, Easings::All::Linear, nullptr, countFinish);
    EXPECT_NE(engine::GameObject::Find("TweenManager"), nullptr);
    // Next needs two of these three frames, and its finish is the only one counted.
    second.StepFrames(3, 0.25);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace Tessel_Framework
