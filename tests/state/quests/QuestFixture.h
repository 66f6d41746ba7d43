#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "state/quests/Quest.h"
#include "state/quests/QuestManager.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TemporaryFolder.h"

// The authored quests of the fixture: two repeatable ones, a milestone and a tutorial quest.
namespace TestQuests {
inline const VoveVuzuruzad::Quests::Quest Collect{1};    // repeatable, goal 5
inline const VoveVuzuruzad::Quests::Quest Travel{2};     // repeatable, goal 3
inline const VoveVuzuruzad::Quests::Quest Milestone{3};  // milestone, goal 10
inline const VoveVuzuruzad::Quests::Quest Welcome{4};    // tutorial, goal 1
inline const VoveVuzuruzad::Quests::Quest Unknown{99};   // no definition
}  // namespace TestQuests

// A fresh engine and store per test, whose only content is the quest variables and the fixture's quests, with
// a quest manager in the scene and both quest events recorded in order as "complete:<id>" and
// "progressed:<id>".
class QuestFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] VoveVuzuruzad::Quests::QuestManager& Quests() const { return *manager_; }
    // The stored text of "TrackedQuests".
    [[nodiscard]] static std::string StoredTrackedQuests();
    static void StoreTrackedQuests(std::string text);

    std::vector<std::string> events;

private:
    std::unique_ptr<TemporaryFolder> content_;
    std::unique_ptr<EngineHarness> harness_;
    VoveVuzuruzad::Quests::QuestManager* manager_ = nullptr;
    VoveVuzuruzad::Quests::QuestManager::QuestCompleteDelegate onComplete_;
    VoveVuzuruzad::Quests::QuestManager::QuestProgressDelegate onProgressed_;
};
