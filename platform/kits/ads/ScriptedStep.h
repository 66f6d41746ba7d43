#pragma once

#include <functional>
#include <utility>

#include "platform/kits/ads/KitCallbackPlayer.h"

namespace kits {

// One callback a scripted kit plays to its listener: at `frame` frames (and not before `seconds` real
// seconds) after it was queued.
template <class Listener>
struct ScriptedStep {
    int frame = 0;
    std::function<void(Listener&)> callback;
    double seconds = 0.0;
};

// Queues the step to whoever `currentListener()` names when it is due; with no listener then, it is lost,
// as a device kit's callback is.
template <class Listener, class CurrentListener>
void PlayStep(KitCallbackPlayer& player, ScriptedStep<Listener> step, CurrentListener currentListener) {
    player.Play({step.frame, step.seconds}, [currentListener, callback = std::move(step.callback)] {
        if (Listener* listener = currentListener(); listener != nullptr && callback) {
            callback(*listener);
        }
    });
}

}  // namespace kits
