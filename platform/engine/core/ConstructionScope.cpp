/*
 * Counts nested scopes on the current engine and finishes construction when the outermost one
 * closes.
 */
#include "platform/engine/core/ConstructionScope.h"

#include "platform/engine/app/Engine.h"
#include "platform/engine/core/Lifecycle.h"

namespace engine {

ConstructionScope::ConstructionScope() {
    ++Engine::Current().GetConstruction().depth;
}

ConstructionScope::~ConstructionScope() {
    Engine* engine = Engine::TryCurrent();
    // Without a current engine there is no count left to lower.
    if (engine == nullptr) {
        return;
    }
    if (--engine->GetConstruction().depth == 0) {
        Lifecycle::FinishConstruction();
    }
}

}  // namespace engine
