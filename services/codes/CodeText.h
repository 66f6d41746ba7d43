#pragma once

#include <string>
#include <string_view>

namespace Quillmoss::Http {

// A typed code as the services compare and send it: ASCII letters in lower case, every other byte kept,
// so the result is the same on every device whatever its language.
[[nodiscard]] std::string LowerInvariant(std::string_view text);

}  // namespace Quillmoss::Http
