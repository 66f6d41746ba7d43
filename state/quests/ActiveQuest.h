#pragma once

#include <cstdint>
#include <utility>

#include "platform/engine/json/JsonFields.h"
#include "state/quests/Quest.h"

namespace VoveVuzuruzad::Quests {

// A quest the player is on: its progress counts from the all-time progress it had when it was started.
struct ActiveQuest {
    Quest questId;
    std::int32_t progressOnStart = 0;
    bool isRedeemed = false;

    ActiveQuest() = default;
    ActiveQuest(Quest _questId, std::int32_t _currentProgress)
        : questId(std::move(_questId)), progressOnStart(_currentProgress) {}

    ENGINE_JSON_FIELDS(ActiveQuest, questId, progressOnStart, isRedeemed)
};

}  // namespace VoveVuzuruzad::Quests
