#pragma once

#include <string>
#include <string_view>

#include "services/codes/PasswordsControllerBase.h"

namespace Railwick {

// The safe-codes popup's code field: a local code is reported and left to the QA console's own actions,
// every other code goes to both code services; a claimed reward's reply is shown once per code.
class RailwickPasswordController final : public PasswordsControllerBase {
public:
    static constexpr std::string_view kCodesUsedKey = "CodesUsed";
    static constexpr std::string_view kWrongCodeText = "WRONG CODE!";

    // The accept button's operation.
    void SendReward();

    void OnRewardSuccess(const Quillmoss::Http::RewardResponse& reward) override;
    void OnRewardFail(const Quillmoss::Http::RewardResponse& reward) override;
    void OnRewardFailed(const std::string& text) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Railwick
