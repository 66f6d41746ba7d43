/*
 * Hands concrete analytics and cheat objects to the install points of other layers, so that those
 * layers need not include the classes behind them.
 */
#include "app/game/LayerWiring.h"

#include <memory>

#include "game/analytics/RWAnalitycs.h"
#include "platform/engine/app/AppLoadHooks.h"
#include "platform/kits/analytics/LoggingAnalyticsKits.h"
#include "qa/cheats/RedemptionCheats.h"
#include "services/analytics/AnalyticsPurchaseReports.h"
#include "services/analytics/GameAnalytics.h"
#include "services/codes/CodeRedemptionCheats.h"
#include "services/consent/DisableAnalyticsOnStartup.h"
#include "state/stores/PurchaseReports.h"

namespace app {

void WireLayers() {
    kits::InstallLoggingAnalyticsKits();
    Quillmoss::Inventory::PurchaseReports::Install(std::make_shared<AnalyticsPurchaseReports>());
    GameAnalytics::Install(std::make_shared<Railwick::RWGameAnalytics>());
    // This only registers the function. It runs later, when the game loop runs the load hooks, so
    // the wiring has to come before that call.
    engine::RegisterAppLoadHook(&DisableAnalyticsOnStartup::OnRuntimeMethodLoad);
    Quillmoss::Http::CodeRedemptionCheats::Install(
        std::make_shared<VoveVuzuruzad::Cheats::RedemptionCheats>());
}

}  // namespace app
