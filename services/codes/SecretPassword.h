#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/json/JsonFields.h"

// A promo field's local secret. Only `secret` is read; the rest is authored data the field keeps.
struct SecretPassword {
    std::string secret;
    std::int32_t roomID = 0;
    std::int32_t secretID = 0;
    std::vector<std::int32_t> itemIDs;
    std::string answer;

    ENGINE_JSON_FIELDS(SecretPassword, secret, roomID, secretID, itemIDs, answer)
};
