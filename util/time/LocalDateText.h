#pragma once

#include <optional>
#include <string_view>

#include "platform/sys/DateTime.h"

namespace Quillmoss::TimeManager {

// A date stored as text carries no kind, and every stored date of the game is a reading of its local clock:
// it reads back as local time. None for a text that is no date.
[[nodiscard]] std::optional<sys::DateTime> TryParseLocalDate(std::string_view text);

}  // namespace Quillmoss::TimeManager
