/*
 * Extends the alert popup with a second button, its caption and its own callback, kept apart from
 * the accept side. A click only calls the stored callback, which stays set until it is replaced.
 */
#pragma once

#include <string_view>

#include "shell/popups/AlertPopup.h"

namespace Quillmoss::CentrilizedManager {

// An alert with a cancel button: the exit confirmation and the consent dialogs among others.
class ConfirmationPopup : public AlertPopup {
public:
    static constexpr std::string_view kFullTypeName = "Quillmoss.CentrilizedManager.ConfirmationPopup";
    [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

    [[nodiscard]] engine::Text* cancelTitle() const { return cancelTitle_.Get(); }

    void SetOnCancel(OpenCloseEvent callback) { onCancelButton_ = std::move(callback); }
    [[nodiscard]] const OpenCloseEvent& OnCancel() const noexcept { return onCancelButton_; }
    void OnCancelButton();

    // Set the button before Start runs, since that is where the click listener is attached.
    void SetCancelButton(engine::Button* button) { cancelButton_ = button; }
    void SetCancelTitleLabel(engine::Text* label) { cancelTitle_ = label; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> cancelButton_;
    engine::Ref<engine::Text> cancelTitle_;
    OpenCloseEvent onCancelButton_;
};

}  // namespace Quillmoss::CentrilizedManager
