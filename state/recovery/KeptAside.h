#pragma once

#include <string>
#include <string_view>

namespace Quillmoss::VoveVuzuruzad {

// Keeps a stored text that could not be read under a preference key of its own, so that writing a fresh
// value over the original loses nothing: "<key>.corrupt", or "<key>.corrupt.2", ".3" … when that is taken.
// An earlier copy is never overwritten. The store is committed at once and an error names the key used,
// which is returned. Main thread only.
std::string KeepAside(std::string_view key, std::string_view text);

}  // namespace Quillmoss::VoveVuzuruzad
