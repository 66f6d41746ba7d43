/*
 * Reads a version from free text or four numbers and gives it back as dotted text or a hash, or
 * steps its last number. Text goes through SetVersion, which cuts out runs of digits and has
 * ParseRun turn each into a number; the constructors call the SetVersion forms, so they follow the
 * same rules.
 */
#include "util/dates/ZeniVersion.h"

#include <charconv>
#include <cstddef>

#include "platform/engine/log/Debug.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Expects a run of one or more digits, so the failure left to handle is a value past 2147483647:
// "2147483648" counts 0.
std::int32_t ParseRun(std::string_view run, std::string_view wholeText) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), value);
    if (error != std::errc{} || end != run.data() + run.size()) {
        engine::Debug::LogError("ZeniVersion: the number " + std::string(run) + " in the version text \"" +
                                std::string(wholeText) + "\" is too large; it counts 0.");
        return 0;
    }
    return value;
}

}  // namespace

ZeniVersion::ZeniVersion(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t revision) {
    SetVersion(major, minor, build, revision);
}

ZeniVersion::ZeniVersion(std::string_view text) {
    SetVersion(text);
}

void ZeniVersion::SetVersion(std::int32_t major, std::int32_t minor, std::int32_t build,
                             std::int32_t revision) {
    codeVersion_ = {major, minor, build, revision};
}

void ZeniVersion::SetVersion(std::string_view text) {
    Numbers numbers{};
    std::size_t found = 0;
    std::size_t position = 0;
    while (found < numbers.size() && position < text.size()) {
        if (!IsDigit(text[position])) {
            ++position;
            continue;
        }
        const std::size_t start = position;
        while (position < text.size() && IsDigit(text[position])) {
            ++position;
        }
        numbers[found++] = ParseRun(text.substr(start, position - start), text);
    }
    codeVersion_ = numbers;
}

std::string ZeniVersion::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < codeVersion_.size(); ++i) {
        if (i > 0) {
            text += '.';
        }
        text += std::to_string(codeVersion_[i]);
    }
    return text;
}

// Multiplying by 31 before each number is added makes its position count, so versions with swapped
// numbers normally hash apart.
std::size_t ZeniVersion::GetHashCode() const noexcept {
    std::size_t hash = 17;
    for (const std::int32_t number : codeVersion_) {
        hash = hash * 31 + std::hash<std::int32_t>{}(number);
    }
    return hash;
}

ZeniVersion& ZeniVersion::operator++() noexcept {
    // The revision wraps past its largest value instead of overflowing.
    codeVersion_[3] = static_cast<std::int32_t>(static_cast<std::uint32_t>(codeVersion_[3]) + 1u);
    return *this;
}
