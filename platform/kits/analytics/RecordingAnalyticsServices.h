#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/kits/analytics/DatabaseKit.h"
#include "platform/kits/analytics/KitTask.h"
#include "platform/kits/analytics/MessagingKit.h"
#include "platform/kits/analytics/RemoteConfigKit.h"

namespace kits {

// Installs recording messaging, database and remote-configuration kits while it lives (the ones before come
// back when it goes), with one ordered log of their calls. Tasks stay running until the test ends them.
class RecordingAnalyticsServices {
public:
    RecordingAnalyticsServices();
    ~RecordingAnalyticsServices();
    RecordingAnalyticsServices(const RecordingAnalyticsServices&) = delete;
    RecordingAnalyticsServices& operator=(const RecordingAnalyticsServices&) = delete;

    // Every call in order, as "Name(arguments)".
    [[nodiscard]] std::vector<std::string> Calls() const;
    // The tasks handed out, in order.
    [[nodiscard]] std::vector<KitTask> Tasks() const;

    // What the handlers set now receive; false when none is set.
    bool DeliverMessage(const PushMessage& message) const;
    bool DeliverToken(const std::string& token) const;
    bool PushDatabaseChange(const std::string& path, const DatabaseValueChange& change) const;
    [[nodiscard]] bool WatchesDatabase(const std::string& path) const;
    [[nodiscard]] bool HasMessageHandler() const;

    [[nodiscard]] const RemoteConfigKit::Defaults& Defaults() const;

private:
    class Recorder;
    std::shared_ptr<Recorder> recorder_;
    std::shared_ptr<MessagingKit> previousMessaging_;
    std::shared_ptr<DatabaseKit> previousDatabase_;
    std::shared_ptr<RemoteConfigKit> previousRemoteConfig_;
};

}  // namespace kits
