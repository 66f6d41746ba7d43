/*
 * Checks when quest progress counts as completion and which events and totals follow. The manager
 * keeps an all-time progress per quest, and an active quest remembers that figure from the moment
 * it started. It is complete once the difference reaches the goal and it is not yet redeemed.
 * UpdateQuestProgress adds to the figure and OverrideQuestProgress replaces it. Tests clear the
 * recorded events before a step to see that step alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/quests/Quest.h"
#include "state/quests/QuestManager.h"
#include "tests/state/quests/QuestFixture.h"

namespace {

using VoveVuzuruzad::Quests::Quest;
using VoveVuzuruzad::Quests::QuestManager;

using QuestProgressTest = QuestFixture;

TEST_F(QuestProgressTest, CompletesOnceTheProgressSinceItsStartReachesTheGoal) {
    // The 3 is kept although the quest is not active, and becomes its starting point below, so it
    // does not count towards the goal.
    Quests().UpdateQuestProgress(TestQuests::Collect, 3);
    EXPECT_TRUE(events.empty()) << "progress on a quest that is not active raises nothing";
    Quests().StartCustomActiveQuests(std::vector{TestQuests::Collect});
    ASSERT_EQ(Quests().GetActiveQuest(TestQuests::Collect)->progressOnStart, 3);

    Quests().UpdateQuestProgress(TestQuests::Collect, 4);
    EXPECT_FALSE(Quests().IsActiveQuestComplete(TestQuests::Collect)) << "7 - 3 is below the goal of 5";
    EXPECT_EQ(events, std::vector<std::string>{"progressed:1"});
    EXPECT_EQ(QuestManager::TotalQuestsFinished(), 0);

    events.clear();
    // The total is now 8, and 8 - 3 meets the goal of 5. Completion is raised before progress, and
    // the finished count goes up by one.
    Quests().UpdateQuestProgress(TestQuests::Collect, 1);
    EXPECT_TRUE(Quests().IsActiveQuestComplete(TestQuests::Collect));
    EXPECT_EQ(events, (std::vector<std::string>{"complete:1", "progressed:1"}));
    EXPECT_EQ(QuestManager::TotalQuestsFinished(), 1);

    events.clear();
    // At 9 - 3 = 6 the quest is still past its goal, so each further update raises completion and
    // counts it until the quest is redeemed.
    Quests().UpdateQuestProgress(TestQuests::Collect, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"complete:1", "progressed:1"}))
        << "a complete quest that is not redeemed counts again";
    EXPECT_EQ(QuestManager::TotalQuestsFinished(), 2);
}

TEST_F(QuestProgressTest, RedeemingEndsTheCountingWithoutPayingOrCounting) {
    Quests().StartCustomActiveQuests(std::vector{TestQuests::Travel});
    Quests().UpdateQuestProgress(TestQuests::Travel, 3);
    ASSERT_EQ(QuestManager::TotalQuestsFinished(), 1);
    EXPECT_FALSE(Quests().AreActiveQuestsRedeemed());

    // Passing false keeps the quest in the active list and marks it redeemed. Passing true, as at
    // the end of this test, removes it.
    Quests().FinishActiveQuest(TestQuests::Travel, false);
    EXPECT_TRUE(Quests().GetActiveQuest(TestQuests::Travel)->isRedeemed);
    EXPECT_TRUE(Quests().AreActiveQuestsRedeemed());
    // A redeemed quest no longer reads as complete, even with its goal of 3 reached.
    EXPECT_FALSE(Quests().IsActiveQuestComplete(TestQuests::Travel));

    events.clear();
    Quests().UpdateQuestProgress(TestQuests::Travel, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(QuestManager::TotalQuestsFinished(), 1);
    EXPECT_EQ(Quests().GetTrackedQuest(TestQuests::Travel).allTimeProgress, 4) << "all-time progress goes on";

    Quests().FinishActiveQuest(TestQuests::Travel, true);
    EXPECT_TRUE(Quests().GetActiveQuests().empty());
    EXPECT_TRUE(Quests().AreActiveQuestsRedeemed()) << "no active quest at all";
}

TEST_F(QuestProgressTest, RestartingAQuestLeavesEarlierProgressBehind) {
    Quests().StartCustomActiveQuests(std::vector{TestQuests::Collect});
    Quests().UpdateQuestProgress(TestQuests::Collect, 4);
    // Starting again moves the starting point to 4, so the goal is met at 9 and not at 5.
    Quests().StartCustomActiveQuests(std::vector{TestQuests::Collect});

    Quests().UpdateQuestProgress(TestQuests::Collect, 4);
    EXPECT_FALSE(Quests().IsActiveQuestComplete(TestQuests::Collect))
        << "8 all told, but only 4 since the restart";
    Quests().UpdateQuestProgress(TestQuests::Collect, 1);
    EXPECT_TRUE(Quests().IsActiveQuestComplete(TestQuests::Collect));
}

TEST_F(QuestProgressTest, OverridingRaisesCompletionOrElseProgressActiveOrNot) {
    // Unlike an update, an override raises the progress event even for a quest that is not active.
    Quests().OverrideQuestProgress(TestQuests::Milestone, 2);
    EXPECT_EQ(events, std::vector<std::string>{"progressed:3"}) << "raised although the quest is not active";

    Quests().StartCustomActiveQuests(std::vector{TestQuests::Milestone});
    events.clear();
    // The quest started at 2, so 12 - 2 meets the goal of 10 exactly. An override raises
    // completion alone here, where an update would raise both events.
    Quests().OverrideQuestProgress(TestQuests::Milestone, 12);
    EXPECT_EQ(events, std::vector<std::string>{"complete:3"});
    EXPECT_EQ(QuestManager::TotalQuestsFinished(), 1);
    EXPECT_EQ(Quests().GetTrackedQuest(TestQuests::Milestone).allTimeProgress, 12);
}

TEST_F(QuestProgressTest, AQuestWithoutADefinitionIsNeverComplete) {
    Quests().StartCustomActiveQuests(std::vector{TestQuests::Unknown});
    // With no definition there is no goal to reach, so even 1000 only raises progress.
    Quests().UpdateQuestProgress(TestQuests::Unknown, 1000);
    EXPECT_FALSE(Quests().IsActiveQuestComplete(TestQuests::Unknown));
    EXPECT_EQ(events, std::vector<std::string>{"progressed:99"});
    EXPECT_EQ(QuestManager::TotalQuestsFinished(), 0);
}

TEST_F(QuestProgressTest, StatusCheckRaisesCompletionForTheFirstStartedOnly) {
    Quests().StartCustomActiveQuests(
        std::vector{TestQuests::Travel, TestQuests::Collect, TestQuests::Welcome});
    Quests().OverrideQuestProgress(TestQuests::Collect, 5);
    Quests().OverrideQuestProgress(TestQuests::Welcome, 1);
    // Travel comes first in the active list but is redeemed, so the check below has to pass over
    // it.
    Quests().FinishActiveQuest(TestQuests::Travel, false);

    events.clear();
    // Collect and Welcome are both complete, and the check stops at the earlier one. The total of
    // 2 comes from the two overrides above.
    Quests().CheckActiveQuestsStatus();
    EXPECT_EQ(events, std::vector<std::string>{"complete:1"});
    EXPECT_EQ(QuestManager::TotalQuestsFinished(), 2) << "the check itself counts nothing";
}

TEST_F(QuestProgressTest, FinishingAQuestThatIsNotActiveChangesNothing) {
    Quests().StartCustomActiveQuests(std::vector{TestQuests::Collect});
    // Comparing the whole stored text also catches a change to the all-time list, not just to the
    // active one.
    const std::string before = StoredTrackedQuests();
    Quests().FinishActiveQuest(TestQuests::Travel, true);
    EXPECT_EQ(StoredTrackedQuests(), before);
}

}  // namespace
