#pragma once

#include <cstdint>

namespace VoveVuzuruzad::Quests {

// What a quest pays. The framework only carries it; paying is the game's.
enum class QuestReward : std::int32_t {
    SoftCurrency = 0,
    HardCurrency = 1,
    Other = 2,
};

}  // namespace VoveVuzuruzad::Quests
