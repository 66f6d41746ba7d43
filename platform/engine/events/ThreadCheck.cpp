#include "platform/engine/events/ThreadCheck.h"

#include <cstdio>
#include <exception>

#include "platform/engine/app/Engine.h"

namespace engine::detail {

void RequireMainThreadForBoundCall() noexcept {
    if (Engine::TryCurrent() == nullptr || Engine::OnMainThread()) {
        return;
    }
    // Not through the log: its sinks belong to the main thread too.
    std::fputs(
        "engine: a delegate bound to an engine object was called off the main thread; "
        "hand the work to Engine::GetMainThreadQueue() instead\n",
        stderr);
    std::fflush(stderr);
    std::terminate();
}

}  // namespace engine::detail
