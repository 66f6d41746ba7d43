/*
 * Forwards routine calls to the current engine's routines, passing this behaviour along so that
 * starting and stopping are tied to it.
 */
#include "platform/engine/core/Behaviour.h"

#include "platform/engine/app/Engine.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return Engine::Current().GetRoutines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle routine) {
    Engine::Current().GetRoutines().Stop(*this, routine);
}

void Behaviour::StopAllRoutines() {
    Engine::Current().GetRoutines().StopAll(*this);
}

}  // namespace engine
