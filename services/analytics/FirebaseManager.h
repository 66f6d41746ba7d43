#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/events/Subscription.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/kits/analytics/AnalyticsParameter.h"
#include "platform/kits/analytics/DatabaseKit.h"
#include "platform/kits/analytics/DependencyStatus.h"
#include "platform/kits/analytics/KitTask.h"
#include "platform/kits/analytics/MessagingKit.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/Guid.h"

// The game's reporting layer, a component of the main scene: it starts the analytics service (and, as
// switched on its object, push messaging, the player's database record and remote configuration) at its
// creation, and offers every subsystem the static sends. Every analytics event carries the time stamp, the
// player's level and the user id before the caller's own parameters.
//
// Every send passes the consent gate, read afresh each time; a send with the gate closed is dropped, not
// kept for later. Events sent before the analytics start wait in the run's queue and go out with each start.
// The sends are safe from any thread; the rest of the class is main thread only.
class FirebaseManager : public engine::Behaviour {
public:
    // Names of the common parameters, which come before the caller's own.
    static constexpr std::string_view TimeStampParameter = "timeStamp";
    static constexpr std::string_view LevelParameter = "Level";
    static constexpr std::string_view UserIdParameter = "userID";
    static constexpr std::size_t kMaxLogSize = 16382;

    kits::DependencyStatus dependencyStatus = kits::DependencyStatus::UnavailableOther;
    bool usesMessaging = false;
    bool usesAnalytics = true;
    bool usesDatabase = false;
    bool usesRemoteConfig = false;
    std::string topic = "TestTopic";
    sys::DateTime startingAppTime;
    std::string logText;
    engine::Vector2 controlsScrollViewVector;
    engine::Vector2 scrollViewVector;
    sys::Guid FinishedTuto;

    FirebaseManager();

    // True exactly when neither consent was refused and the player is not a minor.
    [[nodiscard]] static bool IsEnabled();

    // An analytics event: the time stamp (the device's local now, in the culture's "G" form), the player's
    // level and the user id, then the caller's parameters in their order. Each send is logged as
    // "Analytic: <name> Data: <parameters as JSON>", a user id masked.
    static void SendEvents(std::string_view eventName,
                           std::span<const kits::AnalyticsParameter> parameters = {});

    // Custom events of the engine's analytics: without data, with a position, or with named values.
    static void SendUnityAnalitics(std::string_view eventName);
    static void SendUnityAnalitics(std::string_view eventName, const engine::Vector3& data);
    static void SendUnityAnalitics(std::string_view eventName, const engine::AnalyticsData& data);
    // The same three sends under the name the game's later code uses.
    static void SendEngineAnalitics(std::string_view eventName);
    static void SendEngineAnalitics(std::string_view eventName, const engine::Vector3& data);
    static void SendEngineAnalitics(std::string_view eventName, const engine::AnalyticsData& data);

    // The analytics user id, which the analytics start derives from the device id; empty until then.
    [[nodiscard]] static std::string UserID();
    // The manager made last in this run, or null.
    [[nodiscard]] static FirebaseManager* Instance();

    [[nodiscard]] static bool DatabaseInitialized();
    [[nodiscard]] static bool AnalyticsInitialized();
    [[nodiscard]] static bool MessagingInitialized();
    [[nodiscard]] static bool RemoteConfigInitialized();

    // Reports the tutorial as complete, with the last finished block's order.
    static void FTUE();
    static void SubscribeNotification(std::string_view topic);
    static void UnsubscribeNotification(std::string_view topic);

    // Starts the dependency check; its answer starts the services on the main thread. Each call starts
    // them again.
    void InitFirebase();
    void InitializeAnalitics();
    // Sends every event queued before the analytics started; the queue keeps them.
    static void sendPendingEvents();
    void InitializeMessaging();
    void InitializeRemoteConfig();
    virtual void InitializeDatabase();
    virtual void OnTokenReceived(const std::string& token);
    void HandleValueChanged(const kits::DatabaseValueChange& change);
    void OnMessageReceived(const kits::PushMessage& message);

    void AppStartEvent();
    void SendEvent(std::string_view eventName, std::string_view subName, float value);
    void EventLogin();
    void GroupJoin(std::string_view groupName);
    void SetUserProperty(std::string_view property, std::string_view value);
    void ToggleTokenOnInit();
    bool LogTaskCompletion(const kits::KitTask& task, std::string_view operation);
    void DebugLog(std::string_view s);

protected:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void StartServices(kits::DependencyStatus status);
    void ReportUnfinishedTutorial();
    [[nodiscard]] std::string DatabasePath() const;

    std::vector<engine::Subscription> ftueSubscriptions_;
    std::string watchedDatabasePath_;
};
