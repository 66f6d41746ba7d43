#pragma once

#include <string>

#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// This frame's input, for game code (see InputState for how it is latched). Pointer buttons:
// 0 primary, 1 secondary, 2 middle. With no engine running nothing is pressed.
class Input {
public:
    Input() = delete;

    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    [[nodiscard]] static bool AnyKey();
    [[nodiscard]] static bool AnyKeyDown();

    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    // In screen pixels; z is 0.
    [[nodiscard]] static Vector3 MousePosition();
    [[nodiscard]] static Vector2 MouseScrollDelta();
    // The text typed since the last frame.
    [[nodiscard]] static std::string InputString();

    // The primary pointer seen as a finger: one touch while it is held and in the frame it is lifted.
    [[nodiscard]] static int TouchCount();
    [[nodiscard]] static Touch GetTouch(int index);
};

}  // namespace engine
