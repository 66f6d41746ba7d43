/*
 * Runs the player's quests as read, change and store steps on one saved record. TrackedQuests()
 * hands each operation its own copy, which is edited through TrackedQuestsData and has no effect
 * on the save until Store() writes it back. Progress calls store first and raise events
 * afterwards, so a subscriber that reads the quests sees the new state. The count of finished
 * quests is a separate variable, and the events belong to the run rather than to a manager
 * instance.
 */
#include "state/quests/QuestManager.h"

#include <algorithm>
#include <string>

#include "platform/engine/app/PerRun.h"
#include "state/quests/QuestDatabase.h"
#include "state/recovery/KeptAside.h"
#include "state/save/BlankText.h"
#include "state/save/DeclaredVariables.h"
#include "state/save/SaveManager.h"

namespace VoveVuzuruzad::Quests {
namespace {

using Quillmoss::VoveVuzuruzad::PersistentVariable;
using Quillmoss::VoveVuzuruzad::SaveManager;
namespace DeclaredVariables = Quillmoss::VoveVuzuruzad::DeclaredVariables;

// Built on the first call and shared by later ones. Reads go through this object and writes
// through SaveManager by collection and name, so both must take these from the same declaration.
const PersistentVariable<std::int32_t>& TotalQuestsFinishedVariable() {
    static const PersistentVariable<std::int32_t> variable{
        DeclaredVariables::TotalQuestsFinished.id,
        std::string(DeclaredVariables::TotalQuestsFinished.collection),
        std::string(DeclaredVariables::TotalQuestsFinished.name), 0};
    return variable;
}

// The run's subscribers: a new run starts with none.
struct QuestEvents {
    engine::Event<const Quest&> onQuestComplete;
    engine::Event<const Quest&> onQuestProgressed;
};

}  // namespace

// The default is nullopt rather than an empty record, which lets TrackedQuests() tell a missing
// value from a player who simply has no quests.
QuestManager::QuestManager()
    : trackedQuests_(DeclaredVariables::TrackedQuests.id,
                     std::string(DeclaredVariables::TrackedQuests.collection),
                     std::string(DeclaredVariables::TrackedQuests.name), std::nullopt) {}

engine::Event<const Quest&>& QuestManager::OnQuestComplete() {
    return engine::PerRun<QuestEvents>().onQuestComplete;
}

engine::Event<const Quest&>& QuestManager::OnQuestProgressed() {
    return engine::PerRun<QuestEvents>().onQuestProgressed;
}

std::int32_t QuestManager::TotalQuestsFinished() {
    return TotalQuestsFinishedVariable().Value();
}

void QuestManager::SetTotalQuestsFinished(std::int32_t value) {
    SaveManager::SetPersistentVariable<std::int32_t>(DeclaredVariables::TotalQuestsFinished.collection,
                                                     DeclaredVariables::TotalQuestsFinished.name, value);
}

TrackedQuestsData QuestManager::TrackedQuests() {
    if (auto stored = trackedQuests_.Value()) {
        return std::move(*stored);
    }
    // Never written, or a text that does not read: that one is kept before the empty record replaces it.
    if (const std::string text = trackedQuests_.ToString(); !Quillmoss::VoveVuzuruzad::IsBlankText(text)) {
        Quillmoss::VoveVuzuruzad::KeepAside(DeclaredVariables::TrackedQuests.name, text);
    }
    TrackedQuestsData empty;
    Store(empty);
    return empty;
}

std::vector<ActiveQuest> QuestManager::GetActiveQuests() {
    return TrackedQuests().activeQuests;
}

std::optional<ActiveQuest> QuestManager::GetActiveQuest(const Quest& questId) {
    const TrackedQuestsData data = TrackedQuests();
    const ActiveQuest* active = data.GetActiveQuest(questId);
    return active != nullptr ? std::optional<ActiveQuest>(*active) : std::nullopt;
}

TrackedQuest QuestManager::GetTrackedQuest(const Quest& questToCheck) {
    TrackedQuestsData data = TrackedQuests();
    // The lookup may append a zero entry, but only to this local copy, which is dropped without
    // being stored.
    return data.GetQuest(questToCheck);
}

bool QuestManager::IsActiveQuestComplete(const Quest& questId) {
    return TrackedQuests().IsQuestComplete(questId);
}

bool QuestManager::AreActiveQuestsRedeemed() {
    const auto active = GetActiveQuests();
    return std::all_of(active.begin(), active.end(),
                       [](const ActiveQuest& quest) { return quest.isRedeemed; });
}

void QuestManager::CheckActiveQuestsStatus() {
    const TrackedQuestsData data = TrackedQuests();
    // The redeemed mark is tested here because the overload taking an ActiveQuest looks at
    // progress alone. Nothing is counted, so repeating this check leaves TotalQuestsFinished as it
    // was.
    const auto complete = std::find_if(
        data.activeQuests.begin(), data.activeQuests.end(),
        [&data](const ActiveQuest& quest) { return !quest.isRedeemed && data.IsQuestComplete(quest); });
    if (complete != data.activeQuests.end()) {
        OnQuestComplete().Invoke(complete->questId);
    }
}

void QuestManager::UpdateQuestProgress(const Quest& questToUpdate, std::int32_t progressToAdd) {
    TrackedQuestsData data = TrackedQuests();
    data.IncreaseProgress(questToUpdate, progressToAdd);
    // Must come before the events below: subscribers read the store, not this copy, and a later
    // write of this copy would undo whatever they had changed.
    Store(data);
    CountCompletion(data, questToUpdate);
    // Decided on the local copy, so a subscriber that redeems the quest during OnQuestComplete
    // does not hold back this event. For a quest that is not active the progress is still stored,
    // without any event.
    const ActiveQuest* active = data.GetActiveQuest(questToUpdate);
    if (active != nullptr && !active->isRedeemed) {
        OnQuestProgressed().Invoke(questToUpdate);
    }
}

void QuestManager::OverrideQuestProgress(const Quest& questToUpdate, std::int32_t progressToSet) {
    TrackedQuestsData data = TrackedQuests();
    data.SetProgress(questToUpdate, progressToSet);
    Store(data);
    // One event or the other, not both. With a start at 20 and a goal of 5, setting 25 completes
    // an unredeemed active quest, while setting 24 only reports progress.
    if (!CountCompletion(data, questToUpdate)) {
        OnQuestProgressed().Invoke(questToUpdate);
    }
}

void QuestManager::StartCustomActiveQuests(std::span<const Quest> questsToStart) {
    TrackedQuestsData data = TrackedQuests();
    data.activeQuests.clear();
    for (const Quest& quest : questsToStart) {
        // The current total becomes the starting mark, so earlier progress does not count towards
        // the goal. The lookup also adds a zero entry for a quest without one, and that entry is
        // stored with the rest.
        const std::int32_t progress = data.GetQuest(quest).allTimeProgress;
        data.activeQuests.emplace_back(quest, progress);
    }
    Store(data);
}

void QuestManager::StartNewActiveQuests(std::int32_t amount, std::span<const Quest> questsToPreserve,
                                        std::span<const QuestData* const> questsToExclude) {
    TrackedQuestsData data = TrackedQuests();
    std::vector<ActiveQuest> kept;
    // Preserved quests are copied out before the active list is replaced, because their start and
    // redeemed mark exist only there. One that was not active is started now instead.
    for (const Quest& quest : questsToPreserve) {
        if (const ActiveQuest* active = data.GetActiveQuest(quest)) {
            kept.push_back(*active);
        } else {
            kept.emplace_back(quest, data.GetQuest(quest).allTimeProgress);
        }
    }
    data.activeQuests = std::move(kept);
    // Counts only the preserved quests: an amount of 3 with 1 preserved draws 2. With more
    // preserved than the amount this goes negative, which draws none, and the preserved ones all
    // stay.
    const auto stillToDraw = amount - static_cast<std::int32_t>(data.activeQuests.size());
    for (const QuestData* drawn : QuestDatabase::GetRandomQuests(stillToDraw, questsToExclude)) {
        const std::int32_t progress = data.GetQuest(drawn->questId).allTimeProgress;
        data.activeQuests.emplace_back(drawn->questId, progress);
    }
    Store(data);
}

void QuestManager::FinishActiveQuest(const Quest& questToFinish, bool removeFromActiveQuests) {
    TrackedQuestsData data = TrackedQuests();
    ActiveQuest* active = data.GetActiveQuest(questToFinish);
    if (active == nullptr) {
        return;
    }
    active->isRedeemed = true;
    if (removeFromActiveQuests) {
        // The pointer's distance from the start of the vector gives the position to erase. The
        // pointer must not be used afterwards, and the redeemed mark goes away with the entry.
        data.activeQuests.erase(data.activeQuests.begin() + (active - data.activeQuests.data()));
    }
    Store(data);
}

void QuestManager::Store(const TrackedQuestsData& data) {
    trackedQuests_.SetValue(data);
}

bool QuestManager::CountCompletion(const TrackedQuestsData& data, const Quest& quest) {
    if (!data.IsQuestComplete(quest)) {
        return false;
    }
    // The total is written before the event, so a subscriber reading it already finds this
    // completion included.
    SetTotalQuestsFinished(TotalQuestsFinished() + 1);
    OnQuestComplete().Invoke(quest);
    return true;
}

}  // namespace VoveVuzuruzad::Quests
