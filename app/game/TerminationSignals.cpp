/*
 * Blocks the two signals for the calling thread and lets the main loop collect them by polling.
 */
#include "app/game/TerminationSignals.h"

#include <ctime>
#include <pthread.h>

namespace app {

TerminationSignals::TerminationSignals() {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals_, &previousMask_);
}

TerminationSignals::~TerminationSignals() {
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

bool TerminationSignals::Received() {
    const timespec noWait{0, 0};
    // With a zero timeout the call takes a pending signal and returns its number, or returns -1 at
    // once.
    while (!received_ && sigtimedwait(&signals_, nullptr, &noWait) > 0) {
        received_ = true;
    }
    return received_;
}

}  // namespace app
