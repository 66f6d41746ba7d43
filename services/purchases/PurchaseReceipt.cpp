/*
 * Reads a purchase receipt's JSON text into its fields.
 */
#include "services/purchases/PurchaseReceipt.h"

#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"

PurchaseReceipt PurchaseReceipt::Read(std::string_view receiptText) {
    // Checked apart from the mapping below, so that an unreadable receipt can be logged.
    if (!engine::json_detail::ParseRecordText(receiptText)) {
        engine::Debug::LogError(
            "ZeniStore: a purchase receipt does not read; it is reported with empty texts.");
        return {};
    }
    return engine::JsonUtility::FromJson<PurchaseReceipt>(receiptText);
}
