/*
 * Starts the analytics kit and its companion services, receives their callbacks and detaches them
 * at the end. InitFirebase requests the dependency check, whose answer is posted to the main
 * thread's update and runs StartServices, which starts the services switched on. Message, token
 * and database callbacks take the same route: copy the data, post it, then reach the manager
 * through a handle that reads null once the manager is gone. Which services have started is noted
 * in the run's shared state, not in the manager.
 */
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/app/SharedPerRun.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/device/SystemInfo.h"
#include "platform/engine/json/Json.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/analytics/Analytics.h"
#include "platform/kits/analytics/AnalyticsServices.h"
#include "platform/sys/DeviceClock.h"
#include "services/analytics/AnalyticsRunState.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/RemoteRecordKeys.h"
#include "shell/localization/LanguageDetect.h"
#include "state/save/SaveManager.h"
#include "state/save/VariableBase.h"
#include "util/ids/ScrambledId.h"
#include "util/time/NTimeManager.h"

namespace {

using Quillmoss::VoveVuzuruzad::SaveManager;

constexpr std::string_view kEngineUserIdProperty = "engineUserId";
constexpr std::string_view kTimeZoneProperty = "userTimeZone";
constexpr std::string_view kLanguageProperty = "Language";
constexpr std::string_view kSignUpMethod = "Google";
constexpr double kSessionTimeoutMinutes = 30.0;
constexpr std::string_view kDatabaseRoot = "Users/";
constexpr std::string_view kRecordSection = "Firebase";

AnalyticsRunState& RunState() {
    return engine::SharedPerRun<AnalyticsRunState>();
}

// A start posted to the main thread, for a manager that may be gone by then. The handle is made and read on
// the main thread only; the kit's thread just moves it along.
using ManagerHandle = std::shared_ptr<engine::Ref<FirebaseManager>>;

}  // namespace

void FirebaseManager::InitFirebase() {
    auto handle = std::make_shared<engine::Ref<FirebaseManager>>(this);
    // The lambda is mutable because it moves its handle on into the posted call, so one callback
    // serves one answer.
    kits::Analytics::CheckDependencies([handle = std::move(handle)](kits::DependencyStatus status) mutable {
        // The answer can arrive after the engine has ended, when there is no update left to post
        // to.
        if (engine::Engine::TryCurrent() == nullptr) {
            return;
        }
        Quillmoss::TimeManager::NTimeManager::ExecuteInUpdate([handle = std::move(handle), status] {
            // The manager may be destroyed between the post and the update; the start is then
            // dropped.
            if (FirebaseManager* manager = handle->Get()) {
                manager->StartServices(status);
            }
        });
    });
}

void FirebaseManager::StartServices(kits::DependencyStatus status) {
    // Recorded before the test, so a failed check can be read from the field as well as from the
    // log.
    dependencyStatus = status;
    if (status != kits::DependencyStatus::Available) {
        engine::Debug::LogError("Could not resolve all Firebase dependencies: " +
                                std::string(kits::DependencyStatusName(status)));
        return;
    }
    if (usesMessaging) {
        InitializeMessaging();
    }
    if (usesAnalytics) {
        InitializeAnalitics();
    }
    if (usesDatabase) {
        InitializeDatabase();
    }
    if (usesRemoteConfig) {
        InitializeRemoteConfig();
    }
}

void FirebaseManager::InitializeAnalitics() {
    if (!IsEnabled()) {
        return;
    }
    AnalyticsRunState& run = RunState();
    // Set before the calls below, since SetUserId reads the id back from the run state.
    run.SetUserID(Quillmoss::ScrambledId(engine::SystemInfo::DeviceUniqueIdentifier()));
    kits::Analytics::SetAnalyticsCollectionEnabled(true);
    kits::Analytics::SetUserProperty(kits::Analytics::UserPropertySignUpMethod, kSignUpMethod);
    kits::Analytics::SetUserId(run.UserID());
    kits::Analytics::SetUserProperty(kEngineUserIdProperty, engine::Analytics::UserId());
    kits::Analytics::SetUserProperty(kTimeZoneProperty, sys::LocalBaseUtcOffset().ToString());
    kits::Analytics::SetUserProperty(kLanguageProperty, Lexmere::LanguageDetect::GetISODevice());
    kits::Analytics::SetSessionTimeoutDuration(sys::TimeSpan::FromMinutes(kSessionTimeoutMinutes));
    // Has to come before OnOpenApp is sent. Until the start is marked, events go to the queue, and
    // a queued OnOpenApp would be sent again with every later start.
    run.queue.MarkStarted();
    DebugLog("Firebase Analytics initialized");

    // A finished tutorial needs no watching. Otherwise the subscription is kept in the list so
    // that OnDestroy can remove it; FTUE is static, so the callback needs no manager handle.
    if (!SaveManager::GetPersistentVariable<bool>(FinishedTuto, false)) {
        if (Quillmoss::VoveVuzuruzad::VariableBase* variable =
                SaveManager::GetPersistentVariableBase(FinishedTuto)) {
            ftueSubscriptions_.push_back(variable->ChangeVariableEvent.Subscribe(&FirebaseManager::FTUE));
        }
    }
    // The open event goes out ahead of the events that were waiting.
    SendEvents("OnOpenApp");
    sendPendingEvents();
}

