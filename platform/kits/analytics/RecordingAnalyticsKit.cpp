#include "platform/kits/analytics/RecordingAnalyticsKit.h"

#include <mutex>

namespace kits {

class RecordingAnalyticsKit::Recorder final : public AnalyticsKit {
public:
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        std::lock_guard lock(mutex_);
        events_.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        std::lock_guard lock(mutex_);
        userProperties_.emplace_back(name, value);
    }
    void SetUserId(std::string_view userId) override {
        std::lock_guard lock(mutex_);
        userId_ = userId;
    }

    std::vector<LoggedAnalyticsEvent> Events() const {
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
        userProperties_.clear();
        userId_.clear();
    }
    std::vector<std::pair<std::string, std::string>> UserProperties() const {
        std::lock_guard lock(mutex_);
        return userProperties_;
    }
    std::string UserId() const {
        std::lock_guard lock(mutex_);
        return userId_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<LoggedAnalyticsEvent> events_;
    std::vector<std::pair<std::string, std::string>> userProperties_;
    std::string userId_;
};

RecordingAnalyticsKit::RecordingAnalyticsKit()
    : recorder_(std::make_shared<Recorder>()), installation_(recorder_) {}

std::vector<LoggedAnalyticsEvent> RecordingAnalyticsKit::Events() const {
    return recorder_->Events();
}

std::size_t RecordingAnalyticsKit::Count() const {
    return recorder_->Count();
}

void RecordingAnalyticsKit::Clear() {
    recorder_->Clear();
}

std::vector<std::pair<std::string, std::string>> RecordingAnalyticsKit::UserProperties() const {
    return recorder_->UserProperties();
}

std::string RecordingAnalyticsKit::UserId() const {
    return recorder_->UserId();
}

}  // namespace kits
