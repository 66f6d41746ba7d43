#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json/JsonFields.h"

namespace Quillmoss::Http {

// One reward of a claimed code.
struct RewardResponseData {
    std::string reply;
    std::int32_t quantity = 0;
    std::string reward_type;
    std::string reward_name;

    ENGINE_JSON_FIELDS(RewardResponseData, reply, quantity, reward_type, reward_name)
};

// The maker's service's reply to a reward claim. The claim counts as a success when the reply carries
// "bundles" at all, even an empty list.
struct RewardResponse {
    std::int32_t success = 0;
    std::string reply;
    std::string message;
    std::string game;
    std::vector<RewardResponseData> bundles;
    // Whether the reply had a "bundles" list; not part of the record's JSON.
    bool hasBundles = false;

    ENGINE_JSON_FIELDS(RewardResponse, success, reply, message, game, bundles)
};

class RewardResponseParser {
public:
    RewardResponseParser() = delete;

    // A text that is not a JSON object gives an empty response, without bundles.
    [[nodiscard]] static RewardResponse ParseData(std::string_view text);
};

}  // namespace Quillmoss::Http
