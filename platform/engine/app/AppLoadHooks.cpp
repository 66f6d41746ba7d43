/*
 * Keeps the registered hooks in the running engine's run state and empties that list in one pass,
 * so a hook runs once per registration.
 */
#include "platform/engine/app/AppLoadHooks.h"

#include <vector>

#include "platform/engine/app/PerRun.h"

namespace engine {
namespace {

struct PendingHooks {
    std::vector<AppLoadHook> hooks;
};

}  // namespace

void RegisterAppLoadHook(AppLoadHook hook) {
    if (hook != nullptr) {
        PerRun<PendingHooks>().hooks.push_back(hook);
    }
}

void RunAppLoadHooks() {
    std::vector<AppLoadHook> hooks;
    // Taken out before the calls, so a hook that registers another leaves it for the next pass and
    // cannot disturb this walk.
    hooks.swap(PerRun<PendingHooks>().hooks);
    for (const AppLoadHook hook : hooks) {
        hook();
    }
}

}  // namespace engine
