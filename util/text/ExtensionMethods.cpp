/*
 * Rewrites identifiers between joined and spaced forms. Each conversion decodes its text to code
 * points, works on those and encodes the result, so bytes that are not valid UTF-8 pass through
 * unchanged. ToTitleCase and ToTitleLowerCase share the word splitting in TitleCase, while
 * SplitByCapital uses a simpler rule of its own.
 */
#include "util/text/ExtensionMethods.h"

#include "platform/engine/log/Debug.h"
#include "util/text/CodePoints.h"

namespace Tessel_Framework::ExtensionMethods {

namespace {

using namespace Tessel_Framework::CodePoints;

constexpr char32_t kBlank = U' ';

// An upper-case current character never ends a word, so runs of capitals stay together:
// "myHTTPPort" becomes "My HTTPPort".
bool StartsWordAfter(char32_t current, char32_t next) {
    return (IsDigit(current) && IsUpper(next)) || (IsLower(current) && (IsUpper(next) || IsDigit(next)));
}

std::u32string TitleCase(std::u32string_view characters) {
    std::u32string result;
    if (characters.empty()) {
        return result;
    }
    result.push_back(ToUpper(characters.front()));
    for (std::size_t index = 1; index < characters.size(); ++index) {
        const char32_t current = characters[index];
        // The last character is compared with itself, which fits none of the word rules, so no
        // blank trails the result.
        const char32_t next = index + 1 < characters.size() ? characters[index + 1] : current;
        result.push_back(current);
        if (StartsWordAfter(current, next)) {
            result.push_back(kBlank);
        }
    }
    return result;
}

}  // namespace

std::string SplitByCapital(std::string_view value) {
    const std::u32string characters = Decode(value);
    std::u32string result;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        // Neighbouring capitals are separated too, unlike in TitleCase: "ABC" gives "A B C".
        if (index > 0 && IsUpper(characters[index])) {
            result.push_back(kBlank);
        }
        result.push_back(characters[index]);
    }
    return Encode(result);
}

std::string ToTitleCase(std::string_view value) {
    return Encode(TitleCase(Decode(value)));
}

std::string ToCamelCase(std::string_view value) {
    std::u32string characters = Decode(value);
    if (!characters.empty()) {
        characters.front() = ToLower(characters.front());
    }
    return Encode(characters);
}

std::string ToTitleLowerCase(std::string_view value) {
    std::u32string result;
    for (const char32_t character : TitleCase(Decode(value))) {
        // Digits are treated one by one, so a run is pulled apart: "a12" gives "a 1 2".
        if (IsDigit(character)) {
            result.push_back(kBlank);
        }
        result.push_back(ToLower(character));
    }
    return Encode(result);
}

std::string ToPascalCase(std::string_view value) {
    // Checked before anything else because front() below needs at least one character; a text that
    // is not empty decodes to at least one.
    if (value.empty()) {
        engine::Debug::LogError("ToPascalCase: the text is empty");
        return {};
    }
    const std::u32string characters = Decode(value);
    std::u32string result{ToUpper(characters.front())};
    for (std::size_t index = 1; index < characters.size(); ++index) {
        const char32_t character = characters[index];
        // Looks back at the input, since a blank between words is not copied to the result: in "my
        // value" the blank is dropped and the v after it becomes V.
        if (characters[index - 1] == kBlank) {
            result.push_back(ToUpper(character));
        } else if (character != kBlank) {
            result.push_back(character);
        }
    }
    return Encode(result);
}

}  // namespace Tessel_Framework::ExtensionMethods
