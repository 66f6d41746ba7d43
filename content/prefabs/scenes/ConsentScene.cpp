/*
 * Builds the consent screen in code: a canvas with a backdrop, a privacy panel and an age panel,
 * both hidden at first. The scene loader sits on the canvas and holds a pointer to each prompt, so
 * it can reach them while they are inactive. Button and slider events are bound here to the
 * prompts' own methods, and the small helpers above the two panel builders give both the same
 * look. The event system is created along with the canvas, since the buttons and the slider depend
 * on pointer events.
 */
#include "content/prefabs/scenes/ConsentScene.h"

#include <string>
#include <string_view>
#include <utility>

#include "content/prefabs/popups/PopupParts.h"
#include "content/prefabs/scenes/SceneParts.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/engine/ui/controls/Slider.h"
#include "platform/engine/ui/events/EventSystem.h"
#include "services/consent/AgeGate.h"
#include "services/consent/GDPRPopUp.h"
#include "services/consent/SceneLoader.h"

namespace content {

namespace {

constexpr engine::Color kBackdrop{0.96f, 0.62f, 0.18f, 1.0f};
constexpr engine::Color kPanel{1.0f, 0.97f, 0.9f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.16f, 0.08f, 1.0f};
constexpr engine::Color kButton{0.2f, 0.55f, 0.35f, 1.0f};
constexpr engine::Color kTrack{0.8f, 0.72f, 0.6f, 1.0f};
constexpr engine::Color kKnob{0.25f, 0.16f, 0.08f, 1.0f};

// The texts' keys in the string sheet.
constexpr std::string_view kPrivacyTitle = "CONSENT_PRIVACY_TITLE";
constexpr std::string_view kPrivacyText = "CONSENT_PRIVACY_TEXT";
constexpr std::string_view kAccept = "CONSENT_ACCEPT";
constexpr std::string_view kAgeTitle = "CONSENT_AGE_TITLE";
constexpr std::string_view kConfirm = "CONSENT_CONFIRM";

// Base of the text helpers: the returned label can still be changed by the caller, as the age gate
// does with its age text, which has no key in the string sheet.
engine::Text& WrappedLabel(engine::GameObject& parent, std::string name, std::string text,
                           engine::Vector2 size, engine::Vector2 at, float fontSize,
                           const engine::Color& colour = kInk) {
    engine::Text& label = Label(parent, std::move(name), std::move(text), size, at, fontSize, colour);
    label.SetWordWrapping(true);
    return label;
}

// A wrapped label showing the text of `key` in the player's language.
engine::Text& LocalizedLabel(engine::GameObject& parent, std::string name, std::string_view key,
                             engine::Vector2 size, engine::Vector2 at, float fontSize,
                             const engine::Color& colour = kInk) {
    // Created empty, as Localize supplies the text from the key.
    engine::Text& label = WrappedLabel(parent, std::move(name), "", size, at, fontSize, colour);
    Localize(label, key);
    return label;
}

// Both prompts use this 440 by 420 panel, so children placed from its centre stay inside within
// 220 units sideways and 210 up or down; the buttons at -150, 70 high, end at -185.
engine::GameObject& Panel(engine::GameObject& canvas, std::string name) {
    auto& panel = canvas.CreateChild(std::move(name));
    Place(panel, {440.0f, 420.0f});
    panel.AddComponent<engine::Image>().SetColor(kPanel);
    return panel;
}

// The caption is a child as large as the button itself. The button comes back so that the caller
// can attach its click handler.
engine::Button& CaptionedButton(engine::GameObject& parent, std::string name, std::string_view captionKey,
                                engine::Vector2 at) {
    auto& object = parent.CreateChild(std::move(name));
    Place(object, {220.0f, 70.0f}, at);
    object.AddComponent<engine::Image>().SetColor(kButton);
    LocalizedLabel(object, "Caption", captionKey, {220.0f, 70.0f}, {}, 30.0f, engine::Color::white);
    return object.AddComponent<engine::Button>();
}

// The popup component sits on a holder that stays active, and only the child panel is hidden.
// Hiding the holder instead would deactivate the component too.
GDPRPopUp& PrivacyPanel(engine::GameObject& canvas) {
    auto& holder = canvas.CreateChild("GDPRPopUp");
    auto& popup = holder.AddComponent<GDPRPopUp>();
    auto& panel = Panel(holder, "GDPRChild");
    LocalizedLabel(panel, "Title", kPrivacyTitle, {400.0f, 60.0f}, {0.0f, 160.0f}, 36.0f);
    LocalizedLabel(panel, "Text", kPrivacyText, {380.0f, 220.0f}, {0.0f, 20.0f}, 24.0f);
    CaptionedButton(panel, "AcceptButton", kAccept, {0.0f, -150.0f})
        .OnClick()
        .AddListener(&popup, &GDPRPopUp::AcceptAndKill);
    popup.GDPRChild = &panel;
    panel.SetActive(false);
    return popup;
}

// Whole numbers from 0 to AgeGate::kOldestShown. The caller binds the value's change, so building
// the slider and setting its range notifies no listener of the gate.
engine::Slider& AgeSlider(engine::GameObject& panel) {
    auto& track = panel.CreateChild("AgeSlider");
    Place(track, {320.0f, 28.0f}, {0.0f, -20.0f});
    track.AddComponent<engine::Image>().SetColor(kTrack);
    auto& slider = track.AddComponent<engine::Slider>();
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(static_cast<float>(AgeGate::kOldestShown));
    slider.SetWholeNumbers(true);
    auto& knob = track.CreateChild("Handle");
    auto& knobRect = knob.AddComponent<engine::RectTransform>();
    // Anchored to the track's left edge and stretched over its height, so the size is relative
    // upwards: the knob is 30 wide and 28 + 16 = 44 high.
    knobRect.SetAnchorMin({0.0f, 0.0f});
    knobRect.SetAnchorMax({0.0f, 1.0f});
    knobRect.SetSizeDelta({30.0f, 16.0f});
    knob.AddComponent<engine::Image>().SetColor(kKnob);
    slider.SetHandleRect(&knobRect);
    return slider;
}

// Unlike the privacy popup, the gate component is on the panel itself, so hiding the panel
// deactivates the gate as well. That is why the loader gets the object and not the component.
engine::GameObject& AgeGatePanel(engine::GameObject& canvas) {
    auto& panel = Panel(canvas, "AgeGate");
    auto& gate = panel.AddComponent<AgeGate>();
    LocalizedLabel(panel, "Title", kAgeTitle, {400.0f, 60.0f}, {0.0f, 160.0f}, 36.0f);
    gate.ageTxt = &WrappedLabel(panel, "AgeText", "- -", {200.0f, 70.0f}, {0.0f, 70.0f}, 48.0f);
    engine::Slider& slider = AgeSlider(panel);
    gate.ageSlider = &slider;
    // SetAgeText takes no argument, so the lambda drops the slider's value. The action is bound to
    // the gate, the object it calls.
    slider.OnValueChanged().AddListener(
        engine::Action<float>::Bind(&gate, [&gate](float) { gate.SetAgeText(); }));
    auto& confirm = CaptionedButton(panel, "OkButton", kConfirm, {0.0f, -150.0f});
    gate.okButton = &confirm.GetGameObject();
    // The gate does not hide itself: the button does, which ends the loader's wait.
    confirm.OnClick().AddListener(&gate, &AgeGate::SetAge);
    // Registered after SetAge, so the age is handed over before the panel closes.
    confirm.OnClick().AddListener(engine::Action<>::Bind(&gate, [&panel] { panel.SetActive(false); }));
    // The confirm button starts hidden, and the gate holds it through okButton.
    confirm.GetGameObject().SetActive(false);
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BuildConsentScene(engine::Scene /*scene*/) {
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    auto& canvas = MainCanvas("ConsentCanvas");
    FullScreenPicture(canvas, "Backdrop", kBackdrop);
    auto& loader = canvas.AddComponent<SceneLoader>();
    // The loader already exists when its two fields are filled, so it must not read them while it
    // is being created.
    loader.gdprPopup = &PrivacyPanel(canvas);
    loader.ageGateOn = &AgeGatePanel(canvas);
}

}  // namespace content
