/*
 * Builds the world the popup tests run in and reads a popup's state back from its components. The
 * constructor registers the prefabs with the harness's engine, then makes a canvas and puts the
 * controller under it; scene popups added later get the same CanvasGroup and Animator through
 * AddLook. The readers change nothing, so a test can call them between any two steps.
 */
#include "tests/shell/popups/PopupFixture.h"

#include "content/prefabs/popups/PopupPrefabs.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace popups_test {

PopupTest::PopupTest() {
    content::RegisterPopupPrefabs(harness.Engine().GetPrefabs());
    harness.Engine().GetPrefabs().Register("Popups/Plain", [](engine::GameObject& root) {
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<popups::NavigationItem>();
    });
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    controller = &engine::GameObject::Create("PopUpManager", &canvas.GetTransform())
                      .AddComponent<popups::PopupNavigationController>();
}

void PopupTest::AddLook(engine::GameObject& object) {
    object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<engine::Animator>(std::string(content::kPopupAnimator));
}

std::string PopupTest::StateOf(const popups::NavigationItem& popup) {
    const engine::Animator* animator = popup.Animator();
    // Popups made from "Popups/Plain" end up here, which keeps StateOf usable on them.
    if (animator == nullptr) {
        return "no animator";
    }
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    for (const char* name : {"hidden", "open", "shown", "close"}) {
        if (state.IsName(name)) {
            return name;
        }
    }
    // Reached when the animator is in none of the four listed states.
    return "?";
}

bool PopupTest::Visible(const popups::NavigationItem& popup) {
    // An active popup that is faded out to alpha 0 counts as not visible.
    return popup.GetGameObject().ActiveInHierarchy() && popup.CanvasGroup()->Alpha() > 0.0f;
}

bool PopupTest::Interactable(const popups::NavigationItem& popup) {
    return popup.GetGameObject().ActiveInHierarchy() && popup.CanvasGroup()->Interactable();
}

}  // namespace popups_test
