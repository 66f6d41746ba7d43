/*
 * Builds a ready-made scripted kit in which one rewarded video request leads to four listener
 * callbacks.
 */
#include "platform/kits/ads/LocalAdMediationKit.h"

#include <utility>

namespace kits {

std::shared_ptr<ScriptedAdMediationKit> MakeLocalAdMediationKit(int rewardAmount, std::string rewardName) {
    using Kit = ScriptedAdMediationKit;
    constexpr double kVideoSeconds = 3.0;
    auto kit = std::make_shared<Kit>();
    kit->SetRewardedVideoAvailable(true);
    AdPlacementInfo placement{"DefaultRewardedVideo", std::move(rewardName), rewardAmount};
    // The frame counts are all 0, so the seconds decide: Opened is due at once, the others after
    // 3.0 s. The reward names the placement above, whatever name the request gave.
    kit->Script(Kit::Request::ShowRewardedVideo, {{0, Kit::Opened()},
                                                  {0, Kit::Rewarded(std::move(placement)), kVideoSeconds},
                                                  {0, Kit::Ended(), kVideoSeconds},
                                                  {0, Kit::Closed(), kVideoSeconds}});
    return kit;
}

}  // namespace kits
