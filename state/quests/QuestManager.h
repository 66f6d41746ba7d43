#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/events/Delegate.h"
#include "platform/engine/events/Event.h"
#include "state/quests/ActiveQuest.h"
#include "state/quests/Quest.h"
#include "state/quests/QuestData.h"
#include "state/quests/TrackedQuest.h"
#include "state/quests/TrackedQuestsData.h"
#include "state/save/PersistentVariable.h"

namespace VoveVuzuruzad::Quests {

// The player's quests: progress is counted per quest over the player's whole life, and an active quest is
// complete once the progress made since its start reaches its goal. The state lives in the variable store
// ("Quests": "TrackedQuests" and "TotalQuestsFinished"); each operation reads it afresh and writes back what
// it changed, so nothing is cached here. Main thread only.
class QuestManager : public engine::Component {
public:
    using QuestCompleteDelegate = engine::Action<const Quest& /*questCompleted*/>;
    using QuestProgressDelegate = engine::Action<const Quest& /*questProgressed*/>;

    QuestManager();

    // Raised for a quest that is complete and not yet redeemed. Subscribers stay until they unsubscribe or
    // the run ends. Both events belong to the running engine (std::logic_error when none runs).
    [[nodiscard]] static engine::Event<const Quest&>& OnQuestComplete();
    // Raised after progress on a quest (see UpdateQuestProgress and OverrideQuestProgress for when).
    [[nodiscard]] static engine::Event<const Quest&>& OnQuestProgressed();

    // How many completions were counted. Note that each progress call on a complete quest that is not yet
    // redeemed counts it again.
    [[nodiscard]] static std::int32_t TotalQuestsFinished();
    static void SetTotalQuestsFinished(std::int32_t value);

    // The stored state; an empty record is stored first when there is none. A stored text that does not read
    // is kept aside first ("TrackedQuests.corrupt", logged). Changes to the copy returned stay local.
    [[nodiscard]] TrackedQuestsData TrackedQuests();

    [[nodiscard]] std::vector<ActiveQuest> GetActiveQuests();
    [[nodiscard]] std::optional<ActiveQuest> GetActiveQuest(const Quest& questId);
    // The quest's all-time entry; a zero entry, not stored, for a quest never advanced.
    [[nodiscard]] TrackedQuest GetTrackedQuest(const Quest& questToCheck);
    [[nodiscard]] bool IsActiveQuestComplete(const Quest& questId);
    // True also when no quest is active.
    [[nodiscard]] bool AreActiveQuestsRedeemed();
    // Raises OnQuestComplete for the first complete, unredeemed active quest in start order, and no other.
    void CheckActiveQuestsStatus();

    // Adds progress. When the quest is then complete, TotalQuestsFinished rises by 1 and OnQuestComplete is
    // raised; then, when it is active and unredeemed, OnQuestProgressed.
    void UpdateQuestProgress(const Quest& questToUpdate, std::int32_t progressToAdd);
    // Sets the all-time progress. When the quest is then complete, TotalQuestsFinished rises by 1 and
    // OnQuestComplete is raised; otherwise OnQuestProgressed, whether or not the quest is active.
    void OverrideQuestProgress(const Quest& questToUpdate, std::int32_t progressToSet);

    // The active list becomes these quests, in order, each starting from its all-time progress now.
    void StartCustomActiveQuests(std::span<const Quest> questsToStart);
    // The active list becomes the preserved quests (those already active keep their start and redeemed mark)
    // followed by random repeatable quests up to `amount` in all, drawn leaving out `questsToExclude`. Drawn
    // quests are not checked against the preserved ones.
    void StartNewActiveQuests(std::int32_t amount, std::span<const Quest> questsToPreserve,
                              std::span<const QuestData* const> questsToExclude = {});
    // Marks the active quest redeemed, and removes it from the active list when asked. Redeeming pays
    // nothing and counts nothing; a quest that is not active is left alone.
    void FinishActiveQuest(const Quest& questToFinish, bool removeFromActiveQuests);

private:
    void Store(const TrackedQuestsData& data);
    // TotalQuestsFinished + 1 and OnQuestComplete when the quest is complete; whether it was.
    static bool CountCompletion(const TrackedQuestsData& data, const Quest& quest);

    Quillmoss::VoveVuzuruzad::PersistentVariable<std::optional<TrackedQuestsData>> trackedQuests_;
};

}  // namespace VoveVuzuruzad::Quests
