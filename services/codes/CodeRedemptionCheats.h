#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "state/operations/OperationOnVariable.h"

namespace Quillmoss::Http {

// What a redeemed code reaches in the QA console above this layer: the code-use counts, the game's id on
// its service, and the reading of the service's reply into what the code grants. The console installs its
// own into the running engine at start-up; until it does, no code counts as used, the id is 0 and no
// reply grants anything. Main thread only.
class CodeRedemptionCheats {
public:
    // What a redeemed code grants, in the order it is applied.
    struct Granted {
        std::vector<VoveVuzuruzad::SaveManager::OperationOnVariable> Variables;
        // Each makes one cheat-method call; a call that cannot run is skipped inside, with a warning.
        std::vector<std::function<void()>> Methods;
    };

    struct Redemption {
        // 1 when the service redeemed the code.
        std::int32_t success = 0;
        // Read only for a redeemed code; none (logged) when the reply holds no readable cheat.
        std::optional<Granted> cheat;
    };

    virtual ~CodeRedemptionCheats() = default;

    [[nodiscard]] virtual std::int32_t GetCheatUses(std::string_view code) = 0;
    virtual void AddCheatUses(std::string_view code) = 0;
    [[nodiscard]] virtual std::int32_t IdGame() = 0;
    // `reply` is a JSON object.
    [[nodiscard]] virtual Redemption ReadRedemption(std::string_view reply) = 0;

    // For the running engine's run; null goes back to the default. Throws std::logic_error when no engine
    // runs.
    static void Install(std::shared_ptr<CodeRedemptionCheats> cheats);
    // The installed ones, else the default. Throws std::logic_error when no engine runs.
    [[nodiscard]] static CodeRedemptionCheats& Current();

protected:
    CodeRedemptionCheats() = default;
    CodeRedemptionCheats(const CodeRedemptionCheats&) = default;
    CodeRedemptionCheats& operator=(const CodeRedemptionCheats&) = default;
};

}  // namespace Quillmoss::Http
