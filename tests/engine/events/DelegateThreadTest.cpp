#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/events/Event.h"
#include "tests/support/EngineHarness.h"

namespace engine {
namespace {

class Target : public Behaviour {
public:
    void Hit() {}
};

void CallOnAnotherThread(const Action<>& action) {
    std::thread([&action] { action(); }).join();
}

// Only delegates bound to engine objects belong to the main thread; the rest may be called anywhere.
TEST(DelegateThreadTest, UnboundCallablesRunOnAnyThread) {
    EngineHarness harness;
    int calls = 0;
    CallOnAnotherThread(Action<>{[&calls] { ++calls; }});
    Event<> event;
    event += [&calls] { ++calls; };
    std::thread([&event] { event.Invoke(); }).join();
    EXPECT_EQ(calls, 2);
}

#ifdef NDEBUG
TEST(DelegateThreadDeathTest, ABoundDelegateCalledOffTheMainThreadStopsADebugBuild) {
    GTEST_SKIP() << "only a debug build checks the thread of a call";
}
#else
TEST(DelegateThreadDeathTest, ABoundDelegateCalledOffTheMainThreadStopsADebugBuild) {
    // The child starts afresh from exec rather than a fork of this threaded process, which is also the
    // style that the thread sanitizer can follow.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            EngineHarness harness;
            Target& target = GameObject::Create("Target").AddComponent<Target>();
            CallOnAnotherThread(Action<>::Bind(&target, &Target::Hit));
        },
        "a delegate bound to an engine object was called off the main thread");
    EXPECT_DEATH(
        {
            EngineHarness harness;
            Target& target = GameObject::Create("Target").AddComponent<Target>();
            int calls = 0;
            CallOnAnotherThread(Action<>::Bind(&target, [&calls] { ++calls; }));
        },
        "off the main thread");
}
#endif

}  // namespace
}  // namespace engine
