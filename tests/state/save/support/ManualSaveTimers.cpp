/*
 * Provides save timers that run on a simulated clock instead of real time. Timers made by the
 * factory share one Clock with the ManualSaveTimers object and enter themselves in its live list,
 * through which Advance fires those that are due and the query methods find the newest.
 */
#include "tests/state/save/support/ManualSaveTimers.h"

#include <algorithm>
#include <utility>

using Quillmoss::VoveVuzuruzad::SaveTimer;
using Quillmoss::VoveVuzuruzad::SaveTimerFactory;

class ManualSaveTimers::Timer final : public SaveTimer {
public:
    Timer(std::shared_ptr<Clock> clock, std::chrono::milliseconds interval, std::function<void()> elapsed)
        : clock_(std::move(clock)), interval_(interval), elapsed_(std::move(elapsed)) {
        // Appending keeps the list in order of creation, so back() is the newest timer.
        clock_->live.push_back(this);
    }
    ~Timer() override { std::erase(clock_->live, this); }

    void Restart() override {
        running_ = true;
        deadline_ = clock_->now + interval_;
    }
    void Stop() override { running_ = false; }
    [[nodiscard]] bool Running() const override { return running_; }

    void Fire() const { elapsed_(); }
    void FireIfDue() {
        // A timer with interval 3000 restarted at 1000 is due at 4000, and the comparison includes
        // that moment.
        if (running_ && clock_->now >= deadline_) {
            // Cleared before the call so that a handler may restart its own timer without that
            // being undone.
            running_ = false;
            elapsed_();
        }
    }
    [[nodiscard]] std::chrono::milliseconds Interval() const noexcept { return interval_; }

private:
    // Shared ownership, because the destructor still needs the clock if the ManualSaveTimers
    // object has gone first.
    std::shared_ptr<Clock> clock_;
    std::chrono::milliseconds interval_;
    std::function<void()> elapsed_;
    bool running_ = false;
    std::chrono::milliseconds deadline_{0};
};

ManualSaveTimers::ManualSaveTimers() : clock_(std::make_shared<Clock>()) {}

SaveTimerFactory ManualSaveTimers::Factory() const {
    return [clock = clock_](std::chrono::milliseconds interval,
                            std::function<void()> elapsed) -> std::unique_ptr<SaveTimer> {
        return std::make_unique<Timer>(clock, interval, std::move(elapsed));
    };
}

void ManualSaveTimers::Advance(std::chrono::milliseconds elapsed) {
    clock_->now += elapsed;
    // Iterates over a copy, because a handler that creates a timer appends to live and could
    // invalidate the loop.
    const std::vector<Timer*> live = clock_->live;
    for (Timer* timer : live) {
        timer->FireIfDue();
    }
}

void ManualSaveTimers::ElapseNewest() const {
    if (!clock_->live.empty()) {
        clock_->live.back()->Fire();
    }
}

std::chrono::milliseconds ManualSaveTimers::Interval() const {
    return clock_->live.empty() ? std::chrono::milliseconds(0) : clock_->live.back()->Interval();
}

bool ManualSaveTimers::Running() const {
    return std::any_of(clock_->live.begin(), clock_->live.end(),
                       [](const Timer* timer) { return timer->Running(); });
}
