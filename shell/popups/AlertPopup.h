#pragma once

#include <string_view>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "shell/popups/NavigationItem.h"

namespace Quillmoss::CentrilizedManager {

// A popup with a title, a message and an accept button with its own caption. Its button only calls the
// callback stored in it; the caller closes the popup.
class AlertPopup : public NavigationItem {
public:
    static constexpr std::string_view kFullTypeName = "Quillmoss.CentrilizedManager.AlertPopup";
    [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

    [[nodiscard]] engine::Text* title() const { return title_.Get(); }
    [[nodiscard]] engine::Text* message() const { return message_.Get(); }
    [[nodiscard]] engine::Text* acceptTitle() const { return acceptTitle_.Get(); }

    // Replaces the callback; it stays set after it has been called.
    void SetOnAccept(OpenCloseEvent callback) { onAcceptButton_ = std::move(callback); }
    [[nodiscard]] const OpenCloseEvent& OnAccept() const noexcept { return onAcceptButton_; }
    void OnAcceptButton();

    void SetAcceptButton(engine::Button* button) { acceptButton_ = button; }
    [[nodiscard]] engine::Button* AcceptButton() const { return acceptButton_.Get(); }
    void SetTitleLabel(engine::Text* label) { title_ = label; }
    void SetMessageLabel(engine::Text* label) { message_ = label; }
    void SetAcceptTitleLabel(engine::Text* label) { acceptTitle_ = label; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> acceptButton_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> message_;
    engine::Ref<engine::Text> acceptTitle_;
    OpenCloseEvent onAcceptButton_;
};

}  // namespace Quillmoss::CentrilizedManager
