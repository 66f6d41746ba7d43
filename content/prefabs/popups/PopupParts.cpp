/*
 * Localizes labels, builds the shared close frame into a popup's root, and opens popups made on
 * that frame. The first two serve popup builders; the last is called to show a popup, asking the
 * navigation controller for it by name.
 */
#include "content/prefabs/popups/PopupParts.h"

#include <stdexcept>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PrefabRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "shell/localization/components/LocalizedTextMeshProUGUI.h"
#include "shell/locator/Zeni.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/PopupNavigationController.h"

namespace content {

namespace {

namespace popups = Quillmoss::CentrilizedManager;

constexpr std::string_view kCloseFrame = "Popups/ModalWithClosePopup";

}  // namespace

void Localize(engine::Text& label, std::string_view key) {
    auto& localized = label.GetGameObject().AddComponent<Lexmere::LocalizedTextMeshProUGUI>();
    // The label is set before the key, so the component already has its target when SetKey runs.
    localized.text = &label;
    localized.SetKey(std::string(key));
}

void BuildOnCloseFrame(engine::GameObject& root) {
    const engine::Prefab frame = engine::Prefabs::Find(kCloseFrame);
    // The lookup happens at build time, so the frame may be registered after the popups that use
    // it; a missing frame stops the build with an exception.
    if (!frame) {
        throw std::logic_error(std::string(kCloseFrame) + " is not registered");
    }
    (*frame.Builder())(root);
}

void PushCloseFramePopup(std::string_view name) {
    popups::PopupNavigationController* navigation = Zeni::PopUp();
    if (navigation == nullptr) {
        return;
    }
    auto* popup = navigation->GetPopup<popups::ModalWithClosePopup>(std::string(name));
    if (popup == nullptr) {
        return;
    }
    const auto close = popups::NavigationItem::OpenCloseEvent::Bind(
        navigation, &popups::PopupNavigationController::PopNavigationItem);
    // Accept and close share one handler, set before the push so the buttons work once the popup
    // is shown.
    popup->SetOnAccept(close);
    popup->SetonClose(close);
    navigation->PushNavigationItem(popup);
}

}  // namespace content
