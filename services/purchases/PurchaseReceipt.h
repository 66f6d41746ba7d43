#pragma once

#include <string>
#include <string_view>

#include "platform/engine/json/JsonMapping.h"

// What a purchased product's receipt text holds: the store's name, the transaction id and the store's own
// payload, which the attribution service verifies.
struct PurchaseReceipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    ENGINE_JSON_FIELDS(PurchaseReceipt, Store, TransactionID, Payload)

    // A receipt that does not read gives empty texts, logged.
    [[nodiscard]] static PurchaseReceipt Read(std::string_view receiptText);
};
