/*
 * Compares a date with the game clock, so snapshot and debug offset count.
 */
#include "util/time/TimeUtils.h"

#include "util/time/NTimeManager.h"

namespace Railwick {

bool TimeUtils::TimeHasPassed(sys::DateTime targetTime) {
    return targetTime <= Quillmoss::TimeManager::NTimeManager::CurrentTime();
}

}  // namespace Railwick
