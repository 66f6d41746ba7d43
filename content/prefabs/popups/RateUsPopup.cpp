/*
 * Builds the rating popup by taking the shared close frame, enlarging it, and putting three
 * localized answer buttons where the accept button was. The frame comes first, since the later
 * steps look up its children by name and use the labels it set on the popup. The answer buttons
 * are then handed to the popup component through its fields.
 */
#include "content/prefabs/popups/RateUsPopup.h"

#include <string>
#include <string_view>

#include "content/prefabs/popups/PopupParts.h"
#include "content/prefabs/popups/PopupPrefabs.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PrefabRegistry.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "services/rating/RateMeManager.h"
#include "services/rating/RateMeUI.h"

namespace content {
namespace {

using Quillmoss::VoveVuzuruzad::RateMeUI;

// The frame grown to hold three answers, one above the other.
constexpr engine::Vector2 kPopupSize{520.0f, 560.0f};
constexpr engine::Vector2 kAnswerSize{360.0f, 70.0f};

// Moves a part of the frame found by name; a name that matches nothing is skipped silently, so a
// renamed child would simply stay where it was.
void Place(engine::GameObject& root, std::string_view child, engine::Vector2 at) {
    if (engine::Transform* part = root.GetTransform().Find(child)) {
        part->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
    }
}

void BuildPopup(engine::GameObject& root) {
    // The cast is valid because the builder returns the very component the lambda adds, and that
    // is a RateMeUI.
    auto& popup = static_cast<RateMeUI&>(BuildModalWithCloseFrame(
        root, [](engine::GameObject& object) -> Quillmoss::CentrilizedManager::ModalWithClosePopup& {
            return object.AddComponent<RateMeUI>();
        }));
    // The root and the panel keep separate sizes, so both must grow from 360 to 560 in height.
    root.GetComponent<engine::RectTransform>()->SetSizeDelta(kPopupSize);
    if (engine::Transform* panel = root.GetTransform().Find("Panel")) {
        panel->GetGameObject().GetComponent<engine::RectTransform>()->SetSizeDelta(kPopupSize);
    }
    Place(root, "Title", {-20.0f, 220.0f});
    Place(root, "Message", {0.0f, 120.0f});
    Place(root, "CloseButton", {kPopupSize.x / 2.0f - 40.0f, kPopupSize.y / 2.0f - 40.0f});
    // The three answers replace the frame's accept button.
    if (engine::Transform* accept = root.GetTransform().Find("AcceptButton")) {
        // The button is switched off and not destroyed, so the pointer the popup received to it
        // stays valid.
        accept->GetGameObject().SetActive(false);
    }
    Localize(*popup.title(), "RATE_TITLE");
    Localize(*popup.message(), "RATE_MESSAGE");
    // The answers stand 100 apart and are 70 high, which leaves gaps of 30; the lowest ends at
    // -190 - 35 = -225, above the panel's bottom edge at -280.
    popup.rateItButton = &BuildCaptionedButton(root, "RateItButton", "RATE_NOW", {0.0f, 10.0f});
    popup.remindMeLaterButton =
        &BuildCaptionedButton(root, "RemindMeLaterButton", "RATE_LATER", {0.0f, -90.0f});
    popup.dontShowAgainButton =
        &BuildCaptionedButton(root, "DontShowAgainButton", "RATE_NEVER", {0.0f, -190.0f});
    for (engine::Button* button :
         {popup.RateItButton(), popup.RemindMeLaterButton(), popup.DontShowAgainButton()}) {
        // The caption grows with its button, so the longer answers keep to one line.
        for (auto* rect : button->GetGameObject().GetComponentsInChildren<engine::RectTransform>()) {
            rect->SetSizeDelta(kAnswerSize);
        }
    }
}

}  // namespace

// The name comes from the rating service's own constant, so a change there carries over to the
// registration.
void RegisterRateUsPopup(engine::PrefabRegistry& registry) {
    registry.Register("Popups/" + std::string(RateMeManager::kPopupName), BuildPopup);
}

}  // namespace content
