/*
 * Routes eight pointer events into one data-driven list, so behaviour can be attached to an object
 * without a new component class. Each handler override only names its event type and forwards to
 * Run, which picks the matching entries. The event data passes through by reference, so listeners
 * work on the same object the event system sent.
 */
#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/ui/controls/UiEvent.h"
#include "platform/engine/ui/events/EventHandlers.h"
#include "platform/engine/ui/events/PointerEventData.h"

namespace engine {

// One value for each handler interface the trigger implements; a new value needs its own interface
// and override to be raised.
enum class EventTriggerType {
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
};

// Takes every pointer event its object gets and runs the listeners of the entries for that event, in the
// entries' order. The entries are the component's to replace at will.
class EventTrigger final : public Behaviour,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IScrollHandler {
public:
    using TriggerEvent = UiEvent<PointerEventData&>;
    // Pairs an event with its own listener list, so one entry can hold several listeners.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    // Gives the live list for editing in place. Adding entries may reallocate it, so references to
    // single entries should not be held across an Add.
    [[nodiscard]] std::vector<Entry>& Triggers() noexcept { return triggers_; }
    [[nodiscard]] const std::vector<Entry>& Triggers() const noexcept { return triggers_; }
    // Replaces the whole list; a Run already under way finishes with the entries it started with.
    void SetTriggers(std::vector<Entry> triggers) { triggers_ = std::move(triggers); }
    // Appends an entry for the event with one listener.
    void Add(EventTriggerType type, TriggerEvent::Listener listener);

    void OnPointerDown(PointerEventData& eventData) override {
        Run(EventTriggerType::PointerDown, eventData);
    }
    void OnPointerUp(PointerEventData& eventData) override { Run(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override {
        Run(EventTriggerType::PointerClick, eventData);
    }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Run(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Run(EventTriggerType::BeginDrag, eventData); }
    // The trigger counts as a handler even with no entry for the event, so a search up the parents
    // for a drag handler stops at this object.
    void OnDrag(PointerEventData& eventData) override { Run(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Run(EventTriggerType::EndDrag, eventData); }
    void OnScroll(PointerEventData& eventData) override { Run(EventTriggerType::Scroll, eventData); }

private:
    void Run(EventTriggerType type, PointerEventData& eventData) const;

    std::vector<Entry> triggers_;
};

}  // namespace engine
