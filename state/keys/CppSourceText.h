#pragma once

#include <string>
#include <string_view>

// The pieces of C++ source that the key tables' generator writes from authored text. Names are checked, never
// repaired: a name that would not compile, or would mean something else, is refused by the caller. Values are
// escaped, so any text at all becomes a literal that reads back as the same bytes.
namespace Quillmoss::VoveVuzuruzad::CppSourceText {

// ASCII letters, digits and underscores, not starting with a digit, not a keyword or alternative token, and
// none of the names reserved to the compiler and its library (a double underscore anywhere, or an underscore
// and a capital letter at the start).
[[nodiscard]] bool IsIdentifier(std::string_view name);

// A namespace, or nested ones joined by "::"; the empty text is the global namespace. The standard library's
// own namespace is refused, since declaring into it is undefined.
[[nodiscard]] bool IsNamespacePath(std::string_view path);

// A blank line, or a "//" comment that ends with its line: printable, valid UTF-8 without hidden characters,
// and no backslash at its end, nor the trigraph of one (either would splice the next line into the comment).
[[nodiscard]] bool IsLineComment(std::string_view line);

// A double-quoted literal of exactly these bytes. Printable ASCII stays as it is except quotes, backslashes
// and a question mark after another (which old compilers read as a trigraph); control characters become
// escapes; valid UTF-8 stays readable except the invisible characters that reorder or hide text, and every
// other byte becomes an octal escape. The result is valid UTF-8 and safe to paste into any source line.
[[nodiscard]] std::string StringLiteral(std::string_view bytes);

}  // namespace Quillmoss::VoveVuzuruzad::CppSourceText
