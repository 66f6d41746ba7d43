#pragma once

#include <string_view>

#include "shell/locator/ZeniToolManager.h"

namespace Quillmoss::CentrilizedManager {

// The daily rewards' slot among the tool managers; the rewards themselves live in the game.
class ToolDailyRewardsManager final : public ZeniToolManager {
public:
    static constexpr std::string_view kFullTypeName = "Quillmoss.CentrilizedManager.ToolDailyRewardsManager";

    void Init() override;
    [[nodiscard]] std::string_view FullTypeName() const noexcept override { return kFullTypeName; }
};

}  // namespace Quillmoss::CentrilizedManager
