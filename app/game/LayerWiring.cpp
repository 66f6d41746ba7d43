#include "app/game/LayerWiring.h"

#include <memory>

#include "qa/cheats/RedemptionCheats.h"
#include "services/analytics/AnalyticsPurchaseReports.h"
#include "services/codes/CodeRedemptionCheats.h"
#include "state/stores/PurchaseReports.h"

namespace app {

void WireLayers() {
    Quillmoss::Inventory::PurchaseReports::Install(std::make_shared<AnalyticsPurchaseReports>());
    Quillmoss::Http::CodeRedemptionCheats::Install(
        std::make_shared<VoveVuzuruzad::Cheats::RedemptionCheats>());
}

}  // namespace app
