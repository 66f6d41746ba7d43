/*
 * Keeps the ordered component lists that the frame steps run over. BecameLive and BecameIdle
 * report changes, and SyncLists brings the lists in line with the component's flags. A component
 * joins the step lists only once RunPendingStarts has begun its Start, so pending starts must run
 * before a frame's steps for a new component to take part in them.
 */
#include "platform/engine/core/FrameCalls.h"

#include <algorithm>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/ComponentCalls.h"
#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

// Starts that keep making components that start would never let the frame go on.
constexpr int kMaxStartRounds = 64;

}  // namespace

// The startQueued_ flag keeps a component from queueing twice when it goes idle and live again
// before its Start.
void FrameCalls::BecameLive(Component& component) {
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStarts_.emplace_back(&component);
    }
    SyncLists(component);
}

void FrameCalls::BecameIdle(Component& component) {
    SyncLists(component);
}

// Compares what the flags ask for with listedCalls_, the record of current membership, so repeated
// calls change nothing. A live component that has not started is in live_ alone.
void FrameCalls::SyncLists(Component& component) {
    const auto sync = [&component](OrderedComponentList& list, FrameCall call, bool wanted) {
        const std::uint8_t bit = Bit(call);
        const bool listed = (component.listedCalls_ & bit) != 0;
        if (wanted && !listed) {
            list.Insert(component);
            component.listedCalls_ |= bit;
        } else if (!wanted && listed) {
            list.Erase(component);
            component.listedCalls_ &= static_cast<std::uint8_t>(~bit);
        }
    };
    const bool live = component.live_;
    const bool running = live && component.started_;
    const auto wants = [&component](FrameCall call) { return (component.wantedCalls_ & Bit(call)) != 0; };
    sync(live_, FrameCall::Live, live);
    sync(fixedUpdate_, FrameCall::FixedUpdate, running && wants(FrameCall::FixedUpdate));
    sync(update_, FrameCall::Update, running && wants(FrameCall::Update));
    sync(lateUpdate_, FrameCall::LateUpdate, running && wants(FrameCall::LateUpdate));
}

void FrameCalls::RunPendingStarts() {
    for (int round = 0; round < kMaxStartRounds && !pendingStarts_.empty(); ++round) {
        // Components that go live during a Start queue for the next round, so the batch being
        // looped over never grows.
        startBatch_.swap(pendingStarts_);
        // Dead handles must go before the sort, whose comparison dereferences both sides.
        std::erase_if(startBatch_, [](const Ref<Component>& component) { return !component; });
        std::stable_sort(
            startBatch_.begin(), startBatch_.end(),
            [](const Ref<Component>& a, const Ref<Component>& b) { return a->Order() < b->Order(); });
        for (const Ref<Component>& handle : startBatch_) {
            Component* component = handle.Get();
            if (component == nullptr) {
                continue;
            }
            // Cleared before the live check, so a component disabled while waiting can queue again
            // later.
            component->startQueued_ = false;
            if (!component->live_ || component->started_) {
                continue;
            }
            // Set before the call, so going idle and live again inside Start does not queue a
            // second one.
            component->started_ = true;
            ComponentCalls::Start(*component);
            // Start may have destroyed its own component, which only the handle can tell.
            if (handle) {
                SyncLists(*component);
            }
        }
        startBatch_.clear();
    }
    if (!pendingStarts_.empty()) {
        Debug::LogWarning("Start keeps creating components that start; the rest start next frame");
    }
}

void FrameCalls::RunFixedUpdate() {
    fixedUpdate_.ForEach([](Component& component) { ComponentCalls::FixedUpdate(component); });
}

void FrameCalls::RunUpdate() {
    update_.ForEach([](Component& component) { ComponentCalls::Update(component); });
}

void FrameCalls::RunLateUpdate() {
    lateUpdate_.ForEach([](Component& component) { ComponentCalls::LateUpdate(component); });
}

// Returns handles, so a caller can notice components destroyed while it goes through them.
std::vector<Ref<Component>> FrameCalls::LiveComponents() {
    std::vector<Ref<Component>> components;
    components.reserve(live_.Size());
    live_.ForEach([&components](Component& component) { components.emplace_back(&component); });
    return components;
}

std::size_t FrameCalls::CountOf(FrameCall call) const noexcept {
    switch (call) {
        case FrameCall::FixedUpdate:
            return fixedUpdate_.Size();
        case FrameCall::Update:
            return update_.Size();
        case FrameCall::LateUpdate:
            return lateUpdate_.Size();
        case FrameCall::Live:
            return live_.Size();
    }
    return 0;
}

}  // namespace engine
