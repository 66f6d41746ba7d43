#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quillmoss::Inventory {

namespace detail {

// Compared inline, eight bytes at a time: the texts a condition checks on every price query (GUID texts,
// short numbers) are too short for a call into the library's comparison to pay for itself.
[[nodiscard]] inline bool SameText(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= a.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t left = 0;
        std::uint64_t right = 0;
        std::memcpy(&left, a.data() + at, sizeof left);
        std::memcpy(&right, b.data() + at, sizeof right);
        if (left != right) {
            return false;
        }
    }
    for (; at < a.size(); ++at) {
        if (a[at] != b[at]) {
            return false;
        }
    }
    return true;
}

}  // namespace detail

// What one text last read as, so a condition tested on every price query reads its texts once; a text that
// has changed since is read again.
template <class T>
class TextReadCache {
public:
    template <class Read>
    [[nodiscard]] const std::optional<T>& Get(std::string_view text, Read&& read) const {
        if (!filled_ || !detail::SameText(text, text_)) {
            text_ = text;
            value_ = std::forward<Read>(read)(text);
            filled_ = true;
        }
        return value_;
    }

private:
    mutable std::string text_;
    mutable std::optional<T> value_;
    mutable bool filled_ = false;
};

}  // namespace Quillmoss::Inventory
