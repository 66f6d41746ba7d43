/*
 * The frame steps a type overrides are worked out at compile time as a bit mask, and the static
 * assertions check that mask for overrides of differing access, for inherited ones and for none.
 * The one runtime test then checks that overrides which call their base version go on being called
 * frame after frame.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FrameCallsOfType.h"
#include "tests/support/EngineHarness.h"

using namespace engine;

namespace {

constexpr std::uint8_t kFixed = Bit(FrameCall::FixedUpdate);
constexpr std::uint8_t kUpdate = Bit(FrameCall::Update);
constexpr std::uint8_t kLate = Bit(FrameCall::LateUpdate);

class Idle : public Behaviour {};

class ProtectedUpdate : public Behaviour {
protected:
    void Update() override {}
};

class PrivateLateUpdate final : public Behaviour {
    void LateUpdate() override {}
};

class PublicFixedUpdate : public Behaviour {
public:
    void FixedUpdate() override {}
};

// Declares nothing itself, yet must report Update, because the override it inherits still has to
// be called.
class InheritsUpdate final : public ProtectedUpdate {};

// The using-declaration makes Update public without overriding it, so the mask must stay 0: naming
// the member is not enough to count as an override.
class ShowsComponentsOwn : public Behaviour {
public:
    using Behaviour::Update;
};

static_assert(FrameCallsOfType::Of<Idle>() == 0);
static_assert(FrameCallsOfType::Of<ProtectedUpdate>() == kUpdate);
static_assert(FrameCallsOfType::Of<PrivateLateUpdate>() == kLate);
static_assert(FrameCallsOfType::Of<PublicFixedUpdate>() == kFixed);
static_assert(FrameCallsOfType::Of<InheritsUpdate>() == kUpdate);
static_assert(FrameCallsOfType::Of<ShowsComponentsOwn>() == 0);

// Every step calls its base first, as overrides often do.
class CallsItsBase : public Behaviour {
public:
    int fixedUpdates = 0;
    int updates = 0;
    int lateUpdates = 0;

protected:
    void FixedUpdate() override {
        Behaviour::FixedUpdate();
        ++fixedUpdates;
    }
    void Update() override {
        Behaviour::Update();
        ++updates;
    }
    void LateUpdate() override {
        Behaviour::LateUpdate();
        ++lateUpdates;
    }
};

// Its base's Update is itself an override that calls Component's.
class CallsAnOverridingBase final : public CallsItsBase {
protected:
    void Update() override { CallsItsBase::Update(); }
};

}  // namespace

TEST(FrameCallsOfType, AnOverrideThatCallsItsBaseKeepsBeingCalled) {
    EngineHarness harness;
    auto& direct = GameObject::Create("Direct").AddComponent<CallsItsBase>();
    CallsItsBase& derived = GameObject::Create("Derived").AddComponent<CallsAnOverridingBase>();
    // One fixed step per frame, give or take the clock's rounding.
    harness.Engine().GetClock().SetFixedDeltaTime(EngineHarness::kFrame);
    harness.StepFrames(3);

    // Both objects are checked through the base type, since the counters live there and the
    // derived Update reaches them by its call to CallsItsBase.
    for (const CallsItsBase* component : {&direct, &derived}) {
        EXPECT_EQ(component->updates, 3);
        EXPECT_EQ(component->lateUpdates, 3);
        // Rounding may leave the third fixed step still owed after three frames, so two are
        // accepted.
        EXPECT_GE(component->fixedUpdates, 2);
    }
}
