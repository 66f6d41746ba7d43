#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/EngineHarness.h"

// Steps frames, with a short real pause between them, until `done` holds, for work that finishes on
// other threads (web requests). Bounded: false when it still does not hold after `maxFrames`.
inline bool StepUntil(EngineHarness& harness, const std::function<bool()>& done, int maxFrames = 3000) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) {
            return true;
        }
        harness.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}
