/*
 * Covers state that several threads may ask for and state behind static facades, and how both end
 * with the engine. SharedPerRun makes an entry for whichever thread asks first, and
 * FindSharedPerRun only looks. The facade tests change a setting in one engine and read it in the
 * next, then call the same facades with no engine at all.
 */
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/analytics/AnalyticsSink.h"
#include "platform/engine/app/PerRun.h"
#include "platform/engine/app/SharedPerRun.h"
#include "platform/engine/debug/DebugLineRecorder.h"
#include "platform/engine/debug/DebugLines.h"
#include "platform/engine/debug/Gizmos.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Analytics;
using engine::AnalyticsResult;
using engine::Color;
using engine::DebugLines;
using engine::Gizmos;
using engine::Vector3;

struct Tally {
    std::atomic<int> count{0};
};

TEST(SharedRunStateTest, AnEntryAskedForOnSeveralThreadsAtOnceIsMadeOnce) {
    EngineHarness harness;
    constexpr int kThreads = 8;
    // Sized up front, so each thread writes its own element and the vector needs no lock.
    std::vector<Tally*> seen(kThreads, nullptr);
    std::vector<std::thread> askers;
    for (int thread = 0; thread < kThreads; ++thread) {
        askers.emplace_back([&seen, thread] {
            Tally& tally = engine::SharedPerRun<Tally>();
            tally.count.fetch_add(1);
            seen[static_cast<std::size_t>(thread)] = &tally;
        });
    }
    for (auto& asker : askers) {
        asker.join();
    }
    for (Tally* tally : seen) {
        EXPECT_EQ(tally, engine::FindSharedPerRun<Tally>());
    }
    // Eight increments on one counter: had two threads made entries of their own, this count would
    // fall short.
    EXPECT_EQ(engine::FindSharedPerRun<Tally>()->count.load(), kThreads);
}

// A main-thread entry that still reaches the shared slots while it goes, as one that ends a thread does.
struct ReachesTheSharedSlotAtItsEnd {
    // Writes through a pointer the test must set before the engine ends; true means the shared
    // slot was still there.
    ~ReachesTheSharedSlotAtItsEnd() { *foundAtEnd = engine::FindSharedPerRun<Tally>() != nullptr; }
    bool* foundAtEnd = nullptr;
};

TEST(SharedRunStateTest, SlotsOutliveTheRunStateAndAFreshEngineHasNone) {
    bool foundAtEnd = false;
    {
        EngineHarness harness;
        (void)engine::SharedPerRun<Tally>();
        engine::PerRun<ReachesTheSharedSlotAtItsEnd>().foundAtEnd = &foundAtEnd;
    }
    EXPECT_TRUE(foundAtEnd);
    EXPECT_EQ(engine::FindSharedPerRun<Tally>(), nullptr);
    EXPECT_THROW((void)engine::SharedPerRun<Tally>(), std::logic_error);
    EngineHarness harness;
    EXPECT_EQ(engine::FindSharedPerRun<Tally>(), nullptr);
}

class CountingSink final : public engine::AnalyticsSink {
public:
    AnalyticsResult Send(const engine::AnalyticsEvent& /*event*/) override { return AnalyticsResult::Ok; }
};

TEST(PlatformRunTest, NothingARunSetsReachesTheNext) {
    // The set function moves one piece of state off its default, and isFresh tells whether it is
    // at the default.
    struct Case {
        const char* state;
        std::function<void()> set;
        std::function<bool()> isFresh;
    };
    const Case cases[] = {
        {"analytics switch", [] { Analytics::SetEnabled(false); }, [] { return Analytics::Enabled(); }},
        {"analytics sink", [] { Analytics::UseSink(std::make_shared<CountingSink>()); },
         [] { return Analytics::InstalledSink() == nullptr; }},
        {"aid pen", [] { Gizmos::SetColor(Color::green); },
         [] { return Gizmos::GetColor() == Color::white; }},
        {"debug overlay", [] { DebugLines::DrawLine(Vector3::zero, Vector3::one, Color::red, 100.0f); },
         [] { return DebugLines::Visible().empty(); }},
    };
    // The first engine ends before the second is made. The check inside it matters: if set had no
    // effect, the second check would pass for nothing. The debug line is given 100 s so that it
    // cannot expire in between.
    for (const Case& c : cases) {
        {
            EngineHarness harness;
            c.set();
            EXPECT_FALSE(c.isFresh()) << c.state << " did not take";
        }
        EngineHarness harness;
        EXPECT_TRUE(c.isFresh()) << c.state << " carried over into the next run";
    }
}

TEST(PlatformRunTest, WithoutAnEngineTheSilentFacadesDoNothing) {
    EXPECT_EQ(Analytics::CustomEvent("Unheard"), AnalyticsResult::Ok);
    // The name is checked even with no engine: an empty one is InvalidData, while a valid event
    // goes nowhere and still gives Ok.
    EXPECT_EQ(Analytics::CustomEvent(""), AnalyticsResult::InvalidData);
    Analytics::SetEnabled(false);
    // The switch has no run to be kept in, so it reads as its default.
    EXPECT_TRUE(Analytics::Enabled());
    EXPECT_EQ(Analytics::InstalledSink(), nullptr);

    DebugLines::DrawLine(Vector3::zero, Vector3::one, Color::red, 100.0f);
    EXPECT_TRUE(DebugLines::Visible().empty());
    Gizmos::SetColor(Color::green);
    EXPECT_EQ(Gizmos::GetColor(), Color::white);

    // Installing has no run to install into.
    EXPECT_THROW(Analytics::UseSink(std::make_shared<CountingSink>()), std::logic_error);
    EXPECT_THROW(engine::DebugLineRecorder{}, std::logic_error);
}

}  // namespace
