#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json/JsonMapping.h"

namespace ZeniStore {

// Which store transactions the game has granted, and which were delivered while nobody waited for them,
// kept in the preference store so that a restart neither grants a purchase twice nor loses one. The caller
// commits the store (with the save it belongs to) once per change.
class PurchaseRecords {
public:
    static constexpr std::string_view GrantedKey = "IAP_GrantedTransactions";
    static constexpr std::string_view PendingKey = "IAP_PendingTransactions";

    // A delivered purchase kept for later: its transaction, its product and the receipt to report it with.
    struct Pending {
        std::string transactionID;
        std::string productID;
        std::string receipt;

        ENGINE_JSON_FIELDS(Pending, transactionID, productID, receipt)
    };

    [[nodiscard]] static bool IsGranted(std::string_view transactionId);
    // Adds the transaction to the granted ones and drops it from the pending ones.
    static void MarkGranted(std::string_view transactionId);

    [[nodiscard]] static std::vector<Pending> PendingFor(std::string_view productId);
    // Once per transaction: a transaction already kept stays as it was.
    static void AddPending(Pending pending);
};

}  // namespace ZeniStore
