#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kits {

// One attribution event: the token the attribution service knows it by, the partner parameters handed on to
// the ad networks (in the order added), and a revenue when the event earned money.
class AttributionEvent {
public:
    struct Revenue {
        double amount = 0.0;
        std::string currency;

        friend bool operator==(const Revenue&, const Revenue&) = default;
    };
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    explicit AttributionEvent(std::string token) : token_(std::move(token)) {}

    void AddPartnerParameter(std::string key, std::string value) {
        partnerParameters_.emplace_back(std::move(key), std::move(value));
    }
    void SetRevenue(double amount, std::string currency) { revenue_ = Revenue{amount, std::move(currency)}; }
    // A purchase's store receipt and transaction id, which the service verifies the revenue by.
    void SetReceipt(std::string receipt) { receipt_ = std::move(receipt); }
    void SetTransactionId(std::string transactionId) { transactionId_ = std::move(transactionId); }

    [[nodiscard]] const std::string& Token() const noexcept { return token_; }
    [[nodiscard]] const Parameters& PartnerParameters() const noexcept { return partnerParameters_; }
    [[nodiscard]] const std::optional<Revenue>& GetRevenue() const noexcept { return revenue_; }
    [[nodiscard]] const std::string& Receipt() const noexcept { return receipt_; }
    [[nodiscard]] const std::string& TransactionId() const noexcept { return transactionId_; }

    friend bool operator==(const AttributionEvent&, const AttributionEvent&) = default;

private:
    std::string token_;
    Parameters partnerParameters_;
    std::optional<Revenue> revenue_;
    std::string receipt_;
    std::string transactionId_;
};

}  // namespace kits
