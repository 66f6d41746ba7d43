#pragma once

class Zeni;

namespace engine {
class GameObject;
}
namespace Quillmoss::CentrilizedManager {
class PopupNavigationController;
}

namespace content {

// The main scene's rating prompt (its popup kept in the popup controller's cache) and its share service,
// handed to the locator.
void AddRatingAndShare(Zeni& zeni, engine::GameObject& canvas,
                       Quillmoss::CentrilizedManager::PopupNavigationController& popups);

}  // namespace content
