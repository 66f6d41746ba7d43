/*
 * Replaces the messaging, database and remote-configuration kits with a single Recorder for as
 * long as the outer object lives. Calls from the code under test are logged and their handlers,
 * defaults and tasks are stored; the test then reads these back, or plays the service by sending a
 * message, token or database change to the stored handler. One mutex guards the Recorder's state.
 * Handlers are copied out under it and called after it is released.
 */
#include "platform/kits/analytics/RecordingAnalyticsServices.h"

#include <map>
#include <mutex>

#include "platform/kits/analytics/AnalyticsServices.h"

namespace kits {

// One object implements all three interfaces, so calls to different kits share one log and their
// relative order can be checked.
class RecordingAnalyticsServices::Recorder final : public MessagingKit,
                                                   public DatabaseKit,
                                                   public RemoteConfigKit {
public:
    void SetMessageReceived(MessageHandler handler) override {
        const std::lock_guard lock(mutex);
        // The handler is tested before the move below, because a moved-from std::function is left
        // in an unspecified state. An empty one is logged under the Clear name.
        Log(handler ? "SetMessageReceived" : "ClearMessageReceived");
        messageHandler = std::move(handler);
    }
    void SetTokenReceived(TokenHandler handler) override {
        const std::lock_guard lock(mutex);
        Log(handler ? "SetTokenReceived" : "ClearTokenReceived");
        tokenHandler = std::move(handler);
    }
    KitTask SubscribeAsync(std::string_view topic) override {
        return NewTask("SubscribeAsync(" + std::string(topic) + ")");
    }
    KitTask UnsubscribeAsync(std::string_view topic) override {
        return NewTask("UnsubscribeAsync(" + std::string(topic) + ")");
    }
    KitTask RequestPermissionAsync() override { return NewTask("RequestPermissionAsync()"); }
    bool TokenRegistrationOnInitEnabled() const override {
        const std::lock_guard lock(mutex);
        return tokenRegistrationOnInit;
    }
    void SetTokenRegistrationOnInitEnabled(bool enabled) override {
        const std::lock_guard lock(mutex);
        Log(std::string("SetTokenRegistrationOnInitEnabled(") + (enabled ? "true" : "false") + ")");
        tokenRegistrationOnInit = enabled;
    }
    void SetValueChanged(std::string_view path, Handler handler) override {
        const std::lock_guard lock(mutex);
        Log((handler ? "SetValueChanged(" : "ClearValueChanged(") + std::string(path) + ")");
        // Each path has at most one handler, the last one set. An empty handler erases the entry
        // instead of being stored, as WatchesDatabase goes by the presence of the key alone.
        if (handler) {
            databaseHandlers[std::string(path)] = std::move(handler);
        } else {
            databaseHandlers.erase(std::string(path));
        }
    }
    KitTask SetDefaultsAsync(const Defaults& values) override {
        {
            // This scope must end before NewTask, which locks the same non-recursive mutex.
            const std::lock_guard lock(mutex);
            defaults = values;
        }
        return NewTask("SetDefaultsAsync");
    }

    // Logs the call and adds its task under one lock, so tasks stand in the same order as the
    // calls that made them. Takes the mutex itself, so the caller must not hold it.
    KitTask NewTask(const std::string& call) {
        const std::lock_guard lock(mutex);
        Log(call);
        tasks.emplace_back();
        return tasks.back();
    }
    // The caller must already hold the mutex; locking here would deadlock, since the callers lock
    // it first.
    void Log(std::string call) { calls.push_back(std::move(call)); }

    mutable std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<KitTask> tasks;
    MessageHandler messageHandler;
    TokenHandler tokenHandler;
    std::map<std::string, Handler> databaseHandlers;
    Defaults defaults;
    bool tokenRegistrationOnInit = true;
};

RecordingAnalyticsServices::RecordingAnalyticsServices()
    : recorder_(std::make_shared<Recorder>()),
      previousMessaging_(AnalyticsServices::Messaging()),
      previousDatabase_(AnalyticsServices::Database()),
      previousRemoteConfig_(AnalyticsServices::RemoteConfig()) {
    // The previous kits were read in the initializer list, before these calls replace them; read
    // any later, they would be this recorder.
    AnalyticsServices::UseMessaging(recorder_);
    AnalyticsServices::UseDatabase(recorder_);
    AnalyticsServices::UseRemoteConfig(recorder_);
}

RecordingAnalyticsServices::~RecordingAnalyticsServices() {
    // Puts the earlier kits back whatever is installed by now, so nested instances must go in the
    // reverse order of their making.
    AnalyticsServices::UseMessaging(std::move(previousMessaging_));
    AnalyticsServices::UseDatabase(std::move(previousDatabase_));
    AnalyticsServices::UseRemoteConfig(std::move(previousRemoteConfig_));
}

std::vector<std::string> RecordingAnalyticsServices::Calls() const {
    const std::lock_guard lock(recorder_->mutex);
    return recorder_->calls;
}

std::vector<KitTask> RecordingAnalyticsServices::Tasks() const {
    const std::lock_guard lock(recorder_->mutex);
    return recorder_->tasks;
}

bool RecordingAnalyticsServices::DeliverMessage(const PushMessage& message) const {
    MessagingKit::MessageHandler handler;
    {
        const std::lock_guard lock(recorder_->mutex);
        // The copy lets the handler replace or clear itself while it runs: the mutex is free and
        // the function being called stays alive.
        handler = recorder_->messageHandler;
    }
    if (handler) {
        handler(message);
    }
    return static_cast<bool>(handler);
}

bool RecordingAnalyticsServices::DeliverToken(const std::string& token) const {
    MessagingKit::TokenHandler handler;
    {
        const std::lock_guard lock(recorder_->mutex);
        handler = recorder_->tokenHandler;
    }
    if (handler) {
        handler(token);
    }
    return static_cast<bool>(handler);
}

bool RecordingAnalyticsServices::PushDatabaseChange(const std::string& path,
                                                    const DatabaseValueChange& change) const {
    DatabaseKit::Handler handler;
    {
        const std::lock_guard lock(recorder_->mutex);
        // Looked up with find, since operator[] would add an empty entry and make WatchesDatabase
        // report an unwatched path. The path must match exactly; otherwise the handler stays empty
        // and the result is false.
        const auto found = recorder_->databaseHandlers.find(path);
        if (found != recorder_->databaseHandlers.end()) {
            handler = found->second;
        }
    }
    if (handler) {
        handler(change);
    }
    return static_cast<bool>(handler);
}

bool RecordingAnalyticsServices::WatchesDatabase(const std::string& path) const {
    const std::lock_guard lock(recorder_->mutex);
    return recorder_->databaseHandlers.contains(path);
}

bool RecordingAnalyticsServices::HasMessageHandler() const {
    const std::lock_guard lock(recorder_->mutex);
    return static_cast<bool>(recorder_->messageHandler);
}

const RemoteConfigKit::Defaults& RecordingAnalyticsServices::Defaults() const {
    return recorder_->defaults;
}

}  // namespace kits
