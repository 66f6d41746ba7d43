/*
 * Serves quest definitions from one list that is loaded for the run and shared by both lookups. A
 * lookup scans that list in load order and hands out plain pointers to the definitions, while the
 * list keeps the references. Random draws work on a temporary pool, so the shared list stays
 * untouched.
 */
#include "state/quests/QuestDatabase.h"

#include <algorithm>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/resources/Resources.h"
#include "state/quests/QuestType.h"

namespace VoveVuzuruzad::Quests {
namespace {

// The run's definitions; the load happens once, an empty folder included.
struct LoadedQuests {
    std::vector<engine::Ref<QuestData>> quests =
        engine::Resources::LoadAll<QuestData>(QuestDatabase::ResourceFolder);
};

}  // namespace

const std::vector<engine::Ref<QuestData>>& QuestDatabase::AllQuests() {
    return engine::PerRun<LoadedQuests>().quests;
}

const QuestData* QuestDatabase::GetQuestById(const Quest& questId) {
    for (const auto& quest : AllQuests()) {
        if (quest && quest->questId == questId) {
            return quest.Get();
        }
    }
    return nullptr;
}

std::vector<const QuestData*> QuestDatabase::GetRandomQuests(
    std::int32_t amount, std::span<const QuestData* const> questsToExclude) {
    std::vector<const QuestData*> pool;
    for (const auto& quest : AllQuests()) {
        // Exclusion compares addresses, not quest ids, so the list must hold pointers obtained
        // from this database.
        const bool excluded =
            std::find(questsToExclude.begin(), questsToExclude.end(), quest.Get()) != questsToExclude.end();
        if (quest && quest->type == QuestType::Repeatable && !excluded) {
            pool.push_back(quest.Get());
        }
    }
    std::vector<const QuestData*> drawn;
    for (std::int32_t i = 0; i < amount && !pool.empty(); ++i) {
        const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        drawn.push_back(pool[index]);
        // Taking the drawn entry out keeps it from being drawn again: with 2 in the pool and an
        // amount of 5, the loop stops after 2.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return drawn;
}

}  // namespace VoveVuzuruzad::Quests
