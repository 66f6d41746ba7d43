/*
 * Cuts text into UTF-8 characters, groups them into parts between separators, and joins the parts
 * again with zero-width spaces so that long lines can wrap. The pieces are views into the caller's
 * text or the static separator table, and text within maxLength comes back unchanged, spaces
 * included.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "shell/localization/Localization.h"

// Lengths and positions count characters, not bytes, so a word in any script breaks at the same places.
namespace Lexmere {
namespace {

using Characters = std::vector<std::string_view>;

Characters SplitCharacters(std::string_view text) {
    Characters characters;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        // A byte of the form 10xxxxxx continues a character; any other byte, or the end of the
        // text, closes the one before. "aé" is three bytes but two characters.
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            characters.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    return characters;
}

bool IsSeparator(std::string_view character) {
    return std::find(Localization::separatingChars.begin(), Localization::separatingChars.end(), character) !=
           Localization::separatingChars.end();
}

std::vector<Characters> SplitAtSeparators(const Characters& text) {
    // Starting with one part, n separators give n + 1 parts; two spaces in a row leave an empty
    // part.
    std::vector<Characters> parts(1);
    for (const std::string_view character : text) {
        if (IsSeparator(character)) {
            parts.emplace_back();
        } else {
            parts.back().push_back(character);
        }
    }
    return parts;
}

bool HasBrace(const Characters& part) {
    return std::any_of(part.begin(), part.end(), [](std::string_view c) { return c == "{" || c == "}"; });
}

// k = length / max zero-width spaces at step, 2·step + 1, 3·step + 2…, step = length / (k + 1).
void InsertBreaks(Characters& part, std::size_t maxLength) {
    const std::size_t length = part.size();
    const std::size_t breaks = length / maxLength;
    const std::size_t step = length / (breaks + 1);
    for (std::size_t j = 1; j <= breaks; ++j) {
        // Earlier insertions shift the rest, hence j - 1. Ten characters with a maximum of 4 get
        // breaks at 3 and 7, leaving 3, 3 and 4.
        part.insert(part.begin() + static_cast<std::ptrdiff_t>(j * step + (j - 1)),
                    Localization::separatingChars[1]);
    }
}

}  // namespace

std::string Localization::BreakWithInvisibleSpaces(std::string_view text, std::int32_t maxLength) {
    const Characters characters = SplitCharacters(text);
    // Ruling out zero and below also keeps InsertBreaks from dividing by zero.
    if (maxLength <= 0 || characters.size() <= static_cast<std::size_t>(maxLength)) {
        return std::string(text);
    }
    std::string broken;
    broken.reserve(text.size() * 2);
    std::vector<Characters> parts = SplitAtSeparators(characters);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Characters& part = parts[i];
        // A part with a brace gets no break inside, so a marker such as {0} stays whole.
        if (!HasBrace(part)) {
            if (part.size() > static_cast<std::size_t>(maxLength)) {
                InsertBreaks(part, static_cast<std::size_t>(maxLength));
            }
            if (i > 0) {
                broken += separatingChars[1];
            }
        }
        for (const std::string_view character : part) {
            broken += character;
        }
    }
    return broken;
}

}  // namespace Lexmere
