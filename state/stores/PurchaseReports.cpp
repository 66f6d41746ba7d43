#include "state/stores/PurchaseReports.h"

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

std::shared_ptr<PurchaseReports>& InstalledSlot() {
    static std::shared_ptr<PurchaseReports> installed;
    return installed;
}

}  // namespace

void PurchaseReports::Install(std::shared_ptr<PurchaseReports> reports) {
    InstalledSlot() = std::move(reports);
}

std::shared_ptr<PurchaseReports> PurchaseReports::Installed() {
    return InstalledSlot();
}

PurchaseReports& PurchaseReports::Current() {
    static UnreportedPurchases unreported;
    PurchaseReports* installed = InstalledSlot().get();
    return installed != nullptr ? *installed : unreported;
}

}  // namespace Quillmoss::Inventory
