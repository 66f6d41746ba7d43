/*
 * Stores listeners as entries tagged with an event type and, when an event arrives, invokes the
 * matching ones.
 */
#include "platform/engine/ui/events/EventTrigger.h"

namespace engine {

void EventTrigger::Add(EventTriggerType type, TriggerEvent::Listener listener) {
    Entry& entry = triggers_.emplace_back();
    entry.eventID = type;
    entry.callback.AddListener(std::move(listener));
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& eventData) const {
    // A copy: a listener may replace the entries.
    const std::vector<Entry> entries = triggers_;
    for (const Entry& entry : entries) {
        // No early exit, because several entries may name the same event.
        if (entry.eventID == type) {
            entry.callback.Invoke(eventData);
        }
    }
}

}  // namespace engine
