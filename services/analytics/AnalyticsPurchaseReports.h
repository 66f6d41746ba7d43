#pragma once

#include <string_view>

#include "state/stores/PurchaseReports.h"

// The stores' purchase reports as the services send them: analytics events through FirebaseManager and
// attribution events through the attribution kit. Installed at start-up:
//
//     Quillmoss::Inventory::PurchaseReports::Install(std::make_shared<AnalyticsPurchaseReports>());
class AnalyticsPurchaseReports final : public Quillmoss::Inventory::PurchaseReports {
public:
    void SendEvents(std::string_view eventName, const TextParameters& parameters) override;
    void SendEngineAnalitics(std::string_view eventName) override;
    void SendEngineAnalitics(std::string_view eventName, const engine::AnalyticsData& data) override;
    void TrackAttribution(std::string_view token, const TextParameters& partnerParameters) override;
};
