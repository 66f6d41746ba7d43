#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/routines/RoutineHandle.h"
#include "platform/engine/routines/Waits.h"

namespace engine {

// The base of game code's components: a component that can be switched off and runs routines.
// A disabled behaviour gets no frame steps but its routines go on; they end with its object's
// deactivation or destruction (see routines/Routine.h).
class Behaviour : public Component {
public:
    [[nodiscard]] bool Enabled() const noexcept { return IsEnabledSelf(); }
    // Raises OnEnable or OnDisable when the object is active.
    void SetEnabled(bool enabled) { SetEnabledSelf(enabled); }
    [[nodiscard]] bool IsActiveAndEnabled() const noexcept {
        return Enabled() && !IsBeingDestroyed() && GetGameObject().ActiveInHierarchy();
    }

    // Runs the routine at once up to its first wait. On an inactive object it logs an error and
    // returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

protected:
    Behaviour() = default;
};

}  // namespace engine
