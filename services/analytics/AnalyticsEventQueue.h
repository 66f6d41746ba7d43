#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/kits/analytics/AnalyticsParameter.h"

// The analytics events of a run and whether the analytics have started, under one lock: a send from any
// thread is either sent at once (started) or queued before the flush takes its copy, never lost or sent
// twice. The queue is never emptied, so each start sends it again; it is bounded, as only a kit that never
// starts fills it.
class AnalyticsEventQueue {
public:
    using Event = std::pair<std::string, std::vector<kits::AnalyticsParameter>>;
    using Sender = std::function<void(const Event&)>;

    static constexpr std::size_t kMaxEvents = 10'000;

    // Sends the event through `send` while the lock is held when started; queues it otherwise. When the
    // queue is full the event is dropped: the answer is then how many were dropped so far, this one
    // included, and 0 otherwise.
    std::size_t SendOrQueue(Event event, const Sender& send);
    void MarkStarted();
    [[nodiscard]] bool Started() const;
    // Hands every queued event, in the order queued, to `send`, under the lock (once started nothing more
    // is queued, so the list does not move while it is sent).
    void ForEachQueued(const Sender& send) const;

private:
    mutable std::mutex mutex_;
    bool started_ = false;
    std::vector<Event> events_;
    std::size_t dropped_ = 0;
};
