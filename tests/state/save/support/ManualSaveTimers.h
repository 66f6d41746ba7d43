#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "state/save/SaveTimer.h"

// Debounce timers on a clock the test moves by hand, so a test shows "3000 ms after the last write" without
// waiting. A due timer calls its handler on the test's thread, as the real one would on its worker.
class ManualSaveTimers {
public:
    ManualSaveTimers();

    [[nodiscard]] Quillmoss::VoveVuzuruzad::SaveTimerFactory Factory() const;

    // Moves the clock on, calling each running timer once its interval has gone by.
    void Advance(std::chrono::milliseconds elapsed);
    // Calls the newest timer's handler even if it was stopped since: its worker had already fired.
    void ElapseNewest() const;

    // The interval the store asked for, and whether its timer is counting down.
    [[nodiscard]] std::chrono::milliseconds Interval() const;
    [[nodiscard]] bool Running() const;

private:
    class Timer;
    struct Clock {
        std::chrono::milliseconds now{0};
        std::vector<Timer*> live;
    };

    std::shared_ptr<Clock> clock_;
};
