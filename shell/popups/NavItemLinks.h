#pragma once

#include <string_view>

#include "platform/engine/animation/StateMachineBehaviour.h"
#include "platform/engine/core/Ref.h"

namespace Quillmoss::CentrilizedManager {

class NavigationItem;

// The state behaviours the designers put on a popup animator's "open" and "close" states: leaving the
// state ends the popup's open or close.
class NavItemOpenLink final : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view kTypeName = "NavItemOpenLink";

    engine::Ref<NavigationItem> item;

    void SetNavItem(NavigationItem* navItem);
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

class NavItemCloseLink final : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view kTypeName = "NavItemCloseLink";

    engine::Ref<NavigationItem> item;

    void SetNavItem(NavigationItem* navItem);
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// Makes both known to animator controllers; before a popup's animator takes its controller. Repeating it
// changes nothing.
void RegisterNavItemLinks();

}  // namespace Quillmoss::CentrilizedManager
