/*
 * Looks up and changes entries in the two lists of the quest record, matching them by quest id.
 * Active entries hold the total at which a quest was started and the other list holds the running
 * totals, so completion is the difference measured against the definition's goal. Changes stay in
 * this object until its holder stores it.
 */
#include "state/quests/TrackedQuestsData.h"

#include <algorithm>

#include "state/quests/QuestDatabase.h"

namespace VoveVuzuruzad::Quests {
namespace {

// Works on both entry types, as each has a questId. It captures the quest by reference, so the
// predicate must not outlive the argument.
auto Of(const Quest& quest) {
    return [&quest](const auto& entry) { return entry.questId == quest; };
}

}  // namespace

// The reference points into the vector, and a later call that appends another quest can invalidate
// it.
TrackedQuest& TrackedQuestsData::GetQuest(const Quest& questToCheck) {
    const auto found = std::find_if(allQuests.begin(), allQuests.end(), Of(questToCheck));
    if (found != allQuests.end()) {
        return *found;
    }
    return allQuests.emplace_back(questToCheck, 0);
}

ActiveQuest* TrackedQuestsData::GetActiveQuest(const Quest& questToCheck) {
    const auto found = std::find_if(activeQuests.begin(), activeQuests.end(), Of(questToCheck));
    return found == activeQuests.end() ? nullptr : &*found;
}

const ActiveQuest* TrackedQuestsData::GetActiveQuest(const Quest& questToCheck) const {
    const auto found = std::find_if(activeQuests.begin(), activeQuests.end(), Of(questToCheck));
    return found == activeQuests.end() ? nullptr : &*found;
}

void TrackedQuestsData::IncreaseProgress(const Quest& questToUpdate, std::int32_t progressToAdd) {
    GetQuest(questToUpdate).allTimeProgress += progressToAdd;
}

void TrackedQuestsData::SetProgress(const Quest& questToUpdate, std::int32_t progressToSet) {
    GetQuest(questToUpdate).allTimeProgress = progressToSet;
}

std::int32_t TrackedQuestsData::AllTimeProgress(const Quest& quest) const {
    // Searches by itself rather than through GetQuest, which would append an entry and cannot be
    // called on a const record.
    const auto found = std::find_if(allQuests.begin(), allQuests.end(), Of(quest));
    return found == allQuests.end() ? 0 : found->allTimeProgress;
}

bool TrackedQuestsData::IsQuestComplete(const ActiveQuest& quest) const {
    const QuestData* definition = QuestDatabase::GetQuestById(quest.questId);
    if (definition == nullptr) {
        return false;
    }
    // With a start at 25 and a goal of 10, a total of 34 gives 9 and is not complete; 35 gives 10
    // and is.
    return AllTimeProgress(quest.questId) - quest.progressOnStart >= definition->goal;
}

bool TrackedQuestsData::IsQuestComplete(const Quest& questId) const {
    const ActiveQuest* active = GetActiveQuest(questId);
    return active != nullptr && !active->isRedeemed && IsQuestComplete(*active);
}

}  // namespace VoveVuzuruzad::Quests
