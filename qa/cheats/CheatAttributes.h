#pragma once

#include <string_view>

namespace VoveVuzuruzad::Cheats {

// What marks a cheat class: its GUID, by which calls find it, and what the console says of it.
struct CheatClassAttribute {
    std::string_view GUID;
    std::string_view Description;
};

// What marks a cheat method within its class.
struct CheatMethodAttribute {
    std::string_view GUID;
    std::string_view Description;
};

}  // namespace VoveVuzuruzad::Cheats
