#pragma once

#include <string_view>

#include "content/prefabs/scenes/SceneParts.h"
#include "platform/engine/math/Color.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace content {

// What the popups built on the shared frame have in common, beside the pieces every scene builder shares
// (SceneParts).

// The labels' dark ink on the light panel.
inline constexpr engine::Color kPopupInk{0.2f, 0.16f, 0.12f, 1.0f};
// The green of the popups' buttons and filled bars.
inline constexpr engine::Color kPopupButton{0.25f, 0.55f, 0.35f, 1.0f};

// The label shows the text of `key` in the player's language, and follows a change of language.
void Localize(engine::Text& label, std::string_view key);

// Builds the shared "Popups/ModalWithClosePopup" frame into `root`; a popup built on it adds its own parts.
void BuildOnCloseFrame(engine::GameObject& root);

// Fetches the popup `name` (built on the close frame) and pushes it over the screen; its accept and close
// buttons pop it. Nothing happens when no popup controller runs or the popup cannot be had (logged by the
// controller).
void PushCloseFramePopup(std::string_view name);

}  // namespace content
