/*
 * Checks how quests are found, drawn at random and made active. The draw takes repeatable quests
 * only, which in the fixture are 1 and 2, so most expectations come down to those two ids.
 * Starting new quests puts the preserved ones first and fills the rest of the requested number
 * from the draw. Since the drawn order is random, tests either set the seed or compare without
 * regard to order.
 */
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/random/Random.h"
#include "state/quests/Quest.h"
#include "state/quests/QuestData.h"
#include "state/quests/QuestDatabase.h"
#include "tests/state/quests/QuestFixture.h"

namespace {

using VoveVuzuruzad::Quests::ActiveQuest;
using VoveVuzuruzad::Quests::Quest;
using VoveVuzuruzad::Quests::QuestData;
using VoveVuzuruzad::Quests::QuestDatabase;

using QuestStartTest = QuestFixture;

// Keeps the order of its input, which the test of drawing order depends on. The entries must not
// be null.
std::vector<int> IdsOf(const std::vector<const QuestData*>& quests) {
    std::vector<int> ids;
    for (const QuestData* quest : quests) {
        ids.push_back(quest->questId.ID());
    }
    return ids;
}

std::vector<int> IdsOf(const std::vector<ActiveQuest>& quests) {
    std::vector<int> ids;
    for (const ActiveQuest& quest : quests) {
        ids.push_back(quest.questId.ID());
    }
    return ids;
}

TEST_F(QuestStartTest, DefinitionsAreFoundByIdWithTheirAuthoredFields) {
    ASSERT_EQ(QuestDatabase::AllQuests().size(), 4u);
    const QuestData* collect = QuestDatabase::GetQuestById(Quest{1});
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->questId.Name(), "Collect");
    // The quest data gives the type by id alone, so this name comes from the type's own list of
    // members.
    EXPECT_EQ(collect->type.Name(), "Repeatable") << "a type read by id takes its member's name";
    EXPECT_EQ(collect->goal, 5);
    EXPECT_EQ(QuestDatabase::GetQuestById(TestQuests::Unknown), nullptr);
}

TEST_F(QuestStartTest, RandomQuestsAreRepeatableOnesWithoutRepeats) {
    for (int seed = 0; seed < 8; ++seed) {
        engine::Random::InitState(seed);
        // Asks for more than exist. The set shows which quests came, and the size check shows a
        // repeat that the set would hide.
        const auto drawn = IdsOf(QuestDatabase::GetRandomQuests(5));
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{1, 2}));
        EXPECT_EQ(drawn.size(), 2u) << "only two repeatable quests are authored";
    }

    const QuestData* collect = QuestDatabase::GetQuestById(TestQuests::Collect);
    const std::vector<const QuestData*> excluded{collect};
    EXPECT_EQ(IdsOf(QuestDatabase::GetRandomQuests(5, excluded)), std::vector<int>{2});
    EXPECT_TRUE(QuestDatabase::GetRandomQuests(0).empty());
    // A count of zero or below gives an empty result and not an error.
    EXPECT_TRUE(QuestDatabase::GetRandomQuests(-3).empty());
}

TEST_F(QuestStartTest, RandomQuestsComeInEitherOrder) {
    std::set<std::vector<int>> orders;
    // Tries up to 32 seeds and stops once both orders, 1-2 and 2-1, have appeared, so the test
    // does not depend on what a given seed yields.
    for (int seed = 0; seed < 32 && orders.size() < 2; ++seed) {
        engine::Random::InitState(seed);
        orders.insert(IdsOf(QuestDatabase::GetRandomQuests(2)));
    }
    EXPECT_EQ(orders.size(), 2u);
}

TEST_F(QuestStartTest, NewQuestsKeepThePreservedOnesAndDrawTheRest) {
    // Leaves the milestone active and redeemed with a starting point of 0 and a progress of 10,
    // and gives Travel a progress of 2 without starting it.
    Quests().StartCustomActiveQuests(std::vector{TestQuests::Milestone});
    Quests().OverrideQuestProgress(TestQuests::Milestone, 10);
    Quests().FinishActiveQuest(TestQuests::Milestone, false);
    Quests().UpdateQuestProgress(TestQuests::Travel, 2);

    // The count of 3 includes the preserved quest, so two are drawn.
    Quests().StartNewActiveQuests(3, std::vector{TestQuests::Milestone});

    const auto active = Quests().GetActiveQuests();
    ASSERT_EQ(active.size(), 3u);
    EXPECT_EQ(active[0].questId, TestQuests::Milestone);
    EXPECT_TRUE(active[0].isRedeemed) << "a preserved active quest keeps its redeemed mark";
    // Starting it afresh would have set this to 10, so 0 shows that the old entry was carried
    // over.
    EXPECT_EQ(active[0].progressOnStart, 0);
    const auto ids = IdsOf(active);
    // The preserved quest is skipped, and the drawn pair is compared as a set because either may
    // come first.
    EXPECT_EQ(std::set<int>(ids.begin() + 1, ids.end()), (std::set<int>{1, 2}));
    const auto travel = std::find_if(active.begin(), active.end(), [](const ActiveQuest& quest) {
        return quest.questId == TestQuests::Travel;
    });
    EXPECT_EQ(travel->progressOnStart, 2) << "a drawn quest starts from its all-time progress";
    EXPECT_FALSE(travel->isRedeemed);
}

TEST_F(QuestStartTest, NewQuestsStartPreservedOnesThatWereNotActive) {
    Quests().UpdateQuestProgress(TestQuests::Welcome, 7);
    // Excluding both repeatable quests leaves the draw nothing to choose from.
    const std::vector<const QuestData*> noneToDraw{QuestDatabase::GetQuestById(TestQuests::Collect),
                                                   QuestDatabase::GetQuestById(TestQuests::Travel)};

    Quests().StartNewActiveQuests(2, std::vector{TestQuests::Welcome}, noneToDraw);

    const auto active = Quests().GetActiveQuests();
    ASSERT_EQ(active.size(), 1u) << "fewer are started when fewer repeatable quests remain";
    EXPECT_EQ(active[0].questId, TestQuests::Welcome);
    // Welcome was not active before, so being preserved starts it like a new quest, from its
    // all-time progress of 7.
    EXPECT_EQ(active[0].progressOnStart, 7);
}

}  // namespace
