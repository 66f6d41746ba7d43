/*
 * Exercises the queue that carries actions from whichever thread adds them to the main thread.
 * Actions enter through the clock component's OnTimeUp or the static ExecuteInUpdate, and nothing
 * runs until the harness steps a frame, which takes the waiting actions as one batch. The tests
 * therefore queue first, check that nothing has happened yet where that matters, then step and
 * inspect what was recorded.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "tests/support/EngineHarness.h"
#include "util/time/NTimeManager.h"

namespace {

using Quillmoss::TimeManager::NTimeManager;

class MainThreadQueueTest : public testing::Test {
protected:
    EngineHarness harness;
    // Declared after the harness because members initialise in order and the component is created
    // inside the running engine.
    NTimeManager& clockManager = engine::GameObject::Create("Clock").AddComponent<NTimeManager>();
    std::vector<std::string> ran;
};

TEST_F(MainThreadQueueTest, ActionsFromWorkerThreadsRunOnTheMainThreadInQueueOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread::id> threads;
    {
        // The jthreads join when this block closes, so the 200 actions are queued before the first
        // check.
        std::vector<std::jthread> workers;
        for (int worker = 0; worker < kThreads; ++worker) {
            workers.emplace_back([&, worker] {
                for (int i = 0; i < kEach; ++i) {
                    // The worker and index are copied because the loop variables are gone when the
                    // action runs. The shared vectors need no lock, since the actions run one
                    // after another on the main thread.
                    clockManager.OnTimeUp(engine::Action<>([&, worker, i] {
                        seen[worker].push_back(i);
                        threads.push_back(std::this_thread::get_id());
                    }));
                }
            });
        }
    }
    EXPECT_TRUE(threads.empty());
    harness.StepFrames(1);
    ASSERT_EQ(threads.size(), static_cast<std::size_t>(kThreads * kEach));
    for (const std::thread::id thread : threads) {
        EXPECT_EQ(thread, std::this_thread::get_id());
    }
    // Workers interleave freely, so order is checked within each worker's own actions.
    for (const auto& order : seen) {
        ASSERT_EQ(order.size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) {
            EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
        }
    }
}

TEST_F(MainThreadQueueTest, AnActionQueuedByTheRunningBatchWaitsForTheNextFrame) {
    NTimeManager::ExecuteInUpdate(engine::Action<>([this] {
        ran.push_back("first");
        NTimeManager::ExecuteInUpdate(engine::Action<>([this] { ran.push_back("second"); }));
    }));
    harness.StepFrames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    harness.StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MainThreadQueueTest, AFailingActionIsLoggedAndTheRestOfItsBatchRuns) {
    engine::LogCapture log;
    NTimeManager::ExecuteInUpdate(engine::Action<>([this] { ran.push_back("before"); }));
    NTimeManager::ExecuteInUpdate(engine::Action<>([] { throw std::runtime_error("wagon missing"); }));
    // An int is not a std::exception, so this covers the failure that has no message to log.
    NTimeManager::ExecuteInUpdate(engine::Action<>([] { throw 42; }));
    NTimeManager::ExecuteInUpdate(engine::Action<>([this] { ran.push_back("after"); }));
    harness.StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "wagon missing"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST_F(MainThreadQueueTest, AnEmptyActionIsNeverQueued) {
    clockManager.OnTimeUp(engine::Action<>{});
    NTimeManager::ExecuteInUpdate(nullptr);
    std::vector<engine::Action<>> batch;
    EXPECT_FALSE(harness.Engine().GetMainThreadQueue().TakeBatch(batch));
    EXPECT_TRUE(batch.empty());
}

TEST_F(MainThreadQueueTest, NothingRunsWithoutAFrame) {
    NTimeManager::ExecuteInUpdate(engine::Action<>([this] { ran.push_back("queued"); }));
    EXPECT_TRUE(ran.empty());
    harness.StepFrames(1);
    EXPECT_EQ(ran.size(), 1u);
}

}  // namespace
