#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "state/quests/ActiveQuest.h"
#include "state/quests/Quest.h"
#include "state/quests/TrackedQuest.h"

namespace VoveVuzuruzad::Quests {

// The player's quest state as one stored value: the quests on at the moment, in the order they were
// started, and the all-time progress of every quest ever advanced.
struct TrackedQuestsData {
    std::vector<ActiveQuest> activeQuests;
    std::vector<TrackedQuest> allQuests;

    // The quest's all-time entry, appended with progress 0 when it has none yet.
    TrackedQuest& GetQuest(const Quest& questToCheck);
    // The first active entry of the quest, or null.
    [[nodiscard]] ActiveQuest* GetActiveQuest(const Quest& questToCheck);
    [[nodiscard]] const ActiveQuest* GetActiveQuest(const Quest& questToCheck) const;

    void IncreaseProgress(const Quest& questToUpdate, std::int32_t progressToAdd);
    void SetProgress(const Quest& questToUpdate, std::int32_t progressToSet);

    // The progress made since the quest was started reaches its definition's goal; a quest without a
    // definition is never complete.
    [[nodiscard]] bool IsQuestComplete(const ActiveQuest& quest) const;
    // The quest is active, complete and not yet redeemed.
    [[nodiscard]] bool IsQuestComplete(const Quest& questId) const;

    // The all-time progress of the quest; 0 for one never advanced.
    [[nodiscard]] std::int32_t AllTimeProgress(const Quest& quest) const;

    ENGINE_JSON_FIELDS(TrackedQuestsData, activeQuests, allQuests)
};

}  // namespace VoveVuzuruzad::Quests
