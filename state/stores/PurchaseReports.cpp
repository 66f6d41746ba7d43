/*
 * Holds the running engine's choice of where purchases are reported. Install hands the reports to
 * the engine's run service, and Current gets them back or falls back to reports with empty
 * methods, so stores can report without testing whether any are installed.
 */
#include "state/stores/PurchaseReports.h"

#include <memory>
#include <stdexcept>

#include "platform/engine/app/RunService.h"

namespace Quillmoss::Inventory {
namespace {

class UnreportedPurchases final : public PurchaseReports {
public:
    void SendEvents(std::string_view /*eventName*/, const TextParameters& /*parameters*/) override {}
    void SendEngineAnalitics(std::string_view /*eventName*/) override {}
    void SendEngineAnalitics(std::string_view /*eventName*/, const engine::AnalyticsData& /*data*/) override {
    }
    void TrackAttribution(std::string_view /*token*/, const TextParameters& /*partnerParameters*/) override {}
};

}  // namespace

void PurchaseReports::Install(std::shared_ptr<PurchaseReports> reports) {
    engine::RunService<PurchaseReports>::Install(std::move(reports));
}

std::shared_ptr<PurchaseReports> PurchaseReports::Installed() {
    return engine::RunService<PurchaseReports>::Installed();
}

PurchaseReports& PurchaseReports::Current() {
    PurchaseReports* current =
        engine::RunService<PurchaseReports>::Current([] { return std::make_shared<UnreportedPurchases>(); });
    // Null is left only for the case without an engine, since the factory above supplies reports
    // otherwise. Installed returns null there instead of throwing.
    if (current == nullptr) {
        throw std::logic_error("No engine is running: purchases have nowhere to be reported");
    }
    return *current;
}

}  // namespace Quillmoss::Inventory
