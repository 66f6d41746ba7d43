#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace Quillmoss::VoveVuzuruzad {

// The store's one-shot debounce: each write restarts it, and it calls its handler once the interval has gone
// by with no restart. The handler may run on another thread.
class SaveTimer {
public:
    virtual ~SaveTimer() = default;
    SaveTimer() = default;
    SaveTimer(const SaveTimer&) = delete;
    SaveTimer& operator=(const SaveTimer&) = delete;

    // Starts the interval again from now, whether it was running or not.
    virtual void Restart() = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual bool Running() const = 0;
};

// Makes the store's timer. Tests give one they drive by hand, or a real one with a short interval.
using SaveTimerFactory = std::function<std::unique_ptr<SaveTimer>(std::chrono::milliseconds interval,
                                                                  std::function<void()> elapsed)>;

// Timers on engine::SystemTimer: the handler runs on the timer's worker thread.
[[nodiscard]] SaveTimerFactory SystemSaveTimers();
// The same, with the given interval whatever the store asks for (for stress runs).
[[nodiscard]] SaveTimerFactory SystemSaveTimers(std::chrono::milliseconds interval);

}  // namespace Quillmoss::VoveVuzuruzad
