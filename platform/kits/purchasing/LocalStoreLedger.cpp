/*
 * Keeps the transactions in memory and mirrors them to a JSON file. Each change is made on a copy
 * of the book, the copy is written, and only a successful write makes it the current book, so
 * memory never runs ahead of the file.
 */
#include "platform/kits/purchasing/LocalStoreLedger.h"

#include <algorithm>
#include <utility>

#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "platform/sys/Files.h"

namespace kits {
namespace {

// Pads to six digits and never cuts: 42 gives "T-000042", 1234567 gives "T-1234567".
std::string TransactionIdOf(std::int32_t number) {
    std::string digits = std::to_string(number);
    if (digits.size() < 6) {
        digits.insert(0, 6 - digits.size(), '0');
    }
    return "T-" + digits;
}

}  // namespace

LocalStoreLedger::LocalStoreLedger(std::filesystem::path file) : file_(std::move(file)) {
    const auto text = sys::Files::ReadAllText(file_);
    // A file that cannot be read, such as on a first run, leaves the book empty without a log
    // entry.
    if (!text) {
        return;
    }
    if (!engine::json_detail::ParseRecordText(*text)) {
        engine::Debug::LogError("Local store: the ledger " + file_.string() +
                                " does not read; it is kept as .corrupt and the store starts with none.");
        (void)sys::Files::WriteAllText(file_.string() + ".corrupt", *text);
        return;
    }
    engine::JsonUtility::FromJsonOverwrite(*text, book_);
}

// The number comes from the stored counter, not from the list's size. On failure transactionId has
// already been filled in, but the counter has not advanced, so the next attempt uses the same
// number and callers must ignore the id.
bool LocalStoreLedger::Add(std::string_view productId, State state, std::string& transactionId) {
    Book next = book_;
    ++next.lastNumber;
    transactionId = TransactionIdOf(next.lastNumber);
    next.transactions.push_back(Transaction{transactionId, std::string(productId), state});
    if (!Write(next)) {
        return false;
    }
    book_ = std::move(next);
    return true;
}

// Accepts a change from any state to any other; callers check the current state first, as Charge
// and ConfirmPendingPurchase do.
bool LocalStoreLedger::SetState(std::string_view transactionId, State state) {
    Book next = book_;
    const auto found = std::ranges::find(next.transactions, transactionId, &Transaction::transactionID);
    if (found == next.transactions.end()) {
        return false;
    }
    found->state = state;
    if (!Write(next)) {
        return false;
    }
    book_ = std::move(next);
    return true;
}

// An unknown id gives an empty optional, which compares unequal to every State, so callers can
// test for one state directly.
std::optional<LocalStoreLedger::State> LocalStoreLedger::StateOf(std::string_view transactionId) const {
    const auto found = std::ranges::find(book_.transactions, transactionId, &Transaction::transactionID);
    return found != book_.transactions.end() ? std::optional(found->state) : std::nullopt;
}

bool LocalStoreLedger::Write(const Book& book) const {
    // A bare file name has no parent folder to create, so that step is skipped.
    if (file_.has_parent_path() && !sys::Files::CreateDirectory(file_.parent_path())) {
        engine::Debug::LogError("Local store: cannot create the folder of " + file_.string());
        return false;
    }
    if (!sys::Files::WriteAllText(file_, engine::JsonUtility::ToJson(book))) {
        engine::Debug::LogError("Local store: cannot write the ledger " + file_.string());
        return false;
    }
    return true;
}

}  // namespace kits
