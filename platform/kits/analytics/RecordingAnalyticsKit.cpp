#include "platform/kits/analytics/RecordingAnalyticsKit.h"

#include <mutex>

#include "platform/engine/threading/SynchronizedList.h"

namespace kits {

class RecordingAnalyticsKit::Recorder final : public AnalyticsKit {
public:
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        events.Append({std::string(name), {parameters.begin(), parameters.end()}});
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        userProperties.Append({std::string(name), std::string(value)});
    }
    void SetUserId(std::string_view userId) override {
        const std::lock_guard lock(userIdMutex_);
        userId_ = userId;
    }

    std::string UserId() const {
        const std::lock_guard lock(userIdMutex_);
        return userId_;
    }
    void Clear() {
        events.Clear();
        userProperties.Clear();
        SetUserId({});
    }

    engine::SynchronizedList<LoggedAnalyticsEvent> events;
    engine::SynchronizedList<std::pair<std::string, std::string>> userProperties;

private:
    mutable std::mutex userIdMutex_;
    std::string userId_;
};

RecordingAnalyticsKit::RecordingAnalyticsKit()
    : recorder_(std::make_shared<Recorder>()), installation_(recorder_) {}

std::vector<LoggedAnalyticsEvent> RecordingAnalyticsKit::Events() const {
    return recorder_->events.Snapshot();
}

std::size_t RecordingAnalyticsKit::Count() const {
    return recorder_->events.Size();
}

void RecordingAnalyticsKit::Clear() {
    recorder_->Clear();
}

std::vector<std::pair<std::string, std::string>> RecordingAnalyticsKit::UserProperties() const {
    return recorder_->userProperties.Snapshot();
}

std::string RecordingAnalyticsKit::UserId() const {
    return recorder_->UserId();
}

}  // namespace kits
