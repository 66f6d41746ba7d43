/*
 * Collects attribution events and counts forget-me requests for tests, through a Recorder shared
 * between the installed kit and the object the test holds.
 */
#include "platform/kits/analytics/RecordingAttributionKit.h"

#include <atomic>

#include "platform/engine/threading/SynchronizedList.h"

namespace kits {

class RecordingAttributionKit::Recorder final : public AttributionKit {
public:
    void TrackEvent(const AttributionEvent& event) override { events.Append(event); }
    void ForgetMe() override { forgetMeRequests.fetch_add(1); }

    engine::SynchronizedList<AttributionEvent> events;
    // Atomic, so the count needs no mutex beside the list's own synchronization.
    std::atomic<int> forgetMeRequests{0};
};

RecordingAttributionKit::RecordingAttributionKit()
    : recorder_(std::make_shared<Recorder>()), installation_(recorder_) {}

std::vector<AttributionEvent> RecordingAttributionKit::Events() const {
    return recorder_->events.Snapshot();
}

std::size_t RecordingAttributionKit::Count() const {
    return recorder_->events.Size();
}

int RecordingAttributionKit::ForgetMeRequests() const {
    return recorder_->forgetMeRequests.load();
}

void RecordingAttributionKit::Clear() {
    recorder_->events.Clear();
}

}  // namespace kits
