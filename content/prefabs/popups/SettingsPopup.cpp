/*
 * Builds the settings popup and the button that opens it. The popup starts as the shared close
 * frame, which is enlarged and stripped of its message and accept button, and then gets rows for
 * music, sound effects, notifications and support links. A row creates its widgets and passes them
 * to a control component from the shell, which does the actual work; this code does the layout and
 * the wiring. The order in BuildPopup matters, since the frame's parts must exist before they can
 * be moved.
 */
#include "content/prefabs/popups/SettingsPopup.h"

#include <fmt/format.h>
#include <string>
#include <string_view>

#include "content/prefabs/popups/PopupParts.h"
#include "content/prefabs/scenes/SceneParts.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/core/PrefabRegistry.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/engine/ui/controls/Slider.h"
#include "platform/engine/ui/controls/Toggle.h"
#include "platform/kits/notifications/LocalNotifications.h"
#include "shell/audio/AudioSliderControl.h"
#include "shell/notifications/ToggleNotifications.h"
#include "shell/popups/ModalPopup.h"
#include "shell/settings/ContactHelp.h"
#include "shell/settings/GoToWebsite.h"
#include "shell/settings/SupportLinks.h"

namespace content {
namespace {

namespace audio = Quillmoss::AudioManagement;
namespace popups = Quillmoss::CentrilizedManager;

constexpr std::string_view kPopupName = "SettingsPopup";
constexpr std::string_view kSoundOnSprite = "Sprites/Settings/SoundOn";
constexpr std::string_view kSoundOffSprite = "Sprites/Settings/SoundOff";
// Half the height is 350, and the rows run from y = 190 down to the version text at -250, so a
// further row has to fit above -350 or the popup must grow.
constexpr engine::Vector2 kPopupSize{520.0f, 700.0f};

constexpr engine::Color kTrack{0.78f, 0.74f, 0.66f, 1.0f};
constexpr engine::Color kKnob{0.98f, 0.97f, 0.94f, 1.0f};

// The captions' keys in the string sheet.
constexpr std::string_view kTitleKey = "SETTINGS_TITLE";
// A caption's key also becomes the name of its label object, so changing a key renames that child
// too.
constexpr std::string_view kMusicKey = "MUSIC";
constexpr std::string_view kSoundsKey = "SFX";
constexpr std::string_view kNotificationsKey = "NOTIFICATIONS";
constexpr std::string_view kSupportKey = "SUPPORT";
constexpr std::string_view kWebsiteKey = "WEBSITE";
// The switch's state marks need no words.
constexpr std::string_view kOnMark = "\u2714";
constexpr std::string_view kOffMark = "\u2716";

// The reminder channels the game manager will own; until it exists the settings screen registers them, so
// reminders scheduled from here on are accepted.
void RegisterReminderChannels() {
    kits::LocalNotifications::RegisterChannel({"daily_notify", "Daily reminders", "A reminder to come back"});
    kits::LocalNotifications::RegisterChannel(
        {"train_notify", "Train arrivals", "The train reached its stop"});
    kits::LocalNotifications::RegisterChannel({"reward_notify", "Rewards", "A reward is ready"});
}

engine::Text& Label(engine::GameObject& parent, std::string name, std::string_view text, engine::Vector2 size,
                    engine::Vector2 at, float fontSize = 30.0f, const engine::Color& colour = kPopupInk) {
    // The `content::` prefix is essential: a plain `Label` would find this same function and call
    // itself without end. Note the order of the arguments, size before position.
    return content::Label(parent, std::move(name), std::string(text), size, at, fontSize, colour);
}

// A label that shows the text of `key` in the player's language.
engine::Text& CaptionLabel(engine::GameObject& parent, std::string_view key, engine::Vector2 size,
                           engine::Vector2 at, float fontSize = 30.0f,
                           const engine::Color& colour = kPopupInk) {
    // The label starts empty and is filled by the key, so the key itself is not shown as text.
    engine::Text& label = Label(parent, std::string(key), "", size, at, fontSize, colour);
    Localize(label, key);
    return label;
}

engine::Button& CaptionedButton(engine::GameObject& parent, std::string name, std::string_view captionKey,
                                engine::Vector2 at) {
    // One size for the button and its caption, so the text is centred over the whole button.
    constexpr engine::Vector2 size{220.0f, 70.0f};
    auto& object = parent.CreateChild(std::move(name));
    Place(object, size, at);
    object.AddComponent<engine::Image>().SetColor(kPopupButton);
    CaptionLabel(object, captionKey, size, {}, 30.0f, engine::Color::white);
    // The button component is returned so that the caller can attach its click listener.
    return object.AddComponent<engine::Button>();
}

// Anchors a child to a share of its parent's width and to its full height; `sizeDelta` is added to
// that span. The fill uses 0 to 1 with nothing added and so matches the track. The knob uses 1 to
// 1 with 28 by 20, which makes it 28 wide and 24 + 20 = 44 high at the right end.
engine::RectTransform& Stretched(engine::GameObject& object, float fromX, float toX,
                                 engine::Vector2 sizeDelta) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({fromX, 0.0f});
    rect.SetAnchorMax({toX, 1.0f});
    rect.SetSizeDelta(sizeDelta);
    return rect;
}

// Lays out one volume setting from left to right around `y`: the caption covers -242 to -52, the
// slider -40 to 140, and the icon 172 to 228. That stays within the popup's half width of 260, but
// a wider caption would soon run into the slider.
void VolumeRow(engine::GameObject& root, std::string name, std::string_view captionKey,
               audio::ACollectionGroup channel, float y) {
    CaptionLabel(root, captionKey, {190.0f, 80.0f}, {-147.0f, y}, 26.0f);
    auto& track = root.CreateChild(std::move(name));
    Place(track, {180.0f, 24.0f}, {50.0f, y});
    track.AddComponent<engine::Image>().SetColor(kTrack);
    auto& slider = track.AddComponent<engine::Slider>();
    auto& fill = track.CreateChild("Fill");
    slider.SetFillRect(&Stretched(fill, 0.0f, 1.0f, {}));
    fill.AddComponent<engine::Image>().SetColor(kPopupButton);
    auto& knob = track.CreateChild("Handle");
    slider.SetHandleRect(&Stretched(knob, 1.0f, 1.0f, {28.0f, 20.0f}));
    knob.AddComponent<engine::Image>().SetColor(kKnob);

    // Added to the same object as the slider, after it, so the slider is already present when the
    // control is created.
    auto& control = track.AddComponent<audio::AudioSliderControl>();
    control._audioChannel = channel;
    // The name is read back from the track because `name` was moved from above; it gives, for
    // example, "MusicSliderIcon".
    auto& icon = root.CreateChild(track.Name() + "Icon");
    Place(icon, {56.0f, 56.0f}, {200.0f, y});
    control.statusImage = &icon.AddComponent<engine::Image>();
    control.onSprite = engine::Resources::LoadSprite(kSoundOnSprite);
    control.offSprite = engine::Resources::LoadSprite(kSoundOffSprite);
    // The icon shows the "on" picture from the start, so it is not blank before the control first
    // updates it.
    control.statusImage->SetSprite(control.onSprite);
}

void NotificationRow(engine::GameObject& root, float y) {
    CaptionLabel(root, kNotificationsKey, {240.0f, 50.0f}, {-120.0f, y});
    auto& box = root.CreateChild("NotificationsToggle");
    Place(box, {56.0f, 56.0f}, {70.0f, y});
    box.AddComponent<engine::Image>().SetColor(kTrack);
    auto& toggle = box.AddComponent<engine::Toggle>();
    auto& check = box.CreateChild("Checkmark");
    // The mark is 36 wide in a box of 56, which leaves a border of 10 on each side.
    Place(check, {36.0f, 36.0f});
    toggle.SetCheckGraphic(&check.AddComponent<engine::Image>());
    check.GetComponent<engine::Image>()->SetColor(kPopupButton);

    auto& switchControl = box.AddComponent<ToggleNotifications>();
    // Both marks are placed at the same spot, so they would cover each other if both were active;
    // the switch component receives the two objects to choose between.
    switchControl.statusOn =
        &Label(root, "StatusOn", kOnMark, {100.0f, 50.0f}, {170.0f, y}, 36.0f, kPopupButton).GetGameObject();
    switchControl.statusOff =
        &Label(root, "StatusOff", kOffMark, {100.0f, 50.0f}, {170.0f, y}, 36.0f).GetGameObject();
}

void SupportRows(engine::GameObject& root, float y) {
    // The component sits on the popup's root, the same tree as the button that calls it.
    auto& help = root.AddComponent<ContactHelp>();
    CaptionedButton(root, "SupportButton", kSupportKey, {-125.0f, y})
        .OnClick()
        .AddListener(&help, &ContactHelp::SendEmail);

    auto& website = root.AddComponent<GoToWebsite>();
    // The button is kept in a variable because its listener depends on the links being loaded
    // first.
    auto& websiteButton = CaptionedButton(root, "WebsiteButton", kWebsiteKey, {125.0f, y});
    if (const auto links = engine::Resources::Load<SupportLinks>(SupportLinks::ResourcePath)) {
        websiteButton.OnClick().AddListener(
            [target = engine::Ref<GoToWebsite>(&website), address = links->website] {
                if (target) {
                    target->Go_to_website(address);
                }
            });
    } else {
        // Without the links the popup is still built: the website button appears but has no
        // listener, and the log says why.
        engine::Debug::LogError(fmt::format("SettingsPopup finds no \"{}\"; its website button opens nothing",
                                            SupportLinks::ResourcePath));
    }
    // Both texts start empty and are handed to the help component; with `y` at -100 they stand at
    // -200 and -250.
    help.userIDText = &Label(root, "SupportId", "", {500.0f, 40.0f}, {0.0f, y - 100.0f}, 20.0f);
    help.gameVersionText = &Label(root, "Version", "", {500.0f, 40.0f}, {0.0f, y - 150.0f}, 24.0f);
}

// The frame's layout, grown to hold the rows; the settings need no accept button or message.
void FitFrame(engine::GameObject& root, popups::ModalWithClosePopup& popup) {
    root.GetComponent<engine::RectTransform>()->SetSizeDelta(kPopupSize);
    // Moves a named part of the frame, and resizes it only when a size is given; a missing part is
    // skipped. The position is always applied, so `{}` as position means the centre.
    const auto place = [&root](std::string_view child, engine::Vector2 at, engine::Vector2 size = {}) {
        engine::Transform* part = root.GetTransform().Find(child);
        if (part == nullptr) {
            return;
        }
        auto* rect = part->GetGameObject().GetComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(at);
        if (size != engine::Vector2::zero) {
            // The size goes to the rectangles below the part as well, so a button's caption grows
            // with the button.
            for (auto* inner : part->GetGameObject().GetComponentsInChildren<engine::RectTransform>()) {
                inner->SetSizeDelta(size);
            }
        }
    };
    const auto hide = [&root](std::string_view child) {
        if (engine::Transform* part = root.GetTransform().Find(child)) {
            part->GetGameObject().SetActive(false);
        }
    };
    // Resized apart from the root, whose size does not carry over to the panel.
    place("Panel", {}, kPopupSize);
    place("Title", {-40.0f, 300.0f});
    // With a side of 70 the button ends at 215 + 35 = 250 and 305 + 35 = 340, which is 10 inside
    // the right and top edges.
    place("CloseButton", {215.0f, 305.0f}, {70.0f, 70.0f});
    // Hidden parts stay in the tree, so the pointers the popup component holds to them remain
    // valid.
    hide("Message");
    hide("AcceptButton");
    Localize(*popup.title(), kTitleKey);
    popup.title()->SetFontSize(44.0f);
}

void BuildPopup(engine::GameObject& root) {
    BuildOnCloseFrame(root);
    // Needs the component and the children that the line above created, so the two cannot be
    // swapped.
    FitFrame(root, *root.GetComponent<popups::ModalWithClosePopup>());
    // The first three rows stand 90 apart; the support row follows at -100, with its two small
    // texts below it.
    VolumeRow(root, "MusicSlider", kMusicKey, audio::ACollectionGroup::MUSIC, 190.0f);
    VolumeRow(root, "SFXSlider", kSoundsKey, audio::ACollectionGroup::SFX, 100.0f);
    NotificationRow(root, 10.0f);
    SupportRows(root, -100.0f);
    // Runs on every build of the popup and touches none of its parts, so it can stand anywhere in
    // this function.
    RegisterReminderChannels();
}

void OpenSettings() {
    PushCloseFramePopup(kPopupName);
}

}  // namespace

// Only stores the builder; nothing is created or loaded until the popup is built.
void RegisterSettingsPopup(engine::PrefabRegistry& registry) {
    registry.Register("Popups/" + std::string(kPopupName), BuildPopup);
}

void BuildSettingsButton(engine::GameObject& parent) {
    // Top centre: the corners hold the coin and heart counters.
    constexpr engine::Vector2 kBelowTheTop{0.0f, -55.0f};
    auto& button = CaptionedButton(parent, "SettingsButton", kTitleKey, kBelowTheTop);
    auto* rect = button.GetComponent<engine::RectTransform>();
    // Moves the anchor to the middle of the parent's top edge. Setting the maximum first means the
    // minimum cannot exceed it between the two calls.
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetAnchorMin({0.5f, 1.0f});
    // The position is measured from the anchors, so it is set again now that they have moved. The
    // centre lies 55 below the top edge, and with half the height being 35 this leaves 20 free
    // above the button.
    rect->SetAnchoredPosition(kBelowTheTop);
    button.OnClick().AddListener(OpenSettings);
}

}  // namespace content
