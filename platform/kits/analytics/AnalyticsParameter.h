#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "platform/sys/NumberFormat.h"

namespace kits {

// One parameter of an analytics kit event: a name with a text, a 64-bit whole number or a real. Which of
// the three a parameter is matters to the service (it aggregates numbers), so the kind is kept as given.
class AnalyticsParameter {
public:
    using Value = std::variant<std::string, std::int64_t, double>;

    AnalyticsParameter(std::string name, std::string value)
        : name_(std::move(name)), value_(std::move(value)) {}
    AnalyticsParameter(std::string name, const char* value)
        : name_(std::move(name)), value_(std::string(value == nullptr ? "" : value)) {}
    template <sys::FormattableInteger T>
    AnalyticsParameter(std::string name, T value)
        : name_(std::move(name)), value_(static_cast<std::int64_t>(value)) {}
    AnalyticsParameter(std::string name, double value) : name_(std::move(name)), value_(value) {}
    // A flag has no kind of its own at the service; say which text or number it stands for.
    template <std::same_as<bool> T>
    AnalyticsParameter(std::string name, T value) = delete;

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    [[nodiscard]] const Value& GetValue() const noexcept { return value_; }
    // The value in the process culture: the text itself, "12", "0.5".
    [[nodiscard]] std::string ValueText() const;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;

private:
    std::string name_;
    Value value_;
};

}  // namespace kits
