/*
 * Checks the lifetime of per-run state: PerRun makes an entry on first request, FindPerRun only
 * looks, and the end of the engine destroys what was made, newest first. The order is read from
 * lines the destructors write.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/app/RunState.h"
#include "tests/support/EngineHarness.h"

namespace {

// The destructors below write through this, so it must point to a list before an Inner or Outer
// goes.
std::vector<std::string>* destroyed = nullptr;

struct Inner {
    ~Inner() { destroyed->push_back("inner"); }
    int value = 7;
};

// Reaches Inner while it is made, so Inner must outlive it.
struct Outer {
    Outer(const Outer&) = delete;
    Outer() : inner(engine::PerRun<Inner>()) {}
    ~Outer() { destroyed->push_back("outer:" + std::to_string(inner.value)); }
    Inner& inner;
};

// Asks for its own entry while that entry is still being made.
struct SelfReaching {
    SelfReaching() { (void)engine::PerRun<SelfReaching>(); }
};

struct Counter {
    int count = 0;
};

TEST(RunStateTest, EntriesAreMadeOnceAndDestroyedNewestFirst) {
    std::vector<std::string> order;
    destroyed = &order;
    {
        EngineHarness harness;
        EXPECT_EQ(engine::FindPerRun<Outer>(), nullptr);
        Outer& outer = engine::PerRun<Outer>();
        EXPECT_EQ(&engine::PerRun<Outer>(), &outer);
        EXPECT_EQ(&engine::PerRun<Inner>(), &outer.inner);
        EXPECT_EQ(engine::FindPerRun<Outer>(), &outer);
    }
    // Outer's constructor asks for Inner, so Inner is finished first and goes last; the 7 shows it
    // was still alive.
    EXPECT_EQ(order, (std::vector<std::string>{"outer:7", "inner"}));
    destroyed = nullptr;
}

TEST(RunStateTest, AFreshEngineIsAFreshRun) {
    {
        EngineHarness harness;
        engine::PerRun<Counter>().count = 5;
    }
    EngineHarness harness;
    EXPECT_EQ(engine::FindPerRun<Counter>(), nullptr);
    EXPECT_EQ(engine::PerRun<Counter>().count, 0);
}

TEST(RunStateTest, WithoutAnEngineThereIsNoState) {
    EXPECT_EQ(engine::FindPerRun<Counter>(), nullptr);
    EXPECT_THROW((void)engine::PerRun<Counter>(), std::logic_error);
}

TEST(RunStateTest, AnEntryThatReachesItselfWhileMadeIsRefused) {
    EngineHarness harness;
    EXPECT_THROW((void)engine::PerRun<SelfReaching>(), std::logic_error);
    // The failed attempt leaves no half-made entry.
    EXPECT_EQ(engine::FindPerRun<SelfReaching>(), nullptr);
}

}  // namespace
