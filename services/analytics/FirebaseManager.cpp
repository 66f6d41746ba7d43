/*
 * Sends analytics along two paths, both closed when consent is refused or the player is a minor.
 * Kit events get common parameters and go through the run's shared queue, which sends or holds
 * them; engine events go out directly. Awake prepares the shared state on the main thread before
 * other threads rely on it, and the static getters read that state without needing an instance.
 */
#include "services/analytics/FirebaseManager.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/app/PerRun.h"
#include "platform/engine/app/SharedPerRun.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/json/Json.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/analytics/Analytics.h"
#include "platform/sys/NumberFormat.h"
#include "services/analytics/AnalyticsRunState.h"
#include "services/consent/CCPA.h"
#include "services/consent/ConsentKeys.h"
#include "shell/locator/Zeni.h"
#include "state/save/DeclaredVariables.h"
#include "state/save/SaveManager.h"

namespace {

using kits::AnalyticsParameter;
using Quillmoss::VoveVuzuruzad::SaveManager;
namespace DeclaredVariables = Quillmoss::VoveVuzuruzad::DeclaredVariables;

struct ManagerRunState {
    engine::Ref<FirebaseManager> instance;
};

// The variable store is read only on the main thread, and each read refreshes the shared copy. If
// the main thread read 7 and the level then rises to 8, other threads still send 7 until the next
// main-thread read.
int PlayerLevel(AnalyticsRunState& run) {
    if (!engine::Engine::OnMainThread()) {
        return run.level.load();
    }
    const int level = SaveManager::GetPersistentVariable<int>(DeclaredVariables::Level.collection,
                                                              DeclaredVariables::Level.name, 0);
    run.level.store(level);
    return level;
}

std::vector<AnalyticsParameter> WithCommonParameters(AnalyticsRunState& run,
                                                     std::span<const AnalyticsParameter> parameters) {
    const int level = PlayerLevel(run);
    // Time, level and user id are fixed when the event is made, not when it leaves. An event
    // queued before the user id is set therefore keeps an empty one. The caller's own parameters
    // follow these three.
    std::vector<AnalyticsParameter> all{
        {std::string(FirebaseManager::TimeStampParameter), sys::DateTime::Now().ToString("G")},
        {std::string(FirebaseManager::LevelParameter), sys::ToString(level)},
        {std::string(FirebaseManager::UserIdParameter), run.UserID()},
    };
    all.insert(all.end(), parameters.begin(), parameters.end());
    return all;
}

// The user id is the player's across services, so the log shows only whether there is one.
std::string ParametersAsJson(std::span<const AnalyticsParameter> parameters) {
    engine::Json list = engine::Json::array();
    for (const AnalyticsParameter& parameter : parameters) {
        engine::Json entry = engine::Json::object();
        entry["name"] = parameter.Name();
        if (parameter.Name() == FirebaseManager::UserIdParameter && !parameter.ValueText().empty()) {
            entry["value"] = "***";
        } else {
            // Visiting the variant keeps the value's own type, so a number is written to the log
            // as a number and not as quoted text.
            std::visit([&entry](const auto& value) { entry["value"] = value; }, parameter.GetValue());
        }
        list.push_back(std::move(entry));
    }
    return engine::WriteJson(list);
}

// Given to the queue as its sender, so it runs with the queue's lock held; calling SendEvents from
// here would deadlock.
void LogToKit(const AnalyticsEventQueue::Event& event) {
    kits::Analytics::LogEvent(event.first, event.second);
    engine::Debug::Log("Analytic: " + event.first + " Data: " + ParametersAsJson(event.second));
}

}  // namespace

FirebaseManager::FirebaseManager() : FinishedTuto(sys::Guid::Parse(DeclaredVariables::FinishedTuto.id)) {}

// Either refusal is enough: stored values of 1 and 0 add up to 1, which disables sending. Keys
// never written count as 0, so a player who was not asked is treated as not refusing, unless
// CCPA::isMinor says otherwise.
bool FirebaseManager::IsEnabled() {
    const int refused = engine::PlayerPrefs::GetInt(ConsentKeys::GDPRNonConsent, 0) +
                        engine::PlayerPrefs::GetInt(ConsentKeys::CCPANonConsent, 0);
    return refused <= 0 && !CCPA::isMinor();
}

