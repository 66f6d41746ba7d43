#pragma once

#include <functional>
#include <vector>

#include "platform/engine/app/RenderHooks.h"

namespace engine {
class Engine;
}

namespace kits {

// Plays a local kit's callbacks on the main thread, each in the first frame in which it is due, after that
// frame's LateUpdate: as a device kit's posts reach the game between its frame steps. Made while an engine
// runs; it plays in that engine's frames only.
class KitCallbackPlayer {
public:
    // When a callback is due, counted from the frame it was queued in: frames stepped and real seconds
    // passed (both must have elapsed). {0, 0} plays in the frame under way, or in the next one when queued
    // between frames.
    struct Due {
        int frames = 0;
        double seconds = 0.0;
    };

    KitCallbackPlayer();
    ~KitCallbackPlayer();
    KitCallbackPlayer(const KitCallbackPlayer&) = delete;
    KitCallbackPlayer& operator=(const KitCallbackPlayer&) = delete;

    void Play(Due due, std::function<void()> callback);
    // Forgets every callback not yet played.
    void Clear();

private:
    struct Pending {
        int frame = 0;
        double realtime = 0.0;
        std::function<void()> callback;
    };

    void PlayDue();

    engine::Engine* engine_;
    engine::RenderHooks::Id hook_;
    std::vector<Pending> pending_;
};

}  // namespace kits
