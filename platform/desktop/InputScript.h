#pragma once

#include <SDL.h>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// Key and pointer events to play into the window at given frames, read from a plain text file, one
// event a line ("#" starts a comment):
//
//     <frame> key down|up <key>                 a letter or digit, Escape, Return, Space, F1..F12, ...
//     <frame> pointer down|up|move <x> <y> [left|right|middle]   window pixels from the top left
//     <frame> wheel <dx> <dy>
//     <frame> text <the rest of the line>
//     <frame> quit
//
// Frames count from 0, the first frame the game runs.
class InputScript {
public:
    // None, with the line and its fault in `error`, when a line cannot be read.
    [[nodiscard]] static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    [[nodiscard]] static std::optional<InputScript> Load(const std::filesystem::path& file,
                                                         std::string& error);
    [[nodiscard]] static std::string Help();

    // The events of the frame, ready to push (the window id is filled in by the caller).
    [[nodiscard]] std::vector<SDL_Event> EventsAt(long frame) const;
    [[nodiscard]] std::size_t Size() const noexcept { return count_; }

private:
    std::multimap<long, SDL_Event> events_;
    std::size_t count_ = 0;
};

}  // namespace desktop
