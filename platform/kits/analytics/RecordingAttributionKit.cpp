#include "platform/kits/analytics/RecordingAttributionKit.h"

#include <mutex>

namespace kits {

class RecordingAttributionKit::Recorder final : public AttributionKit {
public:
    void TrackEvent(const AttributionEvent& event) override {
        std::lock_guard lock(mutex_);
        events_.push_back(event);
    }

    std::vector<AttributionEvent> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return events_.size();
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        events_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<AttributionEvent> events_;
};

RecordingAttributionKit::RecordingAttributionKit()
    : recorder_(std::make_shared<Recorder>()), installation_(recorder_) {}

std::vector<AttributionEvent> RecordingAttributionKit::Events() const {
    return recorder_->Events();
}

std::size_t RecordingAttributionKit::Count() const {
    return recorder_->Count();
}

void RecordingAttributionKit::Clear() {
    recorder_->Clear();
}

}  // namespace kits
