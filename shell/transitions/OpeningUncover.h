#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/routines/Routine.h"

namespace Quillmoss::CentrilizedManager {

// The first screen of a run is not faded in but uncovered: covered from the start, it is uncovered through
// the locator's transitions once the splash over it has gone.
class OpeningUncover : public engine::Behaviour {
public:
    float uncoverSeconds = 0.5f;

protected:
    void Start() override;

private:
    engine::Routine UncoverAfterSplash();
};

}  // namespace Quillmoss::CentrilizedManager
