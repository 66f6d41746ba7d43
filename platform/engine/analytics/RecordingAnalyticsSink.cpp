#include "platform/engine/analytics/RecordingAnalyticsSink.h"

#include <mutex>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/analytics/AnalyticsSink.h"

namespace engine {

class RecordingAnalyticsSink::Recorder final : public AnalyticsSink {
public:
    AnalyticsResult Send(const AnalyticsEvent& event) override {
        std::lock_guard lock(mutex_);
        events_.push_back(event);
        return answer_;
    }

    std::vector<AnalyticsEvent> Events() const {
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
    void AnswerWith(AnalyticsResult result) {
        std::lock_guard lock(mutex_);
        answer_ = result;
    }

private:
    mutable std::mutex mutex_;
    std::vector<AnalyticsEvent> events_;
    AnalyticsResult answer_ = AnalyticsResult::Ok;
};

RecordingAnalyticsSink::RecordingAnalyticsSink()
    : recorder_(std::make_shared<Recorder>()), previous_(Analytics::InstalledSink()) {
    Analytics::UseSink(recorder_);
}

RecordingAnalyticsSink::~RecordingAnalyticsSink() {
    Analytics::UseSink(previous_);
}

std::vector<AnalyticsEvent> RecordingAnalyticsSink::Events() const {
    return recorder_->Events();
}

std::size_t RecordingAnalyticsSink::Count() const {
    return recorder_->Count();
}

void RecordingAnalyticsSink::Clear() {
    recorder_->Clear();
}

void RecordingAnalyticsSink::AnswerWith(AnalyticsResult result) {
    recorder_->AnswerWith(result);
}

}  // namespace engine
