#include "tests/support/ScopedClockSource.h"

ScopedClockSource::ScopedClockSource(sys::DateTime localNow)
    : clock_(std::make_shared<sys::FixedClock>(localNow)) {
    sys::SetClockSource(clock_);
}

ScopedClockSource::~ScopedClockSource() {
    sys::SetClockSource(nullptr);
}
