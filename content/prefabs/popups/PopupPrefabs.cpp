/*
 * Builds the popups' object trees in code and registers a builder for each popup name. A builder
 * prepares the root first, then adds the popup component, then creates labels and buttons as
 * children and hands their addresses to the component. The small helpers at the top make one
 * element each, and the dialog builders combine them, so a dialog differs from its siblings mostly
 * by its texts. Child names such as "Panel", "Title" and "AcceptButton" are a contract: builders
 * of derived popups look the parts up by these names to move or hide them.
 */
#include "content/prefabs/popups/PopupPrefabs.h"

#include <string>

#include "content/prefabs/popups/PopupParts.h"
#include "content/prefabs/popups/RateUsPopup.h"
#include "content/prefabs/popups/RestockStorePopup.h"
#include "content/prefabs/popups/SettingsPopup.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PrefabRegistry.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "shell/localization/components/LocalizedTextMeshProUGUI.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/CurtainObject.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/NavItemLinks.h"
#include "shell/popups/NotificationPopup.h"

namespace content {
namespace {

namespace popups = Quillmoss::CentrilizedManager;

// A dialog's texts: localization keys for the ready-made dialogs, plain texts for the bases' stand-ins,
// which their callers fill in.
struct DialogTexts {
    std::string title;
    std::string message;
    std::string accept;
    std::string cancel;
    // Both flags default to false, so a dialog written with four texts shows them as they stand;
    // with localization on, the same four fields are read as keys.
    bool localized = false;
    bool wavingTitle = false;
};

// Narrower than the narrowest window the game opens (540 pixels), so no popup reaches the screen's edge.
constexpr engine::Vector2 kPanelSize{520.0f, 360.0f};

// Adds a new rectangle, so it is meant to run once for an object; code that resizes a part later
// fetches the existing component instead. Returning the rectangle lets callers chain the position
// onto the size.
engine::RectTransform& Rect(engine::GameObject& object, engine::Vector2 size) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

// Dark on the light panel; a caption passes its own size and colour.
engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, engine::Vector2 at,
                    engine::Vector2 size = {480.0f, 60.0f}, const engine::Color& colour = kPopupInk) {
    auto& object = parent.CreateChild(std::move(name));
    Rect(object, size).SetAnchoredPosition(at);
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetColor(colour);
    label.SetAlignment(engine::TextAlignment::Center);
    return label;
}

// A label that shows the text as it stands, or, for a localized dialog, the text of that key (waving when
// asked).
engine::Text& DialogLabel(engine::GameObject& parent, std::string name, const std::string& textOrKey,
                          bool localized, engine::Vector2 at, engine::Vector2 size = {480.0f, 60.0f},
                          const engine::Color& colour = kPopupInk, bool waving = false) {
    // A localized label starts empty and gets its text through Localize, so the raw key is never
    // set as visible text.
    engine::Text& label =
        Label(parent, std::move(name), localized ? std::string() : textOrKey, at, size, colour);
    if (localized) {
        Localize(label, textOrKey);
        // Localize returns nothing, so the component it has just added is fetched back from the
        // label's object. This is why the wave flag can be set only in the localized branch.
        label.GetGameObject().GetComponent<Lexmere::LocalizedTextMeshProUGUI>()->waveBool = waving;
    }
    return label;
}

// Makes a button of 200 by 70 with a white caption of the same size in a child named "Label".
// `captionLabel` is an optional way to get that caption back, for popups that change it later;
// with `localized` set, `caption` is a key.
engine::Button& MakeButton(engine::GameObject& parent, std::string name, const std::string& caption,
                           engine::Vector2 at, engine::Text** captionLabel = nullptr,
                           bool localized = false) {
    auto& object = parent.CreateChild(std::move(name));
    Rect(object, {200.0f, 70.0f}).SetAnchoredPosition(at);
    object.AddComponent<engine::Image>().SetColor(kPopupButton);
    auto& button = object.AddComponent<engine::Button>();
    engine::Text& label =
        DialogLabel(object, "Label", caption, localized, {0.0f, 0.0f}, {200.0f, 70.0f}, engine::Color::white);
    if (captionLabel != nullptr) {
        *captionLabel = &label;
    }
    return button;
}

// The root of every popup: its layout, the canvas group that carries visibility and input, the shared
// animator, and a plain panel behind the texts.
void PrepareRoot(engine::GameObject& root, bool animated) {
    // The root gets its rectangle here, so builders that need another size must fetch this one and
    // not add a second.
    Rect(root, kPanelSize);
    root.AddComponent<engine::CanvasGroup>();
    if (animated) {
        root.AddComponent<engine::Animator>(std::string(kPopupAnimator));
    }
    // The panel is the first child, ahead of the texts and buttons added later. Derived popups
    // find it by this name and must resize it along with the root, since the two sizes are set
    // separately.
    auto& panel = root.CreateChild("Panel");
    Rect(panel, kPanelSize);
    panel.AddComponent<engine::Image>().SetColor(engine::Color(0.95f, 0.92f, 0.85f, 1.0f));
}

template <class Popup>
Popup& PopupRoot(engine::GameObject& root, bool animated = true) {
    // The layout, canvas group and animator are added before the popup component, so they are
    // already on the object when that component is created.
    PrepareRoot(root, animated);
    return root.AddComponent<Popup>();
}

// Builds the part that alerts, confirmations and notifications share: title, message and accept
// button. `Alert` must offer the setters used here, and the reference returned lets the caller
// attach further parts, such as a cancel button or an icon.
template <class Alert>
Alert& BuildAlert(engine::GameObject& root, const DialogTexts& texts) {
    auto& popup = PopupRoot<Alert>(root);
    popup.SetTitleLabel(&DialogLabel(root, "Title", texts.title, texts.localized, {0.0f, 120.0f},
                                     {480.0f, 60.0f}, kPopupInk, texts.wavingTitle));
    popup.SetMessageLabel(&DialogLabel(root, "Message", texts.message, texts.localized, {0.0f, 30.0f}));
    engine::Text* acceptCaption = nullptr;
    // Without a cancel text the accept button is centred. With one it moves to x = 120 and covers
    // 20 to 220, while the cancel button at -120 covers -220 to -20, leaving a gap of 40 between
    // them.
    const float acceptX = texts.cancel.empty() ? 0.0f : 120.0f;
    popup.SetAcceptButton(
        &MakeButton(root, "AcceptButton", texts.accept, {acceptX, -110.0f}, &acceptCaption, texts.localized));
    // MakeButton has filled `acceptCaption` by now, so this call has to follow the creation of the
    // button.
    popup.SetAcceptTitleLabel(acceptCaption);
    return popup;
}

// Adds the cancel button to what BuildAlert made. `texts.cancel` should not be empty here:
// BuildAlert would centre the accept button, and the two buttons would overlap.
void BuildConfirmation(engine::GameObject& root, const DialogTexts& texts) {
    auto& popup = BuildAlert<popups::ConfirmationPopup>(root, texts);
    engine::Text* cancelCaption = nullptr;
    popup.SetCancelButton(
        &MakeButton(root, "CancelButton", texts.cancel, {-120.0f, -110.0f}, &cancelCaption, texts.localized));
    popup.SetCancelTitleLabel(cancelCaption);
}

// Serves both the plain modal and the close frame. Unlike BuildAlert it passes on no accept
// caption, so code that wants to change that caption has to find it among the button's children.
void FillModal(engine::GameObject& root, popups::ModalPopup& popup) {
    popup.SetTitleLabel(&Label(root, "Title", "Title", {0.0f, 120.0f}));
    popup.SetMessageLabel(&Label(root, "Message", "Message", {0.0f, 30.0f}));
    popup.SetAcceptButton(&MakeButton(root, "AcceptButton", "OK", {0.0f, -110.0f}));
}

void RegisterConfirmation(engine::PrefabRegistry& registry, std::string_view name, DialogTexts texts) {
    // The texts are moved into the builder, which reads them by const reference, so one
    // registration can build the dialog any number of times.
    registry.Register("Popups/" + std::string(name), [texts = std::move(texts)](engine::GameObject& root) {
        BuildConfirmation(root, texts);
    });
}

}  // namespace

