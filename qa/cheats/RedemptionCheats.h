#pragma once

#include <cstdint>
#include <string_view>

#include "services/codes/CodeRedemptionCheats.h"

namespace VoveVuzuruzad::Cheats {

// The QA console's side of a redeemed code: the locator's cheats manager keeps the counts and the game's
// id, the cheat records read the reply, and the closed cheat registry runs its calls.
class RedemptionCheats final : public Quillmoss::Http::CodeRedemptionCheats {
public:
    std::int32_t GetCheatUses(std::string_view code) override;
    // Counted on the locator's cheats manager; without one nothing is counted (logged).
    void AddCheatUses(std::string_view code) override;
    std::int32_t IdGame() override;
    Redemption ReadRedemption(std::string_view reply) override;
};

}  // namespace VoveVuzuruzad::Cheats
