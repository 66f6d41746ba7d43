#pragma once

namespace engine {
class GameObject;
class PrefabRegistry;
}  // namespace engine

namespace content {

// Registers "Popups/SettingsPopup": the music and sound sliders, the notification switch, the support mail
// and website buttons, and the player's support id and the game's version.
void RegisterSettingsPopup(engine::PrefabRegistry& registry);

// The placeholder screen's button that opens the settings.
void BuildSettingsButton(engine::GameObject& parent);

}  // namespace content
