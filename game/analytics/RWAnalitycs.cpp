/*
 * Sends one event down two paths from the same parameter list. A list that is present but empty
 * still sends the event.
 */
#include "game/analytics/RWAnalitycs.h"

#include <string>
#include <vector>

#include "platform/kits/analytics/AnalyticsParameter.h"
#include "services/analytics/FirebaseManager.h"

namespace Railwick {

void RWAnalitycs::Send(std::string_view eventName, const engine::AnalyticsData* parameters) {
    if (eventName.empty() || parameters == nullptr) {
        return;
    }
    std::vector<kits::AnalyticsParameter> texts;
    for (const engine::AnalyticsData::Entry& entry : *parameters) {
        if (!entry.name.empty()) {
            texts.emplace_back(entry.name, entry.value.ToString());
        }
    }
    FirebaseManager::SendEvents(eventName, texts);
    // This path gets the list unfiltered, so entries with an empty name are still in it.
    FirebaseManager::SendUnityAnalitics(eventName, *parameters);
}

}  // namespace Railwick
