#pragma once

#include <cstdint>

namespace Quillmoss::CentrilizedManager {

// What becomes of a popup when its close ends: Cached ones go back to the controller's cache for reuse,
// Disposable ones are destroyed.
enum class MemoryPopupType : std::int32_t { Cached = 0, Disposable = 1 };

}  // namespace Quillmoss::CentrilizedManager
