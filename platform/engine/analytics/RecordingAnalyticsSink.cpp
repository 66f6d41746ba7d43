/*
 * Puts a recorder in place as the engine's analytics sink for the lifetime of one object, which
 * then reads the recorded events and sets the answer through the recorder it shares with the
 * engine.
 */
#include "platform/engine/analytics/RecordingAnalyticsSink.h"

#include <atomic>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/analytics/AnalyticsSink.h"
#include "platform/engine/threading/SynchronizedList.h"

namespace engine {

class RecordingAnalyticsSink::Recorder final : public AnalyticsSink {
public:
    AnalyticsResult Send(const AnalyticsEvent& event) override {
        // Recorded before the answer is read, so refused events show up too. Sends may overlap
        // with each other and with AnswerWith, hence the synchronized list and the atomic answer.
        events.Append(event);
        return answer.load();
    }

    SynchronizedList<AnalyticsEvent> events;
    std::atomic<AnalyticsResult> answer{AnalyticsResult::Ok};
};

RecordingAnalyticsSink::RecordingAnalyticsSink()
    : recorder_(std::make_shared<Recorder>()), previous_(Analytics::InstalledSink()) {
    // Runs after the member initializers, so previous_ already holds the sink being replaced.
    Analytics::UseSink(recorder_);
}

RecordingAnalyticsSink::~RecordingAnalyticsSink() {
    // A sink that went with its run (or that another replaced) is not put back over a later one.
    if (Analytics::InstalledSink() == recorder_) {
        Analytics::UseSink(previous_);
    }
}

std::vector<AnalyticsEvent> RecordingAnalyticsSink::Events() const {
    return recorder_->events.Snapshot();
}

std::size_t RecordingAnalyticsSink::Count() const {
    return recorder_->events.Size();
}

void RecordingAnalyticsSink::Clear() {
    recorder_->events.Clear();
}

void RecordingAnalyticsSink::AnswerWith(AnalyticsResult result) {
    recorder_->answer.store(result);
}

}  // namespace engine
