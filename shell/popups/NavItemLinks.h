#pragma once

#include <string_view>

#include "platform/engine/animation/StateMachineBehaviour.h"
#include "platform/engine/core/Ref.h"

namespace Quillmoss::CentrilizedManager {

class NavigationItem;

// What the designers put on a popup animator's "open" and "close" states: leaving the state ends the
// popup's open or close.
class NavItemLink : public engine::StateMachineBehaviour {
public:
    engine::Ref<NavigationItem> item;

    void SetNavItem(NavigationItem* navItem);
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) final;

protected:
    NavItemLink() = default;

private:
    virtual void StateLeft(NavigationItem& navItem) const = 0;
};

class NavItemOpenLink final : public NavItemLink {
public:
    static constexpr std::string_view kTypeName = "NavItemOpenLink";

private:
    void StateLeft(NavigationItem& navItem) const override;
};

class NavItemCloseLink final : public NavItemLink {
public:
    static constexpr std::string_view kTypeName = "NavItemCloseLink";

private:
    void StateLeft(NavigationItem& navItem) const override;
};

// Makes both known to animator controllers; before a popup's animator takes its controller. Repeating it
// changes nothing.
void RegisterNavItemLinks();

}  // namespace Quillmoss::CentrilizedManager
