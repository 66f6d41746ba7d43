#include "platform/kits/analytics/RecordingAttributionKit.h"

#include "platform/engine/threading/SynchronizedList.h"

namespace kits {

class RecordingAttributionKit::Recorder final : public AttributionKit {
public:
    void TrackEvent(const AttributionEvent& event) override { events.Append(event); }

    engine::SynchronizedList<AttributionEvent> events;
};

RecordingAttributionKit::RecordingAttributionKit()
    : recorder_(std::make_shared<Recorder>()), installation_(recorder_) {}

std::vector<AttributionEvent> RecordingAttributionKit::Events() const {
    return recorder_->events.Snapshot();
}

std::size_t RecordingAttributionKit::Count() const {
    return recorder_->events.Size();
}

void RecordingAttributionKit::Clear() {
    recorder_->events.Clear();
}

}  // namespace kits
