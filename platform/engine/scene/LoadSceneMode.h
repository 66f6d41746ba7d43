#pragma once

namespace engine {

// Single replaces every loaded scene (but the survive-scene-load one); Additive adds beside them.
enum class LoadSceneMode { Single, Additive };

}  // namespace engine