// The caller supplies the component, so one frame can carry different popup classes. The component
// is added after the root is prepared and before the parts are made, because FillModal needs it to
// receive them. The result is a reference to the base class, which a caller that knows its own
// class may cast back.
popups::ModalWithClosePopup& BuildModalWithCloseFrame(engine::GameObject& root,
                                                      const ModalFactory& addPopup) {
    PrepareRoot(root, true);
    popups::ModalWithClosePopup& popup = addPopup(root);
    FillModal(root, popup);
    // A small square in the panel's top-right corner, clear of the centred title.
    constexpr engine::Vector2 closeSize{60.0f, 60.0f};
    engine::Text* closeCaption = nullptr;
    // The centre is 40 in from the top-right corner: 520 / 2 - 40 = 220 and 360 / 2 - 40 = 140. A
    // square of 60 then stays 10 away from both edges.
    auto& close = MakeButton(root, "CloseButton", "X",
                             {kPanelSize.x / 2.0f - 40.0f, kPanelSize.y / 2.0f - 40.0f}, &closeCaption);
    // MakeButton gave the button and its caption 200 by 70 each, so both have to shrink; otherwise
    // the caption would stick out of the square.
    close.GetGameObject().GetComponent<engine::RectTransform>()->SetSizeDelta(closeSize);
    closeCaption->GetGameObject().GetComponent<engine::RectTransform>()->SetSizeDelta(closeSize);
    popup.SetCloseButton(&close);
    return popup;
}

