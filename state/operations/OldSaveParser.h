#pragma once

#include <string_view>

#include "state/operations/OldSave.h"

// Reads a save of the old layout and writes every value whose old collection and variable names the reference
// table maps to a declared variable, as raw writes (no change events, the text as it was).
class OldSaveParser {
public:
    OldSaveParser() = delete;

    // False when the text is not an old-layout save at all; nothing is written then.
    static bool OnParse(std::string_view JSON, const Quillmoss::VoveVuzuruzad::OldSave& OldSaveCollection);
};
