/*
 * Ties a window's pages, arrows and page token together. Configure, run from Awake, gives the
 * pages this window and listens for their page changes; Start connects the arrows. An arrow moves
 * all the pages one step and redraws them, and a page's change event brings the page number back
 * to UpdatePageCounter, which moves the token.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/controls/Button.h"
#include "shell/widgets/UIDragger.h"
#include "shell/widgets/grid/ItemLogPageCore.h"
#include "shell/widgets/grid/ItemLogWindowCore.h"

namespace Quillmoss::Inventory::UI {

// A paged grid of slots over two leapfrogging pages, with arrows and page dots. `TWindow` is the
// concrete window itself, which the pages reach for its items.
template <class TSlot, class TWindow, class TPage>
class ItemLogGridWindow : public ItemLogWindowCore {
public:
    std::vector<engine::Ref<TPage>> pages;
    // One dot per page; the token sits on the dot of the page in the middle.
    std::vector<engine::Ref<engine::GameObject>> PageCircles;
    engine::Ref<engine::GameObject> PageIndexToken;
    engine::Ref<UIDragger> dragger;
    engine::Ref<engine::Button> leftArrow;
    engine::Ref<engine::Button> rightArrow;
    bool isInitialized = false;

    // Ties the pages to this window, once.
    virtual void Configure() {
        // These checks stand in a function body because TWindow is still incomplete while this
        // class, its base, is being formed. They also make the static_cast below valid.
        static_assert(std::derived_from<TWindow, ItemLogGridWindow>, "TWindow is the window type itself");
        static_assert(std::derived_from<TPage, ItemLogPageCore<TSlot, TWindow>>,
                      "a window's pages are pages of its slots and of it");
        // A second pass would subscribe again, and each page change would then be handled twice.
        if (isInitialized) {
            return;
        }
        for (const engine::Ref<TPage>& page : pages) {
            if (page) {
                page->OnPageChanged.Subscribe(this, &ItemLogGridWindow::UpdatePageCounter);
                page->parentWindow = static_cast<TWindow*>(this);
            }
        }
        isInitialized = true;
    }

    virtual void UpdatePageCounter(int Page) {
        if (PageCircles.empty() || !PageIndexToken) {
            return;
        }
        const auto index = static_cast<std::size_t>(Page);
        // The range is tested before the element is read. With three dots, page 3 or -1 hides the
        // token, and the next page that has a dot shows it again.
        if (Page < 0 || index >= PageCircles.size() || !PageCircles[index]) {
            PageIndexToken->SetActive(false);
            return;
        }
        engine::GameObject& dot = *PageCircles[index];
        engine::Transform& token = PageIndexToken->GetTransform();
        // Moving the token under the dot first makes the local position set below relative to that
        // dot.
        token.SetParent(&dot.GetTransform(), false);
        // A dot's own position need not be its middle, so the token goes to the centre of its
        // rectangle; a dot without one gets the token at its origin.
        const auto* dotRect = dot.GetComponent<engine::RectTransform>();
        const engine::Vector2 centre =
            dotRect != nullptr ? dotRect->GetRect().Center() : engine::Vector2::zero;
        token.SetLocalPosition(engine::Vector3(centre.x, centre.y, 0.0f));
        PageIndexToken->SetActive(true);
    }

    void OnLeftArrow() { TurnPages(-1); }
    void OnRightArrow() { TurnPages(+1); }

protected:
    void Awake() override { Configure(); }

    void Start() override {
        if (leftArrow) {
            leftArrow->OnClick().AddListener(this, &ItemLogGridWindow::OnLeftArrow);
        }
        if (rightArrow) {
            rightArrow->OnClick().AddListener(this, &ItemLogGridWindow::OnRightArrow);
        }
    }

    // The empty body takes the place of the base's handler, which does not run for this window
    // unless a derived class calls it.
    void OnEnable() override {}

private:
    // Direction is a step, -1 or +1, and not a page number. It goes to every page that is set, so
    // that they move together.
    void TurnPages(int Direction) {
        for (const engine::Ref<TPage>& page : pages) {
            if (page) {
                // The page moves before it draws, so that DrawItems works from its new place.
                page->ForceToPage(Direction);
                page->DrawItems();
            }
        }
    }
};

}  // namespace Quillmoss::Inventory::UI