// Without an installed kit this returns with the queue untouched, so a later call can still send
// the events. They go to the kit directly because SendEvents would add the common parameters a
// second time.
void FirebaseManager::sendPendingEvents() {
    const auto kit = kits::Analytics::InstalledKit();
    if (!kit) {
        return;
    }
    // The queued events already carry their common parameters.
    RunState().queue.ForEachQueued(
        [&kit](const AnalyticsEventQueue::Event& event) { kit->LogEvent(event.first, event.second); });
}

void FirebaseManager::InitializeMessaging() {
    if (!IsEnabled()) {
        return;
    }
    if (const auto messaging = kits::AnalyticsServices::Messaging()) {
        // Both callbacks share this one handle. Copying the shared pointer on another thread
        // changes its reference count and leaves the engine reference inside alone.
        auto handle = std::make_shared<engine::Ref<FirebaseManager>>(this);
        messaging->SetMessageReceived([handle](const kits::PushMessage& message) {
            // The message is lent for the length of the callback, while the posted call runs
            // later, so it needs its own copy. The token below is copied by its capture for the
            // same reason.
            kits::PushMessage copy = message;
            Quillmoss::TimeManager::NTimeManager::ExecuteInUpdate([handle, copy] {
                if (FirebaseManager* manager = handle->Get()) {
                    manager->OnMessageReceived(copy);
                }
            });
        });
        messaging->SetTokenReceived([handle](const std::string& token) {
            Quillmoss::TimeManager::NTimeManager::ExecuteInUpdate([handle, token] {
                if (FirebaseManager* manager = handle->Get()) {
                    manager->OnTokenReceived(token);
                }
            });
        });
    }
    // Subscribing comes after the callbacks are set, so a message that follows at once already has
    // a receiver.
    SubscribeNotification(topic);
    DebugLog("Firebase Messaging Initialized");
    if (const auto messaging = kits::AnalyticsServices::Messaging()) {
        messaging->RequestPermissionAsync().ContinueWithOnMainThread([](const kits::KitTask& task) {
            // The answer is logged by the newest manager, which need not be the one that asked.
            if (FirebaseManager* manager = Instance()) {
                manager->LogTaskCompletion(task, "RequestPermissionAsync");
            }
        });
    }
    // Set without waiting for the subscription or the permission answer, so it says nothing about
    // whether the player agreed. OnDestroy uses it to decide whether there are callbacks to clear.
    RunState().messagingInitialized = true;
}

void FirebaseManager::InitializeDatabase() {
    if (!IsEnabled()) {
        return;
    }
    if (const auto database = kits::AnalyticsServices::Database()) {
        // Kept because OnDestroy needs the same path to clear the callback; an empty path means
        // nothing is watched.
        watchedDatabasePath_ = DatabasePath();
        auto handle = std::make_shared<engine::Ref<FirebaseManager>>(this);
        database->SetValueChanged(watchedDatabasePath_, [handle](const kits::DatabaseValueChange& change) {
            Quillmoss::TimeManager::NTimeManager::ExecuteInUpdate([handle, change] {
                if (FirebaseManager* manager = handle->Get()) {
                    manager->HandleValueChanged(change);
                }
            });
        });
    }
    // Tells that the set-up has run, not that a record has arrived.
    RunState().databaseInitialized = true;
}

void FirebaseManager::InitializeRemoteConfig() {
    const auto remoteConfig = kits::AnalyticsServices::RemoteConfig();
    if (!remoteConfig) {
        return;
    }
    const kits::RemoteConfigKit::Defaults defaults{
        {"config_test_string", std::string("default local string")},
        {"config_test_int", std::int64_t{1}},
        {"config_test_float", 1.0},
        {"config_test_bool", false},
    };
    // The flag is set from the continuation, so it stays false while the defaults are still being
    // stored. It does not depend on a manager being left to write the log line.
    remoteConfig->SetDefaultsAsync(defaults).ContinueWithOnMainThread([](const kits::KitTask&) {
        if (FirebaseManager* manager = Instance()) {
            manager->DebugLog("RemoteConfig configured and ready!");
        }
        RunState().remoteConfigInitialized = true;
    });
}

std::string FirebaseManager::DatabasePath() const {
    // A device id of "abc" gives "Users/abc".
    return std::string(kDatabaseRoot) + engine::SystemInfo::DeviceUniqueIdentifier();
}

