#pragma once

#include "platform/engine/app/Engine.h"

namespace engine {

// How a facade that any thread may call reaches its slot in the running engine (see SharedRunState).

// The slot of T in the running engine, made on first use; throws std::logic_error when no engine runs.
template <class T>
[[nodiscard]] T& SharedPerRun() {
    return Engine::Current().GetSharedRunState().Get<T>();
}

// The slot of T when an engine runs and the slot has been made; otherwise null.
template <class T>
[[nodiscard]] T* FindSharedPerRun() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetSharedRunState().Find<T>() : nullptr;
}

}  // namespace engine
