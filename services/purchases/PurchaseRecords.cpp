/*
 * Keeps two lists of store transactions, granted and pending, as JSON texts in the preferences.
 * Each operation loads the list it needs, changes the copy and writes it back whole, so nothing is
 * cached between calls. A purchase enters the pending list through AddPending and leaves it
 * through MarkGranted.
 */
#include "services/purchases/PurchaseRecords.h"

#include <algorithm>
#include <utility>

#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"

namespace ZeniStore {
namespace {

struct GrantedList {
    std::vector<std::string> transactions;

    ENGINE_JSON_FIELDS(GrantedList, transactions)
};

struct PendingList {
    std::vector<PurchaseRecords::Pending> transactions;

    ENGINE_JSON_FIELDS(PendingList, transactions)
};

// A list that does not read is logged and kept under the key + ".corrupt" before it is replaced, so a record
// of a grant is never silently lost.
template <class List>
List Load(std::string_view key) {
    const std::string text = engine::PlayerPrefs::GetString(key);
    // A key that was never written is a normal empty list, not a corrupt one, so nothing is
    // logged.
    if (text.empty()) {
        return {};
    }
    if (!engine::json_detail::ParseRecordText(text)) {
        std::string corruptKey = std::string(key) + ".corrupt";
        engine::Debug::LogError("ZeniStore: the purchase record " + std::string(key) +
                                " does not read; it is kept as " + corruptKey + ".");
        // The unreadable text also stays under its own key until the next Store, so each Load
        // before that logs and copies it again.
        engine::PlayerPrefs::SetString(corruptKey, text);
        return {};
    }
    return engine::JsonUtility::FromJson<List>(text);
}

template <class List>
void Store(std::string_view key, const List& list) {
    engine::PlayerPrefs::SetString(key, engine::JsonUtility::ToJson(list));
}

}  // namespace

bool PurchaseRecords::IsGranted(std::string_view transactionId) {
    const auto granted = Load<GrantedList>(GrantedKey);
    return std::ranges::find(granted.transactions, transactionId) != granted.transactions.end();
}

void PurchaseRecords::MarkGranted(std::string_view transactionId) {
    auto granted = Load<GrantedList>(GrantedKey);
    if (std::ranges::find(granted.transactions, transactionId) == granted.transactions.end()) {
        granted.transactions.emplace_back(transactionId);
        // Granted is written before pending is trimmed, so at no point is the transaction in
        // neither list. Marking the same one twice changes nothing.
        Store(GrantedKey, granted);
    }
    auto pending = Load<PendingList>(PendingKey);
    if (std::erase_if(pending.transactions,
                      [&](const Pending& p) { return p.transactionID == transactionId; }) > 0) {
        Store(PendingKey, pending);
    }
}

std::vector<PurchaseRecords::Pending> PurchaseRecords::PendingFor(std::string_view productId) {
    std::vector<Pending> found = Load<PendingList>(PendingKey).transactions;
    // Filters a loaded copy; the stored list keeps its entries until MarkGranted removes them.
    std::erase_if(found, [&](const Pending& p) { return p.productID != productId; });
    return found;
}

void PurchaseRecords::AddPending(Pending pending) {
    auto list = Load<PendingList>(PendingKey);
    // Only the pending list is checked here. Whether the transaction was already granted is for
    // the caller to ask through IsGranted.
    const bool kept = std::ranges::any_of(
        list.transactions, [&](const Pending& p) { return p.transactionID == pending.transactionID; });
    if (!kept) {
        list.transactions.push_back(std::move(pending));
        Store(PendingKey, list);
    }
}

}  // namespace ZeniStore
