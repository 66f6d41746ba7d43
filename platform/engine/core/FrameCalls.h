#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/FrameCallsOfType.h"
#include "platform/engine/core/OrderedComponentList.h"
#include "platform/engine/core/Ref.h"

namespace engine {

class Component;

// Who gets which call in a frame: the components waiting for Start, and per step the live, started
// components that want it, in call order. Kept up to date as components come and go, so a frame only
// walks its lists.
class FrameCalls {
public:
    // A component's OnEnable is about to run (or its OnDisable).
    void BecameLive(Component& component);
    void BecameIdle(Component& component);

    // Start for every live component not yet started, in call order; components that appear meanwhile
    // start in the same pass.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    // The live components in call order, as handles (what the caller does may destroy some).
    [[nodiscard]] std::vector<Ref<Component>> LiveComponents();
    [[nodiscard]] std::size_t CountOf(FrameCall call) const noexcept;
    [[nodiscard]] std::size_t PendingStartCount() const noexcept { return pendingStarts_.size(); }

private:
    void SyncLists(Component& component);

    OrderedComponentList fixedUpdate_;
    OrderedComponentList update_;
    OrderedComponentList lateUpdate_;
    OrderedComponentList live_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> startBatch_;
};

}  // namespace engine
