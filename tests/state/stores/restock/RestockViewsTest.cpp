/*
 * Checks that a store screen given a holder and a prefab builds one view per place, in order and
 * bound to its offer and screen, and that enabling it again leaves one set of views rather than
 * two.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PrefabRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "state/stores/restock/NItemStoreControllerBase.h"
#include "tests/state/stores/restock/RestockFixture.h"

namespace {

using Quillmoss::Inventory::NItemStoreControllerBase;

using RestockViewsTest = RestockFixture;

TEST_F(RestockViewsTest, TheKeyedScreenShowsEachPlaceInAViewOfItsOwnAndReplacesThemWhenEnabledAgain) {
    store->numberOfShowedItems = 4;  // five candidates: no empty place
    engine::Prefabs::Register(
        "Test/OfferView", [](engine::GameObject& root) { root.AddComponent<NItemStoreControllerBase>(); });
    auto& screen = Screen();
    auto& holder = screen.GetGameObject().CreateChild("Holder");
    screen.itemsHolder = &holder.AddComponent<engine::RectTransform>();
    screen.itemPrefab = engine::Prefabs::Find("Test/OfferView");

    // A failed ASSERT returns from this lambda alone, which has to return void for that. The count
    // comes first because the loop indexes the children by place.
    const auto expectViews = [&] {
        ASSERT_EQ(holder.ChildCount(), 4U);
        for (std::size_t place = 0; place < 4; ++place) {
            const auto* view = holder.Child(place).GetComponent<NItemStoreControllerBase>();
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->Model(), screen.ItemsOnStore()[place]);
            EXPECT_EQ(view->Controller(), &screen);
        }
    };
    Enable(screen);
    expectViews();

    Disable(screen);
    Enable(screen);
    // One frame runs before the second check, so views whose removal waits for the end of a frame
    // no longer count.
    Harness().StepFrames(1);
    expectViews();
}

}  // namespace
