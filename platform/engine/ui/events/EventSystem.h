#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/events/PointerEventData.h"

namespace engine {

class PointerInput;

// Sends the pointer's input to the UI and the scene's colliders as events (see PointerInput), once a frame
// after the input is latched and before any Update. Several may exist; only the current one reacts: the
// first of the enabled ones (the earliest enabled, unless another was made current). One whose object is
// inactive or that is disabled is not enabled, so it never reacts, and a press it was tracking is dropped.
//
// It also holds the selected object (the input field being typed in), which gets select and deselect
// events.
class EventSystem final : public Behaviour {
public:
    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    EventSystem(EventSystem&&) = delete;
    EventSystem& operator=(EventSystem&&) = delete;

    // The current event system; none when none is enabled.
    [[nodiscard]] static EventSystem* Current();
    // Makes an enabled event system current; ignored for a disabled one.
    static void SetCurrent(EventSystem* eventSystem);
    // The enabled event systems, the current first.
    [[nodiscard]] static std::vector<EventSystem*> All();
    // The engine's frame step: the current event system handles the frame's input.
    static void ProcessFrame();

    // Pixels the pointer must move from the press before a drag begins (10 at first).
    [[nodiscard]] int PixelDragThreshold() const noexcept { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) noexcept { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }

    // Every UI target under the pointer's position, front to back, then the scene's colliders.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the primary pointer is over a target.
    [[nodiscard]] bool IsPointerOverGameObject() const;
    // The primary (left) pointer's data as of the last frame, for diagnostics and tests.
    [[nodiscard]] const PointerEventData& PointerData(
        PointerEventData::InputButton button = PointerEventData::InputButton::Left) const;

    [[nodiscard]] GameObject* CurrentSelectedGameObject() const noexcept { return selected_.Get(); }
    // Deselects the old object (its deselect handlers run) and selects the new one (its select handlers);
    // nothing when it is already selected. Null clears the selection.
    void SetSelectedGameObject(GameObject* selected);
    // True while a selection change runs; a change asked for meanwhile is ignored.
    [[nodiscard]] bool AlreadySelecting() const noexcept { return selecting_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<PointerInput> input_;
    Ref<GameObject> selected_;
    int pixelDragThreshold_ = 10;
    bool selecting_ = false;
};

}  // namespace engine
