/*
 * Builds a shop popup on the shared close frame, the view of a single offer, and the button that
 * opens the popup. The popup holds a store controller, which is given the store's data, the offer
 * view as its item prefab, and a row to hold the items. A click on the shop button asks for the
 * popup by name, so it has to be registered by then.
 */
#include "content/prefabs/popups/RestockStorePopup.h"

#include <string>
#include <string_view>

#include "content/prefabs/popups/PopupParts.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PrefabRegistry.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/engine/ui/layout/LayoutGroup.h"
#include "shell/popups/ModalPopup.h"
#include "shell/stores/NItemStoreController.h"
#include "state/stores/NStoreObject.h"
#include "state/stores/restock/NStoreController.h"

namespace content {
namespace {

namespace inventory = Quillmoss::Inventory;
namespace popups = Quillmoss::CentrilizedManager;

// Used both to register and to open the popup, so the two cannot drift apart.
constexpr std::string_view kPopupName = "RestockStorePopup";
constexpr std::string_view kOfferView = "Stores/RestockOfferView";
constexpr std::string_view kStore = "Stores/RestockStore";
// Keys the popup's offers and restock date; the store's own id, as no other screen shows it.
constexpr std::int32_t kScreenKey = 8;

constexpr engine::Color kCard{1.0f, 0.98f, 0.94f, 1.0f};

// Puts the text on the given object itself, not on a child, so that object must not also need
// another text.
engine::Text& Caption(engine::GameObject& object, std::string text, float size, const engine::Color& colour) {
    auto& caption = object.AddComponent<engine::Text>();
    caption.SetText(std::move(text));
    caption.SetFontSize(size);
    caption.SetColor(colour);
    caption.SetAlignment(engine::TextAlignment::Center);
    return caption;
}

// A coloured button with a white caption, localized by `key`, on a child of its own.
engine::Button& CaptionedButton(engine::GameObject& object, std::string_view key, float captionSize) {
    object.AddComponent<engine::Image>().SetColor(kPopupButton);
    auto& button = object.AddComponent<engine::Button>();
    auto& label = object.CreateChild("Label");
    // The caption takes its size from the button's rectangle, so the caller must call Place on the
    // object first; without a rectangle this would dereference null.
    Place(label, object.GetComponent<engine::RectTransform>()->SizeDelta());
    Localize(Caption(label, "", captionSize, engine::Color::white), key);
    return button;
}

// Lays out one card of 150 by 160. The icon covers heights 0 to 72 above the centre, the price
// sits just below it down to -36, and the buy button ends at -75, close to the bottom edge at -80.
// The parts are handed to the view component, which has to exist before them.
void BuildOfferView(engine::GameObject& root) {
    Place(root, {150.0f, 160.0f});
    root.AddComponent<engine::Image>().SetColor(kCard);
    auto& view = root.AddComponent<inventory::NItemStoreController>();

    auto& icon = root.CreateChild("Icon");
    Place(icon, {72.0f, 72.0f}, {0.0f, 36.0f});
    view.itemImage = &icon.AddComponent<engine::Image>();

    auto& price = root.CreateChild("Price");
    Place(price, {140.0f, 36.0f}, {0.0f, -18.0f});
    view.price = &Caption(price, "", 28.0f, kPopupInk);

    auto& buy = root.CreateChild("BuyButton");
    Place(buy, {130.0f, 40.0f}, {0.0f, -55.0f});
    view.buyButton = &CaptionedButton(buy, "Store_Buy", 22.0f);
}

void BuildStoreScreen(engine::GameObject& root) {
    auto& screenObject = root.CreateChild("RestockStore");
    Place(screenObject, {520.0f, 170.0f}, {0.0f, 10.0f});
    auto& holder = screenObject.CreateChild("Items");
    auto& holderRect = Place(holder, {520.0f, 170.0f});
    auto& row = holder.AddComponent<engine::HorizontalLayoutGroup>();
    // Three cards take 3 * 150 + 2 * 16 = 482 of the row's 520; a fourth would bring it to 648,
    // wider than the popup.
    row.SetSpacing(16.0f);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The row places the cards but leaves their size alone, so they keep the 150 by 160 set in
    // BuildOfferView.
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;

    auto& screen = screenObject.AddComponent<inventory::NStoreController>();
    screen.store = engine::Resources::Load<inventory::NStoreObject>(kStore);
    screen.storeName = kScreenKey;
    // Looked up while the popup is being built, so the offer view must be registered before then;
    // the registration function below does both together.
    screen.itemPrefab = engine::Prefabs::Find(kOfferView);
    screen.itemsHolder = &holderRect;
}

// The frame goes first, because it adds the popup component and the labels used in the next lines.
void BuildPopup(engine::GameObject& root) {
    BuildOnCloseFrame(root);
    auto* popup = root.GetComponent<popups::ModalWithClosePopup>();
    Localize(*popup->title(), "Store_Title");
    // The store takes the place of the message, so the frame's plain text is cleared.
    popup->message()->SetText("");
    // The frame's accept button closes this popup: its caption says so in the player's language.
    for (std::size_t child = 0; child < root.ChildCount(); ++child) {
        if (root.Child(child).Name() == "AcceptButton") {
            // The caption is a child of the button, hence the search below it. "OK" is a key here,
            // replacing the frame's plain text of the same spelling.
            Localize(*root.Child(child).GetComponentInChildren<engine::Text>(), "OK");
        }
    }
    // The store is 170 high around y = 10, so it ends at -75, exactly where the accept button
    // begins (-110 + 35).
    BuildStoreScreen(root);
}

// A function without parameters, as the click listener needs, that supplies the popup's name.
void OpenPopup() {
    PushCloseFramePopup(kPopupName);
}

}  // namespace

void RegisterRestockStorePopup(engine::PrefabRegistry& registry) {
    registry.Register(std::string(kOfferView), BuildOfferView);
    registry.Register("Popups/" + std::string(kPopupName), BuildPopup);
}

void BuildRestockStoreButton(engine::GameObject& parent) {
    auto& object = parent.CreateChild("RestockStoreButton");
    // Must come before CaptionedButton, which reads the size set here.
    Place(object, {220.0f, 70.0f}, {0.0f, -300.0f});
    CaptionedButton(object, "Store_Title", 32.0f).OnClick().AddListener(OpenPopup);
}

}  // namespace content
