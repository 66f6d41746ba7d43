#include "shell/popups/NavItemLinks.h"

#include "shell/popups/NavigationItem.h"

namespace Quillmoss::CentrilizedManager {

void NavItemOpenLink::SetNavItem(NavigationItem* navItem) {
    item = engine::Ref<NavigationItem>(navItem);
}

void NavItemOpenLink::OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*state*/,
                                  int /*layer*/) {
    if (NavigationItem* target = item.Get()) {
        target->OpenStateLeft();
    }
}

void NavItemCloseLink::SetNavItem(NavigationItem* navItem) {
    item = engine::Ref<NavigationItem>(navItem);
}

void NavItemCloseLink::OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*state*/,
                                   int /*layer*/) {
    if (NavigationItem* target = item.Get()) {
        target->CloseStateLeft();
    }
}

void RegisterNavItemLinks() {
    engine::StateMachineBehaviours::Register<NavItemOpenLink>(NavItemOpenLink::kTypeName);
    engine::StateMachineBehaviours::Register<NavItemCloseLink>(NavItemCloseLink::kTypeName);
}

}  // namespace Quillmoss::CentrilizedManager
