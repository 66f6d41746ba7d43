#pragma once

#include <string_view>

// Which keys of the player's remote database record may be written into the preference store: a short
// plain name that is none of the system's own keys, so a remote record can never rewrite the save, the
// consent answers, the purchases or the QA console's state.
namespace RemoteRecordKeys {

[[nodiscard]] bool IsSystemKey(std::string_view key);
[[nodiscard]] bool MayStore(std::string_view key);

}  // namespace RemoteRecordKeys
