/*
 * Holds events until the start is marked, then passes new ones straight through; marking it sends
 * nothing, so ForEachQueued must be called separately.
 */
#include "services/analytics/AnalyticsEventQueue.h"

std::size_t AnalyticsEventQueue::SendOrQueue(Event event, const Sender& send) {
    const std::lock_guard lock(mutex_);
    if (started_) {
        // Runs under a non-recursive mutex, so `send` must not call back into this queue.
        send(event);
        return 0;
    }
    if (events_.size() >= kMaxEvents) {
        return ++dropped_;
    }
    events_.push_back(std::move(event));
    return 0;
}

void AnalyticsEventQueue::MarkStarted() {
    const std::lock_guard lock(mutex_);
    started_ = true;
}

bool AnalyticsEventQueue::Started() const {
    const std::lock_guard lock(mutex_);
    return started_;
}

void AnalyticsEventQueue::ForEachQueued(const Sender& send) const {
    const std::lock_guard lock(mutex_);
    for (const Event& event : events_) {
        send(event);
    }
}
