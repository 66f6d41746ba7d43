#pragma once

#include <SDL.h>
#include <optional>
#include <string_view>

#include "platform/engine/input/KeyCode.h"

namespace desktop {

// The engine's key for an SDL key; None for keys the engine does not know.
[[nodiscard]] engine::KeyCode ToEngineKey(SDL_Keycode key);
// The SDL key a script names: a letter or digit, Escape, Return, Space, Backspace, Tab, Delete, Up,
// Down, Left, Right, F1 to F12.
[[nodiscard]] std::optional<SDL_Keycode> KeyByName(std::string_view name);
// The engine's pointer button for an SDL mouse button (left 0, right 1, middle 2); none for others.
[[nodiscard]] std::optional<int> ToPointerButton(Uint8 button);

}  // namespace desktop
