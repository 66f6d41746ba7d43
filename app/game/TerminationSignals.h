#pragma once

#include <csignal>

namespace app {

// SIGINT and SIGTERM as requests to end the run, taken by the main loop between frames. They are blocked
// from construction (made before the engine, so every thread the engine starts inherits the block) and
// picked up by polling, so no handler runs at an arbitrary point and no signal is left with a worker thread
// that never looks at it. Destruction restores the thread's previous signal mask.
class TerminationSignals {
public:
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // True once either signal has arrived; never waits.
    [[nodiscard]] bool Received();

private:
    sigset_t signals_{};
    sigset_t previousMask_{};
    bool received_ = false;
};

}  // namespace app
