/*
 * Turns the stores' reports into calls on the analytics manager and the attribution kit, keeping
 * no state between calls. Events sent through FirebaseManager stop at its consent check.
 */
#include "services/analytics/AnalyticsPurchaseReports.h"

#include <string>
#include <vector>

#include "platform/kits/analytics/AnalyticsParameter.h"
#include "platform/kits/analytics/Attribution.h"
#include "platform/kits/analytics/AttributionEvent.h"
#include "services/analytics/FirebaseManager.h"

void AnalyticsPurchaseReports::SendEvents(std::string_view eventName, const TextParameters& parameters) {
    std::vector<kits::AnalyticsParameter> textParameters;
    // Name and value pairs become typed kit parameters here, in the same order; the list lives
    // only for this call, and FirebaseManager copies what it has to keep.
    textParameters.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
        textParameters.emplace_back(name, value);
    }
    FirebaseManager::SendEvents(eventName, textParameters);
}

void AnalyticsPurchaseReports::SendEngineAnalitics(std::string_view eventName) {
    FirebaseManager::SendUnityAnalitics(eventName);
}

void AnalyticsPurchaseReports::SendEngineAnalitics(std::string_view eventName,
                                                   const engine::AnalyticsData& data) {
    FirebaseManager::SendUnityAnalitics(eventName, data);
}

void AnalyticsPurchaseReports::TrackAttribution(std::string_view token,
                                                const TextParameters& partnerParameters) {
    // The event owns a copy of the token, so the caller's view need only last for this call.
    kits::AttributionEvent event{std::string(token)};
    for (const auto& [key, value] : partnerParameters) {
        event.AddPartnerParameter(key, value);
    }
    kits::Attribution::TrackEvent(event);
}
