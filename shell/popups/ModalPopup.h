#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "shell/popups/NavigationItem.h"

namespace Quillmoss::CentrilizedManager {

// A popup with a title, a message and an accept button, which plays a sound as it appears and as it goes.
// Its button only calls the callback stored in it; the caller closes the popup.
class ModalPopup : public NavigationItem {
public:
    static constexpr std::string_view kFullTypeName = "Quillmoss.CentrilizedManager.ModalPopup";
    [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

    // Played when the object is enabled and disabled; empty plays none.
    std::string openSFX = "MENU_OPEN";
    std::string closeSFX = "MENU_CLOSE";

    // The labels for the caller to fill; an unset one logs a warning and gives null.
    [[nodiscard]] engine::Text* title() const;
    [[nodiscard]] engine::Text* message() const;

    // Replaces the callback; it stays set after it has been called.
    void SetOnAccept(OpenCloseEvent callback) { onAcceptButton_ = std::move(callback); }
    [[nodiscard]] const OpenCloseEvent& OnAccept() const noexcept { return onAcceptButton_; }
    // The accept button's click: calls the stored callback, if any.
    virtual void OnAcceptButton();

    // The designers' wiring.
    void SetAcceptButton(engine::Button* button) { acceptButton_ = button; }
    void SetTitleLabel(engine::Text* label) { title_ = label; }
    void SetMessageLabel(engine::Text* label) { message_ = label; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> acceptButton_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> message_;
    OpenCloseEvent onAcceptButton_;
};

// A modal popup with a close button of its own.
class ModalWithClosePopup : public ModalPopup {
public:
    static constexpr std::string_view kFullTypeName = "Quillmoss.CentrilizedManager.ModalWithClosePopup";
    [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

    void SetonClose(OpenCloseEvent callback) { onCloseButton_ = std::move(callback); }
    [[nodiscard]] const OpenCloseEvent& OnCloseCallback() const noexcept { return onCloseButton_; }
    // The close button's click: calls the stored callback, if any.
    virtual void OnCloseButton();

    void SetCloseButton(engine::Button* button) { closeButton_ = button; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> closeButton_;
    OpenCloseEvent onCloseButton_;
};

}  // namespace Quillmoss::CentrilizedManager
