#pragma once

#include <string_view>

namespace RatedVersion {

// True when `current`'s leading major and minor numbers come after those of `rated`, the version the
// player last rated: a new minor release may ask again after a "don't ask again". Versions without two
// leading numbers never compare as newer.
[[nodiscard]] bool IsNewerRelease(std::string_view current, std::string_view rated);

}  // namespace RatedVersion
