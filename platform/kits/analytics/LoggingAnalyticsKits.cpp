/*
 * Stands in for the analytics, attribution, messaging, database and remote config services with
 * kits that write a line per call to the debug log. InstallLoggingAnalyticsKits puts them behind
 * the static facades, after which game calls arrive here. The dependency check and the
 * asynchronous requests succeed at once, so code waiting on them can go on.
 */
#include "platform/kits/analytics/LoggingAnalyticsKits.h"

#include <atomic>
#include <memory>
#include <string>

#include "platform/engine/log/Debug.h"
#include "platform/kits/analytics/Analytics.h"
#include "platform/kits/analytics/AnalyticsServices.h"
#include "platform/kits/analytics/Attribution.h"

namespace kits {
namespace {

void Log(const std::string& line) {
    engine::Debug::Log("[kits] " + line);
}

// A player's id and the service's tokens identify the player or the app; the log shows only that one is set.
std::string Masked(std::string_view text) {
    // Empty text stays empty, so a cleared user id logs as SetUserId() and a set one as
    // SetUserId(***).
    return text.empty() ? std::string{} : std::string("***");
}

// The task has ended before the caller sees it, so a continuation added to it is posted to the
// main thread straight away.
KitTask Completed() {
    KitTask task;
    task.Complete();
    return task;
}

class LoggingAnalyticsKit final : public AnalyticsKit {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> answer) override {
        Log("analytics: CheckDependencies -> Available");
        // Answers inside the call, on the caller's thread, so the caller must not hold a lock its
        // answer needs, and the answer must not be empty.
        answer(DependencyStatus::Available);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        Log(std::string("analytics: SetAnalyticsCollectionEnabled(") + (enabled ? "true" : "false") + ")");
    }
    void SetSessionTimeoutDuration(sys::TimeSpan timeout) override {
        Log("analytics: SetSessionTimeoutDuration(" + timeout.ToString() + ")");
    }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        Log("analytics: LogEvent(" + std::string(name) + ", " + std::to_string(parameters.size()) +
            " parameters)");
    }
    // The value is left out of the line; only the property's name shows.
    void SetUserProperty(std::string_view name, std::string_view /*value*/) override {
        Log("analytics: SetUserProperty(" + std::string(name) + ")");
    }
    void SetUserId(std::string_view userId) override { Log("analytics: SetUserId(" + Masked(userId) + ")"); }
};

class LoggingAttributionKit final : public AttributionKit {
public:
    void TrackEvent(const AttributionEvent& event) override {
        Log("attribution: TrackEvent(" + Masked(event.Token()) + ", " +
            std::to_string(event.PartnerParameters().size()) + " partner parameters)");
    }
    void ForgetMe() override { Log("attribution: ForgetMe"); }
};

// One object serves three interfaces. The handlers it is given are not kept, so it never reports a
// message, a token or a database change.
class LoggingServices final : public MessagingKit, public DatabaseKit, public RemoteConfigKit {
public:
    void SetMessageReceived(MessageHandler handler) override {
        Log(handler ? "messaging: SetMessageReceived" : "messaging: ClearMessageReceived");
    }
    void SetTokenReceived(TokenHandler handler) override {
        Log(handler ? "messaging: SetTokenReceived" : "messaging: ClearTokenReceived");
    }
    KitTask SubscribeAsync(std::string_view topic) override {
        Log("messaging: SubscribeAsync(" + std::string(topic) + ")");
        return Completed();
    }
    KitTask UnsubscribeAsync(std::string_view topic) override {
        Log("messaging: UnsubscribeAsync(" + std::string(topic) + ")");
        return Completed();
    }
    KitTask RequestPermissionAsync() override {
        Log("messaging: RequestPermissionAsync");
        return Completed();
    }
    bool TokenRegistrationOnInitEnabled() const override { return tokenOnInit_; }
    void SetTokenRegistrationOnInitEnabled(bool enabled) override {
        Log(std::string("messaging: SetTokenRegistrationOnInitEnabled(") + (enabled ? "true" : "false") +
            ")");
        tokenOnInit_ = enabled;
    }
    // The line is the same whatever path is watched, so the path itself does not reach the log.
    void SetValueChanged(std::string_view /*path*/, Handler handler) override {
        Log(handler ? "database: SetValueChanged(Users/***)" : "database: ClearValueChanged(Users/***)");
    }
    KitTask SetDefaultsAsync(const Defaults& defaults) override {
        Log("remote config: SetDefaultsAsync(" + std::to_string(defaults.size()) + " values)");
        return Completed();
    }

private:
    // Remembered so that the getter returns what was last set, and true until then; atomic, so
    // that getter and setter may run on different threads.
    std::atomic<bool> tokenOnInit_{true};
};

}  // namespace

// Needs a running engine, since UseKit throws without one.
void InstallLoggingAnalyticsKits() {
    Analytics::UseKit(std::make_shared<LoggingAnalyticsKit>());
    Attribution::UseKit(std::make_shared<LoggingAttributionKit>());
    // The three slots share this object, which lives until the last of them lets it go.
    const auto services = std::make_shared<LoggingServices>();
    AnalyticsServices::UseMessaging(services);
    AnalyticsServices::UseDatabase(services);
    AnalyticsServices::UseRemoteConfig(services);
}

}  // namespace kits
