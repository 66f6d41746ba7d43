#pragma once

#include <string>
#include <string_view>

#include "platform/engine/events/Event.h"
#include "services/codes/Reward.h"

namespace Quillmoss::NetPromo {

// The promo-code claims' outcome, announced to every promo field of the run.
class NetState {
public:
    using RewardSuccessEvent = engine::Event<const Reward&>;
    using RewardFailedEvent = engine::Event<const std::string&>;

    NetState() = delete;

    [[nodiscard]] static RewardSuccessEvent& SuccesfullPromoEvent();
    [[nodiscard]] static RewardFailedEvent& FailedPromoEvent();
    // The maker's claim-reward address, at its own port.
    [[nodiscard]] static std::string REWARD_URL();

    // A claim's reply text: logged with its token masked, read as a Reward and announced.
    static void SuccesfullCall(std::string_view response);
    static void FailedCall(std::string_view error);
    // The text in lower case with every blank removed ("My Game" gives "mygame").
    [[nodiscard]] static std::string SlugKey(std::string_view s);
};

}  // namespace Quillmoss::NetPromo
