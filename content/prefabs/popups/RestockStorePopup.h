#pragma once

namespace engine {
class GameObject;
class PrefabRegistry;
}  // namespace engine

namespace content {

// Registers "Popups/RestockStorePopup", a modal with a close button that shows the restocking store
// "Stores/RestockStore", and its offer view "Stores/RestockOfferView" (picture, price, buy button).
void RegisterRestockStorePopup(engine::PrefabRegistry& registry);

// A "Shop" button under `parent` that opens the popup over the screen.
void BuildRestockStoreButton(engine::GameObject& parent);

}  // namespace content
