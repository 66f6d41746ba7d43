#pragma once

#include "platform/engine/app/Engine.h"

namespace engine {

// How a static facade reaches its state in the running engine's run-state table.

// The entry of T in the running engine, made on first use; throws std::logic_error when no engine runs.
template <class T>
[[nodiscard]] T& PerRun() {
    return Engine::Current().GetRunState().Get<T>();
}

// The entry of T when an engine runs and the entry has been made; otherwise null. For facades whose calls
// do nothing, or answer a default, when there is nothing to act on.
template <class T>
[[nodiscard]] T* FindPerRun() noexcept {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetRunState().Find<T>() : nullptr;
}

}  // namespace engine
