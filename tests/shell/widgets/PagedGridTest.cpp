/*
 * Drives a two-page scrolling item grid through small concrete subclasses of the grid templates,
 * so that results can be read as plain numbers. Page asks Window for the item count and derives
 * its page limit from it; drawing a page then fills or disables its slots. The tests scroll the
 * content, press arrows or set page numbers, and read back slots, token and settled calls.
 * Scrolling takes effect in harness frames, while drawing and the arrows act at once.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/ConstructionScope.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/media/SdlFontLoader.h"
#include "shell/widgets/grid/ItemLogCore.h"
#include "shell/widgets/grid/ItemLogGridWindow.h"
#include "shell/widgets/grid/ItemLogPageCore.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::GameObject;
using Quillmoss::Inventory::UI::ItemLogCore;
using Quillmoss::Inventory::UI::ItemLogGridWindow;
using Quillmoss::Inventory::UI::ItemLogPageCore;

constexpr int kDisabled = -1;

// Remembers the last call it got. The initial -2 differs from kDisabled, so a slot that was never
// drawn can't pass for a disabled one.
class Slot final : public ItemLogCore {
public:
    void Configure(int i, int startIndex) override { shown = startIndex + i; }
    void DisableSlot() override { shown = kDisabled; }

    int shown = -2;
};

// Page and Window name each other as template arguments, so the Page bodies that call into Window
// wait until it is complete.
class Window;

class Page final : public ItemLogPageCore<Slot, Window> {
public:
    [[nodiscard]] int PageLimit() const override;
    [[nodiscard]] int TotalSlots() const override { return slotsPerPage; }
    [[nodiscard]] int TotalItems() const override;

    std::vector<int> settled;
    int slotsPerPage = 6;

protected:
    void OnPageHasChenged(int i) override { settled.push_back(i); }
};

class Window final : public ItemLogGridWindow<Slot, Window, Page> {
public:
    [[nodiscard]] int TotalOrderedItems() const override { return items; }

    int items = 14;
};

// The highest page index, not the number of pages. The division rounds up: 14 items give (14 + 5)
// / 6 - 1 = 2, and 24 give 29 / 6 - 1 = 3. An empty list would give -1, a page without a window
// gives 0.
int Page::PageLimit() const {
    return parentWindow ? (TotalItems() + slotsPerPage - 1) / slotsPerPage - 1 : 0;
}

int Page::TotalItems() const {
    return parentWindow ? parentWindow->TotalOrderedItems() : 0;
}

// A viewport with a window, content under it and two pages of six slots side by side, 1000 units apart,
// showing pages 0 and 1, with three page dots and their token. The viewport is scaled as a canvas in the
// world would be: a page is 2 world units wide, so the pages leap only past the 3 units of their offset.
class PagedGridTest : public ::testing::Test {
protected:
    PagedGridTest() {
        Build();
        pages[1]->SetCurrentPage(1);  // its limit needs the window, which the pages know from its Awake on
    }

    void Build() {
        // The scope lasts until Build returns, so links, slots and dots are in place before the
        // constructor sets a page number.
        const engine::ConstructionScope scope;
        auto& viewport = GameObject::Create("Viewport");
        viewport.GetTransform().SetLocalScale({0.002f, 0.002f, 0.002f});
        window = &viewport.AddComponent<Window>();
        content = &GameObject::Create("Content", &viewport.GetTransform()).GetTransform();
        for (int p = 0; p < 2; ++p) {
            auto& object = GameObject::Create(p == 0 ? "PageA" : "PageB", content);
            object.GetTransform().SetLocalPosition({1000.0f * static_cast<float>(p), 0.0f, 0.0f});
            Page& page = object.AddComponent<Page>();
            page.SlotsParent = &object;
            for (int s = 0; s < 6; ++s) {
                GameObject::Create("Slot", &object.GetTransform()).AddComponent<Slot>();
            }
            pages.push_back(&page);
            window->pages.emplace_back(&page);
        }
        // Each page needs the other as its link: a leap puts it one page width beside the linked
        // page, with the neighbouring page number.
        pages[0]->LinkedPage = pages[1];
        pages[1]->LinkedPage = pages[0];
        for (int d = 0; d < 3; ++d) {
            window->PageCircles.emplace_back(&GameObject::Create("Dot", &viewport.GetTransform()));
        }
        // Starts without a parent; the window later hangs it under the current page's dot, which
        // is what TokenDot reads.
        window->PageIndexToken = &GameObject::Create("Token");
    }

    [[nodiscard]] static std::vector<int> Shown(const Page& page) {
        std::vector<int> shown;
        for (const Slot* slot : page.GetComponentsInChildren<Slot>(true)) {
            shown.push_back(slot->shown);
        }
        return shown;
    }

    // Lets a few physics steps run with the content at `x`.
    void MoveContentTo(float x) {
        content->SetLocalPosition({x, 0.0f, 0.0f});
        harness.StepFrames(1, 0.05);
    }

    [[nodiscard]] engine::Transform* TokenDot() const {
        return window->PageIndexToken->GetTransform().Parent();
    }

    EngineHarness harness;
    Window* window = nullptr;
    engine::Transform* content = nullptr;
    std::vector<Page*> pages;
};

TEST_F(PagedGridTest, CurrentPageWrapsAroundItsLimit) {
    window->items = 24;  // pages 0 … 3
    ASSERT_EQ(pages[0]->PageLimit(), 3);
    const std::vector<std::pair<int, int>> cases = {{4, 0}, {-1, 3}, {3, 3}, {0, 0}, {2, 2}};
    for (const auto& [set, read] : cases) {
        pages[0]->SetCurrentPage(set);
        EXPECT_EQ(pages[0]->CurrentPage(), read) << set;
    }
}

TEST_F(PagedGridTest, TheLastPageShowsTheRemainingItemsAndDisablesTheOtherSlots) {
    pages[0]->SetCurrentPage(2);
    pages[0]->DrawItems();
    EXPECT_EQ(Shown(*pages[0]), (std::vector<int>{12, 13, kDisabled, kDisabled, kDisabled, kDisabled}));
    pages[1]->DrawItems();
    EXPECT_EQ(Shown(*pages[1]), (std::vector<int>{6, 7, 8, 9, 10, 11}));

    // TotalItems now falls to 0 through its null check, so slots that were showing 6 to 11 must be
    // disabled again.
    pages[1]->parentWindow = nullptr;
    pages[1]->DrawItems();
    EXPECT_EQ(Shown(*pages[1]), std::vector<int>(6, kDisabled)) << "a page without a window shows nothing";
}

TEST_F(PagedGridTest, APageThatLeavesTheViewportLeapsOverItsLinkAndTheSettledPageMovesTheToken) {
    MoveContentTo(-1000.0f);  // page B in the middle, page A two units off
    EXPECT_EQ(pages[0]->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_EQ(window->mainPage, 1);
    EXPECT_EQ(pages[1]->settled, std::vector<int>{1});
    EXPECT_EQ(TokenDot(), &window->PageCircles[1]->GetTransform());
    EXPECT_TRUE(window->PageIndexToken->ActiveSelf());

    // A stands at -1600 * 0.002 = -3.2. It goes to B's 1000 plus one page width and takes B's
    // number plus one. That leaves A at (2000 - 1600) * 0.002 = 0.8 and B at -1.2, so A is nearer
    // and settles.
    MoveContentTo(-1600.0f);  // page A past three units: it leaps to the right of B
    EXPECT_EQ(pages[0]->GetTransform().LocalPosition().x, 2000.0f);
    EXPECT_EQ(pages[0]->CurrentPage(), 2);
    EXPECT_EQ(Shown(*pages[0]), (std::vector<int>{12, 13, kDisabled, kDisabled, kDisabled, kDisabled}));
    EXPECT_EQ(window->mainPage, 2) << "A lands 0.8 units off the middle, B 1.2";
    EXPECT_EQ(pages[0]->settled, std::vector<int>{2});
    EXPECT_EQ(TokenDot(), &window->PageCircles[2]->GetTransform());

    // Now B is at (1000 - 2600) * 0.002 = -3.2 and leaps to 2000 + 1000. Its number would be 3,
    // which wraps to 0 because the limit is 2.
    MoveContentTo(-2600.0f);
    EXPECT_EQ(pages[1]->GetTransform().LocalPosition().x, 3000.0f);
    EXPECT_EQ(pages[1]->CurrentPage(), 0) << "past the last page comes the first";
    EXPECT_EQ(window->mainPage, 0);
    EXPECT_EQ(TokenDot(), &window->PageCircles[0]->GetTransform());

    // B at (3000 - 1400) * 0.002 = 3.2 is too far to the right, so it takes the place one width
    // left of A, with A's number minus one.
    MoveContentTo(-1400.0f);  // back: B leaps to the left of A
    EXPECT_EQ(pages[1]->GetTransform().LocalPosition().x, 1000.0f);
    EXPECT_EQ(pages[1]->CurrentPage(), 1);
    EXPECT_EQ(window->mainPage, 1);
}

TEST_F(PagedGridTest, APageNumberWithoutADotHidesTheToken) {
    // Dots 0 and 1 are left, so page 2 has nowhere to put the token; a later number that has a dot
    // must bring it back.
    window->PageCircles.pop_back();
    window->UpdatePageCounter(2);
    EXPECT_FALSE(window->PageIndexToken->ActiveSelf());
    window->UpdatePageCounter(0);
    EXPECT_TRUE(window->PageIndexToken->ActiveSelf());
}

TEST_F(PagedGridTest, TheArrowsTurnBothPagesAndRedrawThem) {
    {
        const engine::ConstructionScope scope;
        window->rightArrow = &GameObject::Create("Right").AddComponent<engine::Button>();
        window->leftArrow = &GameObject::Create("Left").AddComponent<engine::Button>();
    }
    harness.StepFrames(1, 0.05);
    ASSERT_EQ(window->mainPage, 0);
    window->rightArrow->OnClick().Invoke();
    EXPECT_EQ(pages[0]->CurrentPage(), 1);
    EXPECT_EQ(pages[1]->CurrentPage(), 2);
    EXPECT_EQ(Shown(*pages[1]), (std::vector<int>{12, 13, kDisabled, kDisabled, kDisabled, kDisabled}));
    window->leftArrow->OnClick().Invoke();
    // The two turns back take A from 1 over 0 to -1, which wraps to 2, and B from 2 to 0.
    window->leftArrow->OnClick().Invoke();
    EXPECT_EQ(pages[0]->CurrentPage(), 2);
    EXPECT_EQ(pages[1]->CurrentPage(), 0);
    EXPECT_EQ(Shown(*pages[1]), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The argument stays 0, the main page, although A's own page number changes with each turn.
    EXPECT_EQ(pages[0]->settled, (std::vector<int>{0, 0, 0, 0}))
        << "settling, then each turn with the main page";
}

TEST_F(PagedGridTest, ADisabledPageReleasesThePicturesNothingHolds) {
    media::InstallMedia();
    // A weak pointer holds no share, so the sprite being alive on the next line shows that
    // something else keeps it loaded.
    std::weak_ptr<engine::Sprite> picture = engine::Resources::LoadSprite("Splash/Bar");
    ASSERT_FALSE(picture.expired());
    ASSERT_FALSE(picture.lock()->IsPlaceholder());
    pages[0]->SetEnabled(false);
    EXPECT_TRUE(picture.expired());
}

}  // namespace
