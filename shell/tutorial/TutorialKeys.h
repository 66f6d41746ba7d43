#pragma once

#include <array>
#include <cstdint>

namespace Quillmoss {

// The keys of the tutorial's blocks; a block's key is its id.
enum class TutorialKeys : std::int32_t {
    None = 0,
    TutorialStart = 3645,
    ChooseDriver = 9069,
    PassengerInteraction = 9547,
    TrainArrive = 5791,
    TrainLayoutPurchase = 1179,
    NextTravel = 4160,
    ExtendedStopShop = 8876,
    ExtendedStopShopEnd = 1782,
    ExtendedDecorator = 8162,
};

// Every member, in declaration order.
inline constexpr std::array<TutorialKeys, 10> AllTutorialKeys{
    TutorialKeys::None,
    TutorialKeys::TutorialStart,
    TutorialKeys::ChooseDriver,
    TutorialKeys::PassengerInteraction,
    TutorialKeys::TrainArrive,
    TutorialKeys::TrainLayoutPurchase,
    TutorialKeys::NextTravel,
    TutorialKeys::ExtendedStopShop,
    TutorialKeys::ExtendedStopShopEnd,
    TutorialKeys::ExtendedDecorator,
};

}  // namespace Quillmoss
