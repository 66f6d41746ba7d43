/*
 * Builds the save debounce on engine::SystemTimer. SystemSaveTimers returns a factory, and each
 * call of it makes a one-shot timer that owns its handler. The overload taking an interval wraps
 * that factory and puts its own interval in place of the one asked for.
 */
#include "state/save/SaveTimer.h"

#include <utility>

#include "platform/engine/threading/SystemTimer.h"

namespace Quillmoss::VoveVuzuruzad {
namespace {

class SystemSaveTimer final : public SaveTimer {
public:
    SystemSaveTimer(std::chrono::milliseconds interval, std::function<void()> elapsed)
        : timer_(static_cast<double>(interval.count())) {
        // One fire for each Restart; with auto-reset on, the handler would run again every
        // interval with no new write behind it.
        timer_.SetAutoReset(false);
        timer_.Elapsed += [handler = std::move(elapsed)] { handler(); };
    }

    void Restart() override {
        // A running worker takes the new deadline; only after a fire does the start need a new thread.
        timer_.Stop();
        timer_.Start();
    }
    void Stop() override { timer_.Stop(); }
    [[nodiscard]] bool Running() const override { return timer_.Enabled(); }

private:
    engine::SystemTimer timer_;
};

}  // namespace

SaveTimerFactory SystemSaveTimers() {
    return
        [](std::chrono::milliseconds interval, std::function<void()> elapsed) -> std::unique_ptr<SaveTimer> {
            return std::make_unique<SystemSaveTimer>(interval, std::move(elapsed));
        };
}

SaveTimerFactory SystemSaveTimers(std::chrono::milliseconds interval) {
    return [interval, make = SystemSaveTimers()](std::chrono::milliseconds /*asked*/,
                                                 std::function<void()> elapsed) {
        return make(interval, std::move(elapsed));
    };
}

}  // namespace Quillmoss::VoveVuzuruzad
