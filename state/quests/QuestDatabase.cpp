#include "state/quests/QuestDatabase.h"

#include <algorithm>

#include "platform/engine/random/Random.h"
#include "platform/engine/resources/Resources.h"
#include "state/quests/QuestType.h"

namespace VoveVuzuruzad::Quests {
namespace {

std::vector<engine::Ref<QuestData>>& Loaded() {
    static std::vector<engine::Ref<QuestData>> loaded;
    return loaded;
}

bool StillLoaded(const std::vector<engine::Ref<QuestData>>& quests) {
    return !quests.empty() &&
           std::all_of(quests.begin(), quests.end(), [](const auto& quest) { return quest; });
}

}  // namespace

const std::vector<engine::Ref<QuestData>>& QuestDatabase::AllQuests() {
    auto& loaded = Loaded();
    if (!StillLoaded(loaded)) {
        loaded = engine::Resources::LoadAll<QuestData>(ResourceFolder);
    }
    return loaded;
}

const QuestData* QuestDatabase::GetQuestById(const Quest& questId) {
    for (const auto& quest : AllQuests()) {
        if (quest->questId == questId) {
            return quest.Get();
        }
    }
    return nullptr;
}

std::vector<const QuestData*> QuestDatabase::GetRandomQuests(
    std::int32_t amount, std::span<const QuestData* const> questsToExclude) {
    std::vector<const QuestData*> pool;
    for (const auto& quest : AllQuests()) {
        const bool excluded =
            std::find(questsToExclude.begin(), questsToExclude.end(), quest.Get()) != questsToExclude.end();
        if (quest->type == QuestType::Repeatable && !excluded) {
            pool.push_back(quest.Get());
        }
    }
    std::vector<const QuestData*> drawn;
    for (std::int32_t i = 0; i < amount && !pool.empty(); ++i) {
        const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        drawn.push_back(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return drawn;
}

}  // namespace VoveVuzuruzad::Quests
