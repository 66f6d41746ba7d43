#include "state/stores/PurchaseReports.h"

#include "platform/engine/app/PerRun.h"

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

// The run's reports: each run starts reporting nowhere until its start-up installs them.
struct InstalledReports {
    std::shared_ptr<PurchaseReports> reports;
};

}  // namespace

void PurchaseReports::Install(std::shared_ptr<PurchaseReports> reports) {
    engine::PerRun<InstalledReports>().reports = std::move(reports);
}

std::shared_ptr<PurchaseReports> PurchaseReports::Installed() {
    const InstalledReports* installed = engine::FindPerRun<InstalledReports>();
    return installed != nullptr ? installed->reports : nullptr;
}

PurchaseReports& PurchaseReports::Current() {
    // Stateless, so one serves every run.
    static UnreportedPurchases unreported;
    const InstalledReports* installed = engine::FindPerRun<InstalledReports>();
    return installed != nullptr && installed->reports ? *installed->reports : unreported;
}

}  // namespace Quillmoss::Inventory
