#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json/JsonMapping.h"

namespace kits {

// The local store's book of transactions, kept in one file that is replaced atomically at each change, so
// a charge is on disk before its delivery and a transaction not confirmed is delivered again at the next
// start, as a real store does.
class LocalStoreLedger {
public:
    enum class State : std::int32_t { Deferred = 0, Unconfirmed = 1, Confirmed = 2 };

    struct Transaction {
        std::string transactionID;
        std::string productID;
        State state = State::Unconfirmed;

        ENGINE_JSON_FIELDS(Transaction, transactionID, productID, state)
    };

    // Reads the file; a file that does not read is logged, copied aside (".corrupt") and the book starts
    // empty.
    explicit LocalStoreLedger(std::filesystem::path file);

    // A new transaction with the next id ("T-000001", …), written at once. False (and nothing kept) when the
    // file cannot be written.
    bool Add(std::string_view productId, State state, std::string& transactionId);
    // False when the id is unknown or the file cannot be written (the state is then unchanged).
    bool SetState(std::string_view transactionId, State state);

    [[nodiscard]] std::optional<State> StateOf(std::string_view transactionId) const;
    [[nodiscard]] const std::vector<Transaction>& Transactions() const noexcept { return book_.transactions; }

private:
    struct Book {
        std::int32_t lastNumber = 0;
        std::vector<Transaction> transactions;

        ENGINE_JSON_FIELDS(Book, lastNumber, transactions)
    };

    bool Write(const Book& book) const;

    std::filesystem::path file_;
    Book book_;
};

}  // namespace kits
