#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Appends compact JSON text to a string. It writes single values only: records and lists
// place their own brackets and separators, which keeps the hot path free of state checks.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) noexcept : out_(out) {}

    void Raw(char c) { out_.push_back(c); }
    void Raw(std::string_view text) { out_.append(text); }

    // `key` must need no escaping (member names are checked when a mapping is compiled).
    void Key(std::string_view key);
    void String(std::string_view text);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // The shortest text that reads back as the same value, always with a fraction or an exponent
    // (1 is "1.0"); NaN and the infinities, which JSON cannot hold, are written as null.
    void Real(float value);
    void Real(double value);
    void Bool(bool value) { Raw(value ? std::string_view("true") : std::string_view("false")); }
    void Null() { Raw(std::string_view("null")); }

private:
    std::string& out_;
};

}  // namespace engine
