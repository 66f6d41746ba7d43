#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/routines/Routine.h"

// Counts the sessions of the installation, one per run, and reports the first session ever through the
// game's analytics sender.
class AdjustSessionTracking : public engine::Behaviour {
public:
    static constexpr const char* kSessionsKey = "TotalSessions";

protected:
    void Start() override;

private:
    engine::Routine CountSession();
};
