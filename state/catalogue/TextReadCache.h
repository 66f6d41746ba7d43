#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quillmoss::Inventory {

// What one text last read as, so a condition tested on every price query reads its texts once; a text that
// has changed since is read again.
template <class T>
class TextReadCache {
public:
    template <class Read>
    [[nodiscard]] const std::optional<T>& Get(std::string_view text, Read&& read) const {
        if (!filled_ || text != text_) {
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
