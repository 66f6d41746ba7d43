#pragma once

#include <string>

namespace kits {

// A placement as the ad-mediation kit reports it with a reward: its name and the reward set up for it at
// the service.
struct AdPlacementInfo {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;

    friend bool operator==(const AdPlacementInfo&, const AdPlacementInfo&) = default;
};

// What the ad-mediation kit reports when something fails: a text for people and the service's code.
struct AdError {
    std::string description;
    int code = 0;

    friend bool operator==(const AdError&, const AdError&) = default;
};

// The kinds of ad the kit is started with.
enum class AdUnit { RewardedVideo, Interstitial, Offerwall, Banner };

}  // namespace kits
