#pragma once

#include <string>
#include <string_view>

// Case conversions for identifiers shown as text (kind names, keys). They work on characters, not bytes, so
// UTF-8 text keeps its accented letters.
namespace Tessel_Framework::ExtensionMethods {

// A blank before every upper-case character but a leading one: "MyValueX" gives "My Value X".
[[nodiscard]] std::string SplitByCapital(std::string_view value);

// Words split where a lower-case character meets an upper-case one or a digit, or a digit meets an upper-case
// one, the first character upper-cased: "myValue2X" gives "My Value 2 X".
[[nodiscard]] std::string ToTitleCase(std::string_view value);

// The first character lower-cased, the rest unchanged.
[[nodiscard]] std::string ToCamelCase(std::string_view value);

// ToTitleCase lower-cased, with a blank before every digit.
[[nodiscard]] std::string ToTitleLowerCase(std::string_view value);

// Blanks removed and the character after each blank upper-cased, as is the first: "my value" gives "MyValue".
// The empty text is refused with a logged error and gives the empty text.
[[nodiscard]] std::string ToPascalCase(std::string_view value);

}  // namespace Tessel_Framework::ExtensionMethods