void FirebaseManager::SendEvents(std::string_view eventName, std::span<const AnalyticsParameter> parameters) {
    if (!IsEnabled() || engine::Engine::TryCurrent() == nullptr) {
        return;
    }
    AnalyticsRunState& run = engine::SharedPerRun<AnalyticsRunState>();
    AnalyticsEventQueue::Event event{std::string(eventName), WithCommonParameters(run, parameters)};
    const std::size_t dropped = run.queue.SendOrQueue(std::move(event), LogToKit);
    // The queue answers with its running total of drops, so this warns once: the 10,001st waiting
    // event gives 1, the next gives 2 and is dropped without a message.
    if (dropped == 1) {
        engine::Debug::LogWarning("FirebaseManager: the analytics never started and " +
                                  sys::ToString(static_cast<int>(AnalyticsEventQueue::kMaxEvents)) +
                                  " events wait; later events are dropped.");
    }
}

void FirebaseManager::SendUnityAnalitics(std::string_view eventName) {
    if (IsEnabled()) {
        engine::Analytics::CustomEvent(eventName);
    }
}

void FirebaseManager::SendUnityAnalitics(std::string_view eventName, const engine::Vector3& data) {
    if (IsEnabled()) {
        engine::Analytics::CustomEvent(eventName, data);
    }
}

void FirebaseManager::SendUnityAnalitics(std::string_view eventName, const engine::AnalyticsData& data) {
    if (IsEnabled()) {
        engine::Analytics::CustomEvent(eventName, data);
    }
}

// The three SendEngineAnalitics overloads add no check of their own; consent is tested in the
// functions they forward to.
void FirebaseManager::SendEngineAnalitics(std::string_view eventName) {
    SendUnityAnalitics(eventName);
}

void FirebaseManager::SendEngineAnalitics(std::string_view eventName, const engine::Vector3& data) {
    SendUnityAnalitics(eventName, data);
}

void FirebaseManager::SendEngineAnalitics(std::string_view eventName, const engine::AnalyticsData& data) {
    SendUnityAnalitics(eventName, data);
}

// Looks the run state up and accepts finding none, as do the getters below: before anything has
// made it, the answer is empty text, null or false.
std::string FirebaseManager::UserID() {
    const AnalyticsRunState* run = engine::FindSharedPerRun<AnalyticsRunState>();
    return run != nullptr ? run->UserID() : std::string{};
}

FirebaseManager* FirebaseManager::Instance() {
    const ManagerRunState* run = engine::FindPerRun<ManagerRunState>();
    return run != nullptr ? run->instance.Get() : nullptr;
}

bool FirebaseManager::AnalyticsInitialized() {
    const AnalyticsRunState* run = engine::FindSharedPerRun<AnalyticsRunState>();
    return run != nullptr && run->queue.Started();
}

bool FirebaseManager::MessagingInitialized() {
    const AnalyticsRunState* run = engine::FindSharedPerRun<AnalyticsRunState>();
    return run != nullptr && run->messagingInitialized.load();
}

bool FirebaseManager::DatabaseInitialized() {
    const AnalyticsRunState* run = engine::FindSharedPerRun<AnalyticsRunState>();
    return run != nullptr && run->databaseInitialized.load();
}

bool FirebaseManager::RemoteConfigInitialized() {
    const AnalyticsRunState* run = engine::FindSharedPerRun<AnalyticsRunState>();
    return run != nullptr && run->remoteConfigInitialized.load();
}

void FirebaseManager::Awake() {
    // Made here on the main thread, before any other thread sends, with the level those sends carry.
    PlayerLevel(engine::SharedPerRun<AnalyticsRunState>());
    InitFirebase();
    // A later manager's Awake replaces this entry, so Instance() answers with the one that woke
    // last.
    engine::PerRun<ManagerRunState>().instance = this;
    startingAppTime = sys::DateTime::Now();
    // Takes the engine's path, so it does not wait in the queue for the kit to start.
    SendUnityAnalitics("AppStart");
}

// Resolves through the locator's own member, whereas Instance() reads what Awake recorded; the two
// lookups have separate sources.
FirebaseManager* Zeni::Firebase() {
    return Held<FirebaseManager>(&Zeni::firebaseManager);
}
