#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/codes/HttpPasswordRequest.h"

// A code field that also knows a list of local codes, checked before anything is sent, and handles the
// claim replies itself.
class PasswordsControllerBase : public HttpPasswordRequest {
public:
    // The local codes; authored, filled from the build's settings.
    std::vector<std::string> cheats;

    virtual void OnRewardSuccess(const Quillmoss::Http::RewardResponse& reward) = 0;
    virtual void OnRewardFail(const Quillmoss::Http::RewardResponse& reward) = 0;
    // Exact comparison: letter case counts.
    [[nodiscard]] virtual bool IsCheat(std::string_view code) const;
    virtual void OnRewardFailed(const std::string& text) = 0;
};