// Copies the record's "Firebase" section into the preferences and mirrors each changed entry as a
// user property. For {"Firebase": {"Theme": "dark", "Rank": 3, "MUSIC": "0"}} it stores Theme,
// skips Rank silently because it is not text, and skips MUSIC with a warning because it is a
// system key.
void FirebaseManager::HandleValueChanged(const kits::DatabaseValueChange& change) {
    if (change.error) {
        engine::Debug::LogError(*change.error);
        return;
    }
    if (!change.rawJson) {
        return;
    }
    const std::optional<engine::Json> record =
        engine::ParseJson(*change.rawJson, "the player's database record");
    // The tests run from left to right: the section is indexed only after the record is known to
    // be an object that contains it.
    if (!record || !record->is_object() || !record->contains(kRecordSection) ||
        !(*record)[std::string(kRecordSection)].is_object()) {
        return;
    }
    for (const auto& [key, value] : (*record)[std::string(kRecordSection)].items()) {
        if (!value.is_string()) {
            continue;
        }
        // The key is checked before the store is touched, as the names come from the remote
        // record.
        if (!RemoteRecordKeys::MayStore(key)) {
            engine::Debug::LogWarning("FirebaseManager: the database record's key \"" + key +
                                      "\" is not one a record may set; skipped.");
            continue;
        }
        const std::string text = value.get<std::string>();
        // An unchanged value causes neither a write nor a send. A missing key reads as one space,
        // so an empty text still counts as a change.
        if (engine::PlayerPrefs::GetString(key, " ") != text) {
            engine::PlayerPrefs::SetString(key, text);
            // SetUserProperty checks consent itself: with consent refused, the preference is
            // written but no property is sent.
            SetUserProperty(key, text);
        }
    }
}

void FirebaseManager::OnMessageReceived(const kits::PushMessage& message) {
    DebugLog("Received a new message");
    // The notification and its channel are both optional; a message without a notification logs
    // just the first line and, if known, its sender.
    if (message.notification) {
        DebugLog("title: " + message.notification->title);
        DebugLog("body: " + message.notification->body);
        if (message.notification->androidChannelId) {
            DebugLog("android channel_id: " + *message.notification->androidChannelId);
        }
    }
    if (!message.from.empty()) {
        DebugLog("from: " + message.from);
    }
}

// Does nothing with the token; a subclass can override it to receive one.
void FirebaseManager::OnTokenReceived(const std::string& /*token*/) {}

// Flips the kit's own setting and keeps no copy here, so two calls restore the earlier value.
void FirebaseManager::ToggleTokenOnInit() {
    if (const auto messaging = kits::AnalyticsServices::Messaging()) {
        messaging->SetTokenRegistrationOnInitEnabled(!messaging->TokenRegistrationOnInitEnabled());
    }
}

// The parameter hides the member of the same name; InitializeMessaging passes that member in.
void FirebaseManager::SubscribeNotification(std::string_view topic) {
    if (const auto messaging = kits::AnalyticsServices::Messaging()) {
        messaging->SubscribeAsync(topic).ContinueWithOnMainThread([](const kits::KitTask& task) {
            if (FirebaseManager* manager = Instance()) {
                manager->LogTaskCompletion(task, "SubscribeAsync");
            }
        });
    }
}

void FirebaseManager::UnsubscribeNotification(std::string_view topic) {
    if (const auto messaging = kits::AnalyticsServices::Messaging()) {
        messaging->UnsubscribeAsync(topic).ContinueWithOnMainThread([](const kits::KitTask& task) {
            if (FirebaseManager* manager = Instance()) {
                manager->LogTaskCompletion(task, "UnsubscribeAsync");
            }
        });
    }
}

bool FirebaseManager::LogTaskCompletion(const kits::KitTask& task, std::string_view operation) {
    const std::string name(operation);
    // Cancellation and failure are tested before completion, so a task that ended badly is not
    // logged as completed even if it also counts as such. A task in none of the three states
    // returns false without a log line.
    if (task.IsCanceled()) {
        DebugLog(name + " canceled.");
        return false;
    }
    if (task.IsFaulted()) {
        DebugLog(name + " encounted an error.");
        for (const std::string& error : task.InnerErrors()) {
            DebugLog(error);
        }
        return false;
    }
    if (task.IsCompleted()) {
        DebugLog(name + " completed");
        return true;
    }
    return false;
}

// Takes back what the start methods registered. Calls already posted to the update are not
// withdrawn; they find their handle empty and do nothing.
void FirebaseManager::OnDestroy() {
    if (!watchedDatabasePath_.empty()) {
        if (const auto database = kits::AnalyticsServices::Database()) {
            database->SetValueChanged(watchedDatabasePath_, nullptr);
        }
    }
    if (MessagingInitialized()) {
        if (const auto messaging = kits::AnalyticsServices::Messaging()) {
            messaging->SetMessageReceived(nullptr);
            messaging->SetTokenReceived(nullptr);
        }
    }
    // This return ends the method for a manager without subscriptions, so clean-up that must
    // always run belongs above it.
    if (ftueSubscriptions_.empty()) {
        return;
    }
    // When the variable is not found there is nothing to unsubscribe from, and the list is just
    // emptied.
    if (Quillmoss::VoveVuzuruzad::VariableBase* variable =
            SaveManager::GetPersistentVariableBase(FinishedTuto)) {
        for (const engine::Subscription& subscription : ftueSubscriptions_) {
            variable->ChangeVariableEvent.Unsubscribe(subscription);
        }
    }
    ftueSubscriptions_.clear();
}
