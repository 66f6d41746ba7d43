#pragma once

#include "platform/engine/events/Delegate.h"

namespace Quillmoss::TimeManager {

// Told when a timed task's time is up. Called on a timer's worker thread.
class ITimeHandler {
public:
    virtual ~ITimeHandler() = default;
    virtual void OnTimeUp(engine::Action<> action) = 0;
};

}  // namespace Quillmoss::TimeManager
