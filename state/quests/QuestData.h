#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/json/JsonFields.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "state/quests/Quest.h"
#include "state/quests/QuestReward.h"
#include "state/quests/QuestType.h"

namespace VoveVuzuruzad::Quests {

// One authored quest ("Data/Quests/..."). The framework reads only its identity, its type and its goal; the
// texts and the reward are for the game to show and pay.
class QuestData : public engine::ScriptableObject {
public:
    Quest questId;
    QuestType type;
    std::string title;
    std::string description;
    std::int32_t goal = 0;  // progress needed since the quest was started
    QuestReward reward = QuestReward::SoftCurrency;
    std::int32_t rewardAmount = 0;
    std::int32_t experienceGained = 0;

    ENGINE_JSON_FIELDS(QuestData, questId, type, title, description, goal, reward, rewardAmount,
                       experienceGained)
};

}  // namespace VoveVuzuruzad::Quests
