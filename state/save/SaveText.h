#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/save/UserVariableBase.h"

// The save text kept under "CollectionN": a compact JSON array of {"value": text or null, "IdVariable":
// GUID}, one object per saved value in list order, GUIDs in lower-case dashed form.
namespace Quillmoss::VoveVuzuruzad::SaveText {

[[nodiscard]] std::string Write(const std::vector<UserVariableBase>& entries);

struct ReadResult {
    std::vector<UserVariableBase> entries;
    // One line per part of the text that could not be read (the text as a whole, or an entry); every entry
    // that could be read is in `entries` all the same.
    std::vector<std::string> faults;

    [[nodiscard]] bool Readable() const noexcept { return faults.empty(); }
};

// Members in any order and letter case, other members ignored, GUIDs in any form (kept in lower-case dashed
// form). An empty text is an empty list. A GUID that comes again replaces the earlier entry's text and keeps
// its place (reported as a warning, not a fault).
[[nodiscard]] ReadResult Read(std::string_view text);

}  // namespace Quillmoss::VoveVuzuruzad::SaveText
