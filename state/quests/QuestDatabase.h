#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "state/quests/Quest.h"
#include "state/quests/QuestData.h"

namespace VoveVuzuruzad::Quests {

// The authored quests under "Data/Quests", loaded on first use and kept for the run (a new engine loads them
// afresh). Main thread only, with an engine running (std::logic_error otherwise).
class QuestDatabase {
public:
    static constexpr std::string_view ResourceFolder = "Data/Quests";

    QuestDatabase() = delete;

    // Every definition, in load order; one unloaded from the resources during the run reads as none and the
    // lookups below pass over it.
    [[nodiscard]] static const std::vector<engine::Ref<QuestData>>& AllQuests();
    // The first definition of the quest, or null.
    [[nodiscard]] static const QuestData* GetQuestById(const Quest& questId);
    // Up to `amount` repeatable definitions drawn at random without repeats, leaving out the ones listed;
    // fewer when fewer remain, none for an amount of 0 or less.
    [[nodiscard]] static std::vector<const QuestData*> GetRandomQuests(
        std::int32_t amount, std::span<const QuestData* const> questsToExclude = {});
};

}  // namespace VoveVuzuruzad::Quests
