#pragma once

#include <string_view>

#include "platform/engine/core/Ref.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/locator/ZeniToolManager.h"

namespace Quillmoss::CentrilizedManager {

// The analytics' slot among the tool managers: a manager host's Init starts the analytics again through it.
class ToolAnalitycsManager final : public ZeniToolManager {
public:
    static constexpr std::string_view kFullTypeName = "Quillmoss.CentrilizedManager.ToolAnalitycsManager";

    engine::Ref<FirebaseManager> firAnalytics;

    void Init() override;
    [[nodiscard]] std::string_view FullTypeName() const noexcept override { return kFullTypeName; }
    // The analytics manager once the analytics have started; null before.
    [[nodiscard]] FirebaseManager* FirAnalytics() const;
};

}  // namespace Quillmoss::CentrilizedManager
