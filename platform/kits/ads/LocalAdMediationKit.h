#pragma once

#include <memory>
#include <string>

#include "platform/kits/ads/AdMediationTypes.h"
#include "platform/kits/ads/ScriptedAdMediationKit.h"

namespace kits {

// The desktop's stand-in for the ad service: a rewarded video is always there and "plays" for 3 s of real
// time, then reports the reward given here for the kit's default placement, its end and its close. It has
// no interstitial and no offerwall.
[[nodiscard]] std::shared_ptr<ScriptedAdMediationKit> MakeLocalAdMediationKit(int rewardAmount,
                                                                              std::string rewardName);

}  // namespace kits
