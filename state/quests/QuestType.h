#pragma once

#include "util/enumerations/Enumeration.h"

namespace VoveVuzuruzad::Quests {

// What a quest is for. Only repeatable quests are ever drawn at random.
class QuestType final : public Tessel_Framework::EnumerationOf<QuestType> {
public:
    using EnumerationOf::EnumerationOf;

    static const QuestType Repeatable;
    static const QuestType Milestone;
    static const QuestType Tutorial;
};

inline const QuestType QuestType::Repeatable{Member, 0, "Repeatable"};
inline const QuestType QuestType::Milestone{Member, 1, "Milestone"};
inline const QuestType QuestType::Tutorial{Member, 2, "Tutorial"};

}  // namespace VoveVuzuruzad::Quests
