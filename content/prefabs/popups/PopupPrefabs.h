#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class PrefabRegistry;
class Text;
}  // namespace engine
namespace Quillmoss::CentrilizedManager {
class ModalWithClosePopup;
}

namespace content {

// The shared animator of the popups: "open" and "close" with the navigation links.
inline constexpr std::string_view kPopupAnimator = "Animators/Popup";

// Registers the popups under "Popups/": the exit confirmation, the consent and tracking dialogs, and one
// popup of each base ("ModalPopup", "ModalWithClosePopup", "AlertPopup", "NotificationPopup",
// "CurtainObject").
void RegisterPopupPrefabs(engine::PrefabRegistry& registry);

// Adds the popup component (a ModalWithClosePopup or a class derived from it) to the popup's root.
using ModalFactory =
    std::function<Quillmoss::CentrilizedManager::ModalWithClosePopup&(engine::GameObject& root)>;
// The look of "Popups/ModalWithClosePopup" (panel, title, message, accept and close buttons) around the
// popup that `addPopup` adds, for popups of their own class.
Quillmoss::CentrilizedManager::ModalWithClosePopup& BuildModalWithCloseFrame(engine::GameObject& root,
                                                                             const ModalFactory& addPopup);
// A dialog button whose caption is the text of `captionKey` in the player's language.
engine::Button& BuildCaptionedButton(engine::GameObject& parent, std::string name,
                                     const std::string& captionKey, engine::Vector2 at);

}  // namespace content
