/*
 * Raises one event of a list by index, logging an index out of range instead of reading past the
 * list.
 */
#include "shell/widgets/EventSummoner.h"

#include <fmt/format.h>

#include "platform/engine/log/Debug.h"

void EventSummoner::RaiseEventWithIndex(int idx) {
    // With three events, 0 to 2 pass; 3 and -1 are logged.
    if (idx < 0 || static_cast<std::size_t>(idx) >= events.size()) {
        engine::Debug::LogError(
            fmt::format("EventSummoner on '{}' has no event {} (it holds {})", Name(), idx, events.size()));
        return;
    }
    if (events[idx]) {
        events[idx]->Invoke();
    }
}
