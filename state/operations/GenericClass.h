#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

// The QA console's sample record that wraps one text. The variable store only cares that it is this type:
// a descriptor of a variable holding one keeps the default's own text instead of a JSON text.
class genericClass {
public:
    genericClass() = default;
    explicit genericClass(std::string value) : value_(std::move(value)) {}

    [[nodiscard]] const std::string& ToString() const noexcept { return value_; }
    [[nodiscard]] std::size_t GetHashCode() const noexcept;

    friend bool operator==(const genericClass&, const genericClass&) = default;

private:
    std::string value_;
};

template <>
struct std::hash<genericClass> {
    std::size_t operator()(const genericClass& record) const noexcept { return record.GetHashCode(); }
};
