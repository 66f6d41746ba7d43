#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/ui/controls/UiEvent.h"

// A list of authored events that buttons and animations raise by position. An empty entry is allowed
// and raises nothing.
class EventSummoner final : public engine::Behaviour {
public:
    std::vector<std::unique_ptr<engine::UiEvent<>>> events;

    void RaiseEventWithIndex(int idx);
};
