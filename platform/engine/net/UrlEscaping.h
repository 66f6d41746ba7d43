#pragma once

#include <string>
#include <string_view>

namespace engine {

// The one escaping of text for URLs and form bodies: the text's UTF-8 bytes, with A-Z, a-z, 0-9 and
// "-", "_", ".", "*" kept, a blank written as "+", and every other byte as "%XX" in upper-case hex.
// Links, form fields and the web services' own escaped values all go through it, so a value reads the
// same wherever it is sent.
[[nodiscard]] std::string EscapeUrl(std::string_view text);

}  // namespace engine