engine::Button& BuildCaptionedButton(engine::GameObject& parent, std::string name,
                                     const std::string& captionKey, engine::Vector2 at) {
    // No caption pointer is asked for, and the final `true` makes the text a localization key.
    return MakeButton(parent, std::move(name), captionKey, at, nullptr, true);
}

void RegisterPopupPrefabs(engine::PrefabRegistry& registry) {
    popups::RegisterNavItemLinks();
    // The two flags at the end ask for localized texts and a waving title; the next three dialogs
    // leave the second one out and keep a still title.
    RegisterConfirmation(registry, "AppExitPopup", {"EXIT_TITLE", "EXIT_MESSAGE", "YES", "NO", true, true});
    RegisterConfirmation(registry, "GDPR_OptOut", {"DATA_TITLE", "GDPR_OPTOUT_MESSAGE", "OK", "BACK", true});
    RegisterConfirmation(registry, "CCPA_OptOut", {"DATA_TITLE", "CCPA_OPTOUT_MESSAGE", "OK", "BACK", true});
    RegisterConfirmation(registry, "IOS14PopUp",
                         {"TRACKING_TITLE", "TRACKING_MESSAGE", "ALLOW", "NOT_NOW", true});
    registry.Register("Popups/ConfirmationPopup", [](engine::GameObject& root) {
        BuildConfirmation(root, {"Title", "Message", "OK", "Cancel"});
    });
    // The empty fourth text means no cancel button, which puts the accept button in the middle.
    registry.Register("Popups/AlertPopup", [](engine::GameObject& root) {
        BuildAlert<popups::AlertPopup>(root, {"Title", "Message", "OK", ""});
    });
    registry.Register("Popups/ModalPopup",
                      [](engine::GameObject& root) { FillModal(root, PopupRoot<popups::ModalPopup>(root)); });
    registry.Register("Popups/ModalWithClosePopup", [](engine::GameObject& root) {
        // The lambda must spell out its reference return type: a deduced one would be a copy of
        // the component, not the component on the object.
        BuildModalWithCloseFrame(root, [](engine::GameObject& object) -> popups::ModalWithClosePopup& {
            return object.AddComponent<popups::ModalWithClosePopup>();
        });
    });
    registry.Register("Popups/NotificationPopup", [](engine::GameObject& root) {
        // Title and message start empty, and the icon at x = -200 covers -248 to -152, inside the
        // panel's left edge at -260.
        auto& popup = BuildAlert<popups::NotificationPopup>(root, {"", "", "OK", ""});
        auto& icon = root.CreateChild("Icon");
        Rect(icon, {96.0f, 96.0f}).SetAnchoredPosition({-200.0f, 30.0f});
        popup.SetIconRenderer(&icon.AddComponent<engine::Image>());
    });
    registry.Register("Popups/CurtainObject", [](engine::GameObject& root) {
        // The root goes without the shared popup animator, because the curtain child below carries
        // an animator of its own.
        PopupRoot<popups::CurtainObject>(root, false);
        auto& curtain = root.CreateChild("Curtain");
        Rect(curtain, kPanelSize);
        curtain.AddComponent<engine::Animator>("Animators/Curtain");
    });
    RegisterRestockStorePopup(registry);
    RegisterSettingsPopup(registry);
    RegisterRateUsPopup(registry);
}

}  // namespace content
