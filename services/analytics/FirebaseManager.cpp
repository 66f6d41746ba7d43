#include "services/analytics/FirebaseManager.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/json/Json.h"
#include "platform/engine/log/Debug.h"
#include "platform/kits/analytics/Analytics.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/NumberFormat.h"
#include "state/save/DeclaredVariables.h"
#include "state/save/SaveManager.h"

namespace {

using kits::AnalyticsParameter;
using Quillmoss::VoveVuzuruzad::SaveManager;
namespace DeclaredVariables = Quillmoss::VoveVuzuruzad::DeclaredVariables;

std::vector<AnalyticsParameter> WithCommonParameters(std::span<const AnalyticsParameter> parameters) {
    const int level = SaveManager::GetPersistentVariable<int>(DeclaredVariables::Level.collection,
                                                              DeclaredVariables::Level.name, 0);
    std::vector<AnalyticsParameter> all{
        {std::string(FirebaseManager::TimeStampParameter), sys::DateTime::Now().ToString("G")},
        {std::string(FirebaseManager::LevelParameter), sys::ToString(level)},
        {std::string(FirebaseManager::UserIdParameter), FirebaseManager::UserID()},
    };
    all.insert(all.end(), parameters.begin(), parameters.end());
    return all;
}

std::string ParametersAsJson(std::span<const AnalyticsParameter> parameters) {
    engine::Json list = engine::Json::array();
    for (const AnalyticsParameter& parameter : parameters) {
        engine::Json entry = engine::Json::object();
        entry["name"] = parameter.Name();
        std::visit([&entry](const auto& value) { entry["value"] = value; }, parameter.GetValue());
        list.push_back(std::move(entry));
    }
    return engine::WriteJson(list);
}

}  // namespace

void FirebaseManager::SendEvents(std::string_view eventName, std::span<const AnalyticsParameter> parameters) {
    const std::vector<AnalyticsParameter> all = WithCommonParameters(parameters);
    kits::Analytics::LogEvent(eventName, all);
    engine::Debug::Log("Analytic: " + std::string(eventName) + " Data: " + ParametersAsJson(all));
}

void FirebaseManager::SendUnityAnalitics(std::string_view eventName) {
    engine::Analytics::CustomEvent(eventName);
}

void FirebaseManager::SendUnityAnalitics(std::string_view eventName, const engine::Vector3& data) {
    engine::Analytics::CustomEvent(eventName, data);
}

void FirebaseManager::SendUnityAnalitics(std::string_view eventName, const engine::AnalyticsData& data) {
    engine::Analytics::CustomEvent(eventName, data);
}

void FirebaseManager::SendEngineAnalitics(std::string_view eventName) {
    SendUnityAnalitics(eventName);
}

void FirebaseManager::SendEngineAnalitics(std::string_view eventName, const engine::Vector3& data) {
    SendUnityAnalitics(eventName, data);
}

void FirebaseManager::SendEngineAnalitics(std::string_view eventName, const engine::AnalyticsData& data) {
    SendUnityAnalitics(eventName, data);
}

std::string FirebaseManager::UserID() {
    return {};
}
