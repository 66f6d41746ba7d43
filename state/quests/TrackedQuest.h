#pragma once

#include <cstdint>
#include <utility>

#include "platform/engine/json/JsonFields.h"
#include "state/quests/Quest.h"

namespace VoveVuzuruzad::Quests {

// A quest's progress over the player's whole life; it is never reset.
struct TrackedQuest {
    Quest questId;
    std::int32_t allTimeProgress = 0;

    TrackedQuest() = default;
    TrackedQuest(Quest _questId, std::int32_t _progress)
        : questId(std::move(_questId)), allTimeProgress(_progress) {}

    ENGINE_JSON_FIELDS(TrackedQuest, questId, allTimeProgress)
};

}  // namespace VoveVuzuruzad::Quests
