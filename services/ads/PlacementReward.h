#pragma once

#include <string>
#include <utility>

// What a rewarded video earned, as its caller gets it: the placement it was shown for, and the reward the
// ad service set up for that placement (empty and 0 when it gave none).
struct PlacementReward {
    std::string PlacementName;
    std::string Type;
    double Amount = 0.0;

    PlacementReward() = default;
    PlacementReward(std::string placementName, std::string type, int amount)
        : PlacementName(std::move(placementName)), Type(std::move(type)), Amount(amount) {}

    friend bool operator==(const PlacementReward&, const PlacementReward&) = default;
};
