#pragma once

#include <string>
#include <string_view>

namespace Quillmoss {

// The id shown to or sent for the player instead of the device identifier: the identifier's characters
// taken out by a stride that grows by one at each step (wrapping round what is left), without its dashes.
// "ab-cd" gives "adcb".
[[nodiscard]] std::string ScrambledId(std::string_view deviceIdentifier);

}  // namespace Quillmoss
