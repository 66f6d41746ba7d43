#pragma once

#include <string_view>

namespace engine {
class PrefabRegistry;
}

namespace content {

// The shared animator of the popups: "open" and "close" with the navigation links.
inline constexpr std::string_view kPopupAnimator = "Animators/Popup";

// Registers the popups under "Popups/": the exit confirmation, the consent and tracking dialogs, and one
// popup of each base ("ModalPopup", "ModalWithClosePopup", "AlertPopup", "NotificationPopup",
// "CurtainObject").
void RegisterPopupPrefabs(engine::PrefabRegistry& registry);

}  // namespace content
