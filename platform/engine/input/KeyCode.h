#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Keys and pointer buttons. Letters, digits and the control keys carry their character codes, so a front
// end maps most keys by value.
enum class KeyCode : std::uint16_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    // The phone's back key arrives as Escape.
    Back = Escape,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
    // Pointer buttons: 0 is the primary (the finger).
    Mouse0 = 323,
    Mouse1,
    Mouse2,
};

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Mouse2) + 1;
inline constexpr int kPointerButtonCount = 3;

}  // namespace engine
