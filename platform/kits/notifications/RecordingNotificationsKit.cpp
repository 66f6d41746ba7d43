/*
 * Stands in for the notification service and keeps what it is given for later inspection. Calls
 * reach a Recorder installed in the engine, while the outer object holds the same Recorder and
 * reads its lists back.
 */
#include "platform/kits/notifications/RecordingNotificationsKit.h"

namespace kits {

class RecordingNotificationsKit::Recorder final : public NotificationsKit {
public:
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    int SendNotification(const LocalNotification& notification, std::string_view channelId) override {
        const int id = static_cast<int>(sent.size()) + 1;
        sent.push_back({id, std::string(channelId), notification});
        return id;
    }
    void CancelAllNotifications() override { ++cancelAllCount; }
    void DeliverDue() override {}

    std::vector<NotificationChannel> channels;
    std::vector<Sent> sent;
    int cancelAllCount = 0;
};

// The recorder has to exist before the installation that receives it; members are built in
// declaration order, so recorder_ must stay declared first.
RecordingNotificationsKit::RecordingNotificationsKit()
    : recorder_(std::make_shared<Recorder>()), installation_(recorder_) {}

const std::vector<NotificationChannel>& RecordingNotificationsKit::Channels() const noexcept {
    return recorder_->channels;
}

const std::vector<RecordingNotificationsKit::Sent>& RecordingNotificationsKit::SentNotifications()
    const noexcept {
    return recorder_->sent;
}

int RecordingNotificationsKit::CancelAllCount() const noexcept {
    return recorder_->cancelAllCount;
}

// Assigns into the existing Recorder rather than replacing the pointer, so the installed kit stays
// the one read here. Ids start again at 1, since they follow the size of the sent list.
void RecordingNotificationsKit::Clear() {
    *recorder_ = Recorder();
}

}  // namespace kits
