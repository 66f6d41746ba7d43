/*
 * Connects code redemption to the cheat system. Counting and the game id go to CheatsManager,
 * while ReadRedemption turns a reply into variable operations and ready-made calls. It applies
 * nothing itself: whoever receives the Redemption decides when those run.
 */
#include "qa/cheats/RedemptionCheats.h"

#include "platform/engine/log/Debug.h"
#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CheatMethodInvoker.h"
#include "qa/cheats/CheatsManager.h"
#include "shell/locator/Zeni.h"

namespace VoveVuzuruzad::Cheats {

std::int32_t RedemptionCheats::GetCheatUses(std::string_view code) {
    return CheatsManager::GetCheatUses(code);
}

void RedemptionCheats::AddCheatUses(std::string_view code) {
    if (CheatsManager* manager = Zeni::CheatsManager()) {
        manager->AddCheatUses(code);
        return;
    }
    engine::Debug::LogError("No cheats manager on the locator; the redeemed code's use was not counted");
}

std::int32_t RedemptionCheats::IdGame() {
    const CheatsManager* manager = Zeni::CheatsManager();
    return manager != nullptr ? manager->idGame : 0;
}

RedemptionCheats::Redemption RedemptionCheats::ReadRedemption(std::string_view reply) {
    using Parser = CheatDefinition::CheatResponseParser;
    const CheatDefinition::CheatResponse response = Parser::ParseData(reply);
    Redemption redemption{response.success, std::nullopt};
    // Any value other than 1 returns here with no cheat. A success of 1 can also come back without
    // one, when FirstCheat finds nothing readable.
    if (response.success != 1) {
        return redemption;
    }
    if (auto granted = Parser::FirstCheat(response)) {
        Granted applied{std::move(granted->Variables), {}};
        for (auto& call : granted->Methods) {
            // Each closure owns its call, so it outlives the parsed reply. Invoke's result is
            // dropped, and a skipped call shows only in the log.
            applied.Methods.emplace_back([call = std::move(call)] { CheatMethodInvoker::Invoke(call); });
        }
        redemption.cheat = std::move(applied);
    }
    return redemption;
}

}  // namespace VoveVuzuruzad::Cheats
