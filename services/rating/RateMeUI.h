#pragma once

#include <string_view>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/controls/Button.h"
#include "shell/popups/ModalPopup.h"

namespace Quillmoss::VoveVuzuruzad {

// The rating question: a modal popup with three answers. The buttons are wired by the rating manager,
// never by the popup, so the popup holds no schedule of its own.
class RateMeUI final : public CentrilizedManager::ModalWithClosePopup {
public:
    static constexpr std::string_view kFullTypeName = "Quillmoss.VoveVuzuruzad.RateMeUI";
    [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

    engine::Ref<engine::Button> remindMeLaterButton;
    engine::Ref<engine::Button> rateItButton;
    engine::Ref<engine::Button> dontShowAgainButton;

    [[nodiscard]] engine::Button* RemindMeLaterButton() const { return remindMeLaterButton.Get(); }
    [[nodiscard]] engine::Button* RateItButton() const { return rateItButton.Get(); }
    [[nodiscard]] engine::Button* DontShowAgainButton() const { return dontShowAgainButton.Get(); }
};

}  // namespace Quillmoss::VoveVuzuruzad
