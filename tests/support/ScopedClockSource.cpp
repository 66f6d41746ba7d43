/*
 * Creates the fixed clock first, then installs it as device clock.
 */
#include "tests/support/ScopedClockSource.h"

ScopedClockSource::ScopedClockSource(sys::DateTime localNow)
    : clock_(std::make_shared<sys::FixedClock>(localNow)), installation_(clock_) {}
