/*
 * Checks the text in which quest state is kept in the TrackedQuests variable, a JSON record with a
 * list of active quests and a list of all-time progress. The expected texts are exact, so field
 * order and spacing are part of what is checked. The manager works from the variable, and text
 * placed there directly takes effect on the next call. Text it cannot read is copied to the player
 * prefs and replaced by an empty record.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "state/quests/Quest.h"
#include "state/quests/QuestManager.h"
#include "state/save/DeclaredVariables.h"
#include "state/save/SaveManager.h"
#include "tests/state/quests/QuestFixture.h"

namespace {

using Quillmoss::VoveVuzuruzad::SaveManager;
using VoveVuzuruzad::Quests::QuestManager;
namespace DeclaredVariables = Quillmoss::VoveVuzuruzad::DeclaredVariables;

using QuestStoredStateTest = QuestFixture;

TEST_F(QuestStoredStateTest, TheFirstReadStoresAnEmptyRecord) {
    EXPECT_EQ(StoredTrackedQuests(), "");
    // This read also writes: the empty default becomes a proper record, as the next line shows.
    EXPECT_TRUE(Quests().GetActiveQuests().empty());
    EXPECT_EQ(StoredTrackedQuests(), R"({"activeQuests":[],"allQuests":[]})");
}

TEST_F(QuestStoredStateTest, QuestsAreStoredByIdAndReadBackWithoutAName) {
    Quests().UpdateQuestProgress(TestQuests::Collect, 3);
    // Collect starts from its 3, while Travel gets a zero entry in the all-time list as well as an
    // active one.
    Quests().StartCustomActiveQuests(std::vector{TestQuests::Collect, TestQuests::Travel});

    EXPECT_EQ(
        StoredTrackedQuests(),
        R"({"activeQuests":[{"questId":{"id":1},"progressOnStart":3,"isRedeemed":false},)"
        R"({"questId":{"id":2},"progressOnStart":0,"isRedeemed":false}],)"
        R"("allQuests":[{"questId":{"id":1},"allTimeProgress":3},{"questId":{"id":2},"allTimeProgress":0}]})")
        << "starting a quest never tracked stores its zero entry";
    const auto collect = Quests().GetActiveQuest(TestQuests::Collect);
    ASSERT_TRUE(collect.has_value());
    EXPECT_EQ(collect->questId.ID(), 1);
    // The record holds ids alone, so the authored name has to be looked up in the quest's
    // definition.
    EXPECT_EQ(collect->questId.Name(), "");
}

TEST_F(QuestStoredStateTest, ReadingAQuestNeverTrackedStoresNothing) {
    // Starting an empty list forces the record to be written first, so the comparison below sees
    // only what reading a quest does.
    Quests().StartCustomActiveQuests({});
    const std::string before = StoredTrackedQuests();
    EXPECT_EQ(Quests().GetTrackedQuest(TestQuests::Milestone).allTimeProgress, 0);
    EXPECT_EQ(StoredTrackedQuests(), before);
}

TEST_F(QuestStoredStateTest, ProgressLivesInTheVariableStore) {
    // The active entry omits isRedeemed and is read as not redeemed, since the quest can still
    // complete: one more progress makes 4 - 1, the goal of 3.
    StoreTrackedQuests(
        R"({"activeQuests":[{"questId":{"id":2},"progressOnStart":1}],"allQuests":[{"questId":{"id":2},"allTimeProgress":3}]})");
    EXPECT_FALSE(Quests().IsActiveQuestComplete(TestQuests::Travel)) << "3 - 1 is below the goal of 3";
    Quests().UpdateQuestProgress(TestQuests::Travel, 1);
    EXPECT_TRUE(Quests().IsActiveQuestComplete(TestQuests::Travel));

    QuestManager::SetTotalQuestsFinished(4);
    // Reads the total back from the store by collection and name, with -1 as the sign of a missing
    // value.
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(DeclaredVariables::TotalQuestsFinished.collection,
                                                      DeclaredVariables::TotalQuestsFinished.name, -1),
              4);
}

TEST_F(QuestStoredStateTest, AnUnreadableRecordIsKeptAsideAndReadsAsEmpty) {
    StoreTrackedQuests("not a record");
    engine::LogCapture log;
    // The damage is noticed on reading, not on storing, so this call writes the copy and logs the
    // error.
    EXPECT_TRUE(Quests().GetActiveQuests().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "TrackedQuests.corrupt"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("TrackedQuests.corrupt"), "not a record");
    Quests().UpdateQuestProgress(TestQuests::Collect, 2);
    EXPECT_EQ(Quests().GetTrackedQuest(TestQuests::Collect).allTimeProgress, 2);

    // A later damage is kept beside the first, never over it.
    StoreTrackedQuests("[1, 2]");
    // A list is valid JSON but not a record, so it is set aside too, under the next numbered key.
    EXPECT_TRUE(Quests().GetActiveQuests().empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString("TrackedQuests.corrupt"), "not a record");
    EXPECT_EQ(engine::PlayerPrefs::GetString("TrackedQuests.corrupt.2"), "[1, 2]");
    EXPECT_EQ(StoredTrackedQuests(), R"({"activeQuests":[],"allQuests":[]})");
}

}  // namespace
