#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/sys/DateTime.h"
#include "state/save/VariableText.h"

namespace Quillmoss::VoveVuzuruzad {

// What a stored text reads as, kept beside the text so that typed reads parse it once: the kind it was last
// read as, with the value or the fact that it does not read. A read as another kind parses again and keeps
// that instead. Whoever owns the text forgets what it read as whenever the text changes.
//
// Texts and structured values are not kept: a text read is a copy of the text anyway, and a structured read
// hands out a value of its own each time.
class ParsedText {
public:
    template <class T>
    static constexpr bool Keeps =
        std::same_as<T, std::int32_t> || std::same_as<T, float> || std::same_as<T, bool> ||
        std::same_as<T, sys::DateTime> || std::same_as<T, double>;

    // The text read as T (none when it does not read), parsed only when it was last read as another kind.
    // `text` is the text this is kept beside.
    template <class T>
    requires Keeps<T>
    [[nodiscard]] std::optional<T> Read(std::string_view text) const {
        if (const auto* kept = std::get_if<Kept<T>>(&kept_)) {
            return kept->value;
        }
        std::optional<T> read = VariableText::FromText<T>(text);
        kept_ = Kept<T>{read};
        return read;
    }

    void Forget() noexcept { kept_ = std::monostate{}; }

private:
    template <class T>
    struct Kept {
        std::optional<T> value;
    };

    mutable std::variant<std::monostate, Kept<std::int32_t>, Kept<float>, Kept<bool>, Kept<sys::DateTime>,
                         Kept<double>>
        kept_;
};

// A variable's saved text as its store finds it, with what the text was last read as: no text when nothing
// is saved, and no ParsedText when the store keeps none for it. Valid until the next write.
struct StoredText {
    const std::string* text = nullptr;
    const ParsedText* parsed = nullptr;
};

}  // namespace Quillmoss::VoveVuzuruzad
