/*
 * Plain records for a promo claim's reply. The field names double as the JSON names, so renaming a
 * field changes what is read.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/json/JsonFields.h"

namespace Quillmoss::NetPromo {

// RewardBundle keeps its type as text and does not use these numbers.
enum class eRewardType : std::int32_t { GEMS = 0, COINS = 1 };

struct RewardBundle {
    std::string reward_type;
    std::int32_t quantity = 0;

    ENGINE_JSON_FIELDS(RewardBundle, reward_type, quantity)
};

// The maker's claim-reward service's reply to a promo code.
struct Reward {
    std::string slug;
    // ZeniNetInputField compares this with its own game name before it shows `reply`.
    std::string game;
    std::string token;
    std::string status;
    std::string created;
    std::string reply;
    std::vector<RewardBundle> bundles;

    ENGINE_JSON_FIELDS(Reward, slug, game, token, status, created, reply, bundles)
};

}  // namespace Quillmoss::NetPromo
