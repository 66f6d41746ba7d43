/*
 * Turns an animator's exit from a popup's open or close state into a call on that popup, which
 * decides whether the end still counts.
 */
#include "shell/popups/NavItemLinks.h"

#include "shell/popups/NavigationItem.h"

namespace Quillmoss::CentrilizedManager {

void NavItemLink::SetNavItem(NavigationItem* navItem) {
    item = engine::Ref<NavigationItem>(navItem);
}

// A link whose item is unset or already destroyed gives null here, and the exit is dropped.
void NavItemLink::OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*state*/,
                              int /*layer*/) {
    if (NavigationItem* target = item.Get()) {
        StateLeft(*target);
    }
}

void NavItemOpenLink::StateLeft(NavigationItem& navItem) const {
    navItem.OpenStateLeft();
}

void NavItemCloseLink::StateLeft(NavigationItem& navItem) const {
    navItem.CloseStateLeft();
}

void RegisterNavItemLinks() {
    engine::StateMachineBehaviours::Register<NavItemOpenLink>(NavItemOpenLink::kTypeName);
    engine::StateMachineBehaviours::Register<NavItemCloseLink>(NavItemCloseLink::kTypeName);
}

}  // namespace Quillmoss::CentrilizedManager
