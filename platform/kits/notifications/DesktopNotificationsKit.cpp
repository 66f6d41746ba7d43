/*
 * Keeps channels and pending notifications in memory and writes both, with the next id, to one
 * JSON file after each change. Making the kit loads that file and then delivers what fell due in
 * the meantime. Each later operation delivers first, then changes the lists and saves. Delivery
 * means a log line, after which a notification is dropped or moved on to its next time.
 */
#include "platform/kits/notifications/DesktopNotificationsKit.h"

#include <algorithm>
#include <fmt/format.h>
#include <system_error>

#include "platform/engine/json/Json.h"
#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/ColorUtility.h"
#include "platform/engine/prefs/MoveAside.h"
#include "platform/sys/Files.h"

namespace kits {

// Maps the channel from outside, as its struct declares no mapping of its own. A field added there
// must be named here too, or it is not kept.
ENGINE_JSON_FIELDS_OF(NotificationChannel, id, name, description)

namespace {

using engine::Debug;

// The file's form.
struct KeptNotifications {
    // Save fills these by position, so their order must match its initializer.
    std::vector<NotificationChannel> channels;
    std::vector<DesktopNotificationsKit::Scheduled> scheduled;
    std::int32_t nextId = 1;

    ENGINE_JSON_FIELDS(KeptNotifications, channels, scheduled, nextId)
};

}  // namespace

DesktopNotificationsKit::DesktopNotificationsKit(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)) {
    Load();
    DeliverDue();
}

void DesktopNotificationsKit::Load() {
    if (dataFolder_.empty() || !sys::Files::Exists(File())) {
        return;
    }
    const auto text = sys::Files::ReadAllText(File());
    const auto json = text ? engine::ParseJson(*text, "Local notifications") : std::nullopt;
    // A failed read, malformed JSON and valid JSON that is not an object, such as an array, are
    // all treated alike. The file is moved aside because the next Save writes to the same path and
    // would overwrite it.
    if (!json || !json->is_object()) {
        std::error_code error;
        const auto movedTo = engine::MoveAside(File(), error);
        Debug::LogError(fmt::format(
            "Local notifications: '{}' cannot be read; it was {} and none are scheduled", File().string(),
            movedTo ? "moved to '" + movedTo->string() + "'" : "left: " + error.message()));
        return;
    }
    KeptNotifications kept;
    engine::JsonUtility::FromJsonDocumentOverwrite(*json, kept);
    channels_ = std::move(kept.channels);
    scheduled_ = std::move(kept.scheduled);
    // Zero or a negative number from the file becomes 1, so that a new id is not mistaken for the
    // -1 that SendNotification returns on failure.
    nextId_ = std::max(kept.nextId, 1);
}

void DesktopNotificationsKit::Save() const {
    if (dataFolder_.empty()) {
        return;
    }
    const KeptNotifications kept{channels_, scheduled_, nextId_};
    // The write is tried only once the folder is there. A failure is just logged: the lists stay
    // in memory and the next Save writes them in full.
    if (!sys::Files::CreateDirectory(dataFolder_) ||
        !sys::Files::WriteAllText(File(), engine::JsonUtility::ToJson(kept, true))) {
        Debug::LogError(fmt::format("Local notifications: '{}' could not be written", File().string()));
    }
}

void DesktopNotificationsKit::RegisterChannel(const NotificationChannel& channel) {
    DeliverDue();
    // A channel with a known id is replaced in place, which keeps ids unique in the list.
    const auto found = std::find_if(channels_.begin(), channels_.end(),
                                    [&](const NotificationChannel& kept) { return kept.id == channel.id; });
    if (found != channels_.end()) {
        *found = channel;
    } else {
        channels_.push_back(channel);
    }
    Save();
}

int DesktopNotificationsKit::SendNotification(const LocalNotification& notification,
                                              std::string_view channelId) {
    // Comes before the new entry is added, so a notification whose time has already passed is not
    // logged by this call but by the next delivery.
    DeliverDue();
    const bool registered =
        std::any_of(channels_.begin(), channels_.end(),
                    [&](const NotificationChannel& kept) { return kept.id == channelId; });
    if (!registered) {
        Debug::LogError(
            fmt::format("Local notifications: the channel '{}' is not registered; '{}' is not sent",
                        channelId, notification.title));
        return -1;
    }
    Scheduled scheduled;
    scheduled.id = nextId_++;
    scheduled.channel = channelId;
    scheduled.title = notification.title;
    scheduled.text = notification.text;
    scheduled.smallIcon = notification.smallIcon;
    scheduled.color = engine::ColorUtility::ToHtmlStringRGBA(notification.color);
    // Stored in UTC because DeliverDue compares it with UtcNow.
    scheduled.fireTimeUtcTicks = notification.fireTime.ToUniversalTime().Ticks();
    // No interval and a negative one both become 0, which means shown once.
    scheduled.repeatTicks =
        notification.repeatInterval ? std::max<std::int64_t>(notification.repeatInterval->Ticks(), 0) : 0;
    scheduled_.push_back(std::move(scheduled));
    Save();
    return scheduled_.back().id;
}

void DesktopNotificationsKit::CancelAllNotifications() {
    // What is already due is still logged before the rest is cleared. nextId_ is left alone, so
    // cancelled ids are not handed out again.
    DeliverDue();
    scheduled_.clear();
    Save();
}

void DesktopNotificationsKit::DeliverDue() {
    const std::int64_t now = sys::DateTime::UtcNow().Ticks();
    std::vector<Scheduled> waiting;
    bool changed = false;
    for (auto& scheduled : scheduled_) {
        if (scheduled.fireTimeUtcTicks > now) {
            waiting.push_back(std::move(scheduled));
            continue;
        }
        Debug::Log(
            fmt::format("Notification on '{}': {} - {}", scheduled.channel, scheduled.title, scheduled.text));
        changed = true;
        if (scheduled.repeatTicks > 0) {
            // Shown once however many of its times passed unseen, then on to its next time after now.
            const std::int64_t passed = (now - scheduled.fireTimeUtcTicks) / scheduled.repeatTicks + 1;
            // With a fire time of 100, a repeat of 30 and now at 175, passed is 75 / 30 + 1 = 3
            // and the new time is 190. With now at 160, passed is 60 / 30 + 1 = 3, again 190, so
            // the result is later than now even on an exact multiple.
            scheduled.fireTimeUtcTicks += passed * scheduled.repeatTicks;
            waiting.push_back(std::move(scheduled));
        }
    }
    scheduled_ = std::move(waiting);
    // Nothing is written when nothing was due, so frequent calls do not rewrite the file.
    if (changed) {
        Save();
    }
}

}  // namespace kits
