/*
 * Gives callers the redemption object installed for the run, or a default that grants nothing, so
 * they need no null check.
 */
#include "services/codes/CodeRedemptionCheats.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/app/RunService.h"

namespace Quillmoss::Http {
namespace {

class NoRedemptionCheats final : public CodeRedemptionCheats {
public:
    std::int32_t GetCheatUses(std::string_view /*code*/) override { return 0; }
    void AddCheatUses(std::string_view /*code*/) override {}
    std::int32_t IdGame() override { return 0; }
    // The empty result keeps success at 0 and cheat unset, which reads as a code not redeemed.
    Redemption ReadRedemption(std::string_view /*reply*/) override { return {}; }
};

}  // namespace

void CodeRedemptionCheats::Install(std::shared_ptr<CodeRedemptionCheats> cheats) {
    engine::RunService<CodeRedemptionCheats>::Install(std::move(cheats));
}

CodeRedemptionCheats& CodeRedemptionCheats::Current() {
    // The lambda supplies the default when none is installed; null is left to mean that no engine
    // runs.
    CodeRedemptionCheats* current = engine::RunService<CodeRedemptionCheats>::Current(
        [] { return std::make_shared<NoRedemptionCheats>(); });
    if (current == nullptr) {
        throw std::logic_error("No engine is running: a redeemed code has nothing to reach");
    }
    return *current;
}

}  // namespace Quillmoss::Http
