/*
 * Translates keys and buttons between script names, SDL's codes and the engine's. The functions
 * keep no state and answer None or nullopt for what they do not know. Each key KeyByName can
 * return is also one ToEngineKey maps; a name added to the first needs its key in the second, or
 * the scripted key would come out as None.
 */
#include "platform/desktop/KeyMapping.h"

#include <array>
#include <utility>

namespace desktop {
namespace {

using engine::KeyCode;

// Keys that need an explicit pairing because their SDL codes are not character codes. Keypad Enter
// shares Return, so the engine cannot tell the two apart.
constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 14> kSpecialKeys = {{
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_KP_ENTER, KeyCode::Return},
}};

// Names match exactly, case included. Keep the array size equal to the number of rows: a spare
// slot would hold an empty name and match a missing one.
constexpr std::array<std::pair<std::string_view, SDL_Keycode>, 10> kNamedKeys = {{
    {"Escape", SDLK_ESCAPE},
    {"Return", SDLK_RETURN},
    {"Space", SDLK_SPACE},
    {"Backspace", SDLK_BACKSPACE},
    {"Tab", SDLK_TAB},
    {"Delete", SDLK_DELETE},
    {"Up", SDLK_UP},
    {"Down", SDLK_DOWN},
    {"Left", SDLK_LEFT},
    {"Right", SDLK_RIGHT},
}};

}  // namespace

KeyCode ToEngineKey(SDL_Keycode key) {
    // Letters, digits and the control keys share their character codes.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9) || key == SDLK_ESCAPE ||
        key == SDLK_RETURN || key == SDLK_SPACE || key == SDLK_BACKSPACE || key == SDLK_TAB ||
        key == SDLK_DELETE) {
        return static_cast<KeyCode>(key);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // Works because the function keys are consecutive in SDL and are taken to be so in
        // KeyCode: F3 is 2 past SDLK_F1, so it becomes KeyCode::F1 + 2.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    for (const auto& [sdl, engineKey] : kSpecialKeys) {
        if (sdl == key) {
            return engineKey;
        }
    }
    return KeyCode::None;
}

std::optional<SDL_Keycode> KeyByName(std::string_view name) {
    for (const auto& [keyName, key] : kNamedKeys) {
        if (keyName == name) {
            return key;
        }
    }
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z') {
            // SDL's letter key codes are the lower-case characters, so "Q" and "q" name the same
            // key and neither implies Shift.
            return static_cast<SDL_Keycode>(c - 'A' + 'a');
        }
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            return static_cast<SDL_Keycode>(c);
        }
    }
    // A lone "F" has already been returned as the letter. For "F12" the number grows from 1 to 12
    // and gives SDLK_F1 + 11; "F0" and "F13" fall through to nullopt.
    if (name.size() >= 2 && name[0] == 'F') {
        const std::string_view digits = name.substr(1);
        int number = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            number = number * 10 + (c - '0');
        }
        if (number >= 1 && number <= 12) {
            return static_cast<SDL_Keycode>(SDLK_F1 + number - 1);
        }
    }
    return std::nullopt;
}

// SDL counts middle before right, so the numbers cannot simply be shifted down by one.
std::optional<int> ToPointerButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return std::nullopt;
    }
}

}  // namespace desktop
