#include "app/game/LayerWiring.h"

#include <memory>

#include "services/analytics/AnalyticsPurchaseReports.h"
#include "state/stores/PurchaseReports.h"

namespace app {

void WireLayers() {
    Quillmoss::Inventory::PurchaseReports::Install(std::make_shared<AnalyticsPurchaseReports>());
}

}  // namespace app
