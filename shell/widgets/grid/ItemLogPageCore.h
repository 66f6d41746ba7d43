#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/resources/Resources.h"
#include "shell/widgets/grid/ItemLogCore.h"
#include "shell/widgets/grid/ItemLogPageBase.h"
#include "shell/widgets/grid/ItemLogWindowCore.h"

namespace Quillmoss::Inventory::UI {

// One of the two pages of a paged grid. The pages sit side by side under the dragged content, inside the
// viewport (the page's grandparent). When a page slides more than `horizontalOffset` off the viewport's
// centre it jumps over its linked page to the other side and shows the page number next to it there, so
// two pages make an endless strip.
template <class TSlot, class TWindow>
class ItemLogPageCore : public ItemLogPageBase {
public:
    engine::Ref<ItemLogPageCore> LinkedPage;
    bool looped = true;
    // The slots are the TSlot components below this object.
    engine::Ref<engine::GameObject> SlotsParent;
    float horizontalOffset = 3.0f;
    float positionXOffset = 1000.0f;
    engine::Ref<TWindow> parentWindow;

    // Turns this page by `Direction` pages, wrapping, without moving it.
    void ForceToPage(int Direction) {
        SetCurrentPage(CurrentPage() + Direction);
        if (parentWindow) {
            OnPageHasChenged(parentWindow->mainPage);
        }
    }

    // Shows the page next to the linked one.
    virtual void MoveToPage(int Direction) {
        if (LinkedPage) {
            SetCurrentPage(LinkedPage->CurrentPage() + Direction);
        }
        DrawItems();
    }

    // For pages that react when the page settled in the middle changes.
    virtual void OnPageHasChenged(int /*i*/) {}

    virtual void DrawItems() {
        const std::vector<TSlot*> slots = Slots();
        const int perPage = static_cast<int>(slots.size());
        const int first = CurrentPage() * perPage;
        for (int i = 0; i < perPage; ++i) {
            if (parentWindow && first + i < parentWindow->TotalOrderedItems()) {
                slots[static_cast<std::size_t>(i)]->Configure(i, first);
            } else {
                slots[static_cast<std::size_t>(i)]->DisableSlot();
            }
        }
    }

protected:
    void FixedUpdate() override {
        engine::Transform* content = GetTransform().Parent();
        engine::Transform* viewport = content != nullptr ? content->Parent() : nullptr;
        if (viewport == nullptr) {
            return;
        }
        const float offCentre = GetTransform().Position().x - viewport->Position().x;
        if (offCentre > horizontalOffset) {
            LeapOver(-1);
        } else if (offCentre < -horizontalOffset) {
            LeapOver(+1);
        }
        if (parentWindow && parentWindow->mainPage != CurrentPage() &&
            engine::Vector2::Distance(engine::Vector2(GetTransform().Position()),
                                      engine::Vector2(viewport->Position())) <= 1.0f) {
            parentWindow->mainPage = CurrentPage();
            OnPageChanged.Invoke(parentWindow->mainPage);
            OnPageHasChenged(parentWindow->mainPage);
        }
    }

    // Lets go of the slots' pictures that no other page shows.
    void OnDisable() override { engine::Resources::UnloadUnusedAssets(); }

    // The slots in the order they sit below `SlotsParent`, found once.
    std::vector<TSlot*> Slots() {
        if (!slotsFound_ && SlotsParent) {
            for (TSlot* slot : SlotsParent->GetComponentsInChildren<TSlot>(true)) {
                _slots.emplace_back(slot);
            }
            slotsFound_ = true;
        }
        std::vector<TSlot*> live;
        for (const engine::Ref<TSlot>& slot : _slots) {
            if (slot) {
                live.push_back(slot.Get());
            }
        }
        return live;
    }

private:
    static_assert(std::derived_from<TSlot, ItemLogCore>, "a page's slots are ItemLogCore");

    // Moves this page `positionXOffset` past its linked page, on the side `Direction` names.
    void LeapOver(int Direction) {
        if (LinkedPage) {
            engine::Vector3 position = GetTransform().LocalPosition();
            position.x = LinkedPage->GetTransform().LocalPosition().x +
                         static_cast<float>(Direction) * positionXOffset;
            GetTransform().SetLocalPosition(position);
        }
        MoveToPage(Direction);
    }

    std::vector<engine::Ref<TSlot>> _slots;
    bool slotsFound_ = false;
};

}  // namespace Quillmoss::Inventory::UI
