#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A four-number version (major, minor, build, revision) that orders lexicographically, as version texts of
// the app and of remote settings are compared.
class ZeniVersion {
public:
    using Numbers = std::array<std::int32_t, 4>;

    ZeniVersion() = default;
    ZeniVersion(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t revision);
    explicit ZeniVersion(std::string_view text);

    void SetVersion(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t revision);
    // The first four runs of decimal digits in the text, in order; missing ones are 0, further ones ignored.
    // A run too large for a 32-bit number counts 0 and is logged as an error.
    void SetVersion(std::string_view text);

    [[nodiscard]] std::int32_t Major() const noexcept { return codeVersion_[0]; }
    [[nodiscard]] std::int32_t Minor() const noexcept { return codeVersion_[1]; }
    [[nodiscard]] std::int32_t Build() const noexcept { return codeVersion_[2]; }
    [[nodiscard]] std::int32_t Revision() const noexcept { return codeVersion_[3]; }
    // The numbers themselves: writing through the array changes this version.
    [[nodiscard]] Numbers& GetArray() noexcept { return codeVersion_; }
    [[nodiscard]] const Numbers& GetArray() const noexcept { return codeVersion_; }

    // "1.2.0.7".
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] bool Equals(const ZeniVersion& other) const noexcept { return *this == other; }
    [[nodiscard]] std::size_t GetHashCode() const noexcept;

    friend bool operator==(const ZeniVersion&, const ZeniVersion&) = default;
    friend std::strong_ordering operator<=>(const ZeniVersion&, const ZeniVersion&) = default;

    // Adds one to the revision of this version.
    ZeniVersion& operator++() noexcept;

private:
    Numbers codeVersion_{};
};

template <>
struct std::hash<ZeniVersion> {
    std::size_t operator()(const ZeniVersion& version) const noexcept { return version.GetHashCode(); }
};
