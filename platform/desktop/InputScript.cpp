/*
 * Turns the text of an input script into SDL events filed under the frame they belong to. Load
 * reads the whole file and passes it to Parse, which takes the frame number off each line and
 * leaves the rest to ParseEvent; EventsAt then looks the events up by frame. The first line that
 * does not read ends the parse with an error, so a caller gets a complete script or none.
 */
#include "platform/desktop/InputScript.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/desktop/KeyMapping.h"

namespace desktop {
namespace {

// Takes the next word and accepts it only when from_chars uses it up: "12" and "-3" read, while
// "12px", "1.5" for an int, or a number too large for the type fail.
template <class Number>
bool ReadNumber(std::istringstream& in, Number& value) {
    std::string word;
    if (!(in >> word)) {
        return false;
    }
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
    return fault == std::errc() && end == word.data() + word.size();
}

// The button is optional in a script line, so a missing word, which arrives here as an empty name,
// means the left one.
std::optional<Uint8> ButtonByName(const std::string& name) {
    if (name.empty() || name == "left") {
        return SDL_BUTTON_LEFT;
    }
    if (name == "right") {
        return SDL_BUTTON_RIGHT;
    }
    if (name == "middle") {
        return SDL_BUTTON_MIDDLE;
    }
    return std::nullopt;
}

// The events of one line after its frame number; none with a reason when it does not read.
std::optional<std::vector<SDL_Event>> ParseEvent(std::istringstream& in, std::string& fault) {
    std::string kind;
    in >> kind;
    std::vector<SDL_Event> events;
    SDL_Event event{};
    if (kind == "key") {
        std::string direction;
        std::string name;
        in >> direction >> name;
        // A missing key word leaves the name empty, which KeyByName does not find, so it ends in
        // the same fault as an unknown key.
        const auto key = KeyByName(name);
        if ((direction != "down" && direction != "up") || !key) {
            fault = "expected: key down|up <key name>";
            return std::nullopt;
        }
        event.type = direction == "down" ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = direction == "down" ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = *key;
        events.push_back(event);
    } else if (kind == "pointer") {
        std::string direction;
        int x = 0;
        int y = 0;
        in >> direction;
        std::string buttonName;
        // The tests run left to right and each ReadNumber consumes a word, so x has to be asked
        // for before y.
        if ((direction != "down" && direction != "up" && direction != "move") || !ReadNumber(in, x) ||
            !ReadNumber(in, y)) {
            fault = "expected: pointer down|up|move <x> <y> [left|right|middle]";
            return std::nullopt;
        }
        in >> buttonName;
        // The word is checked for a move as well, although only a press or release uses the
        // button.
        const auto button = ButtonByName(buttonName);
        if (!button) {
            fault = "a pointer button is left, right or middle";
            return std::nullopt;
        }
        // Motion goes first so the pointer has arrived before the button changes: "pointer down
        // 100 200" becomes a motion to 100,200 and then a left press there.
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        events.push_back(event);
        if (direction != "move") {
            SDL_Event press{};
            press.type = direction == "down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            press.button.button = *button;
            press.button.state = direction == "down" ? SDL_PRESSED : SDL_RELEASED;
            press.button.clicks = 1;
            press.button.x = x;
            press.button.y = y;
            events.push_back(press);
        }
    } else if (kind == "wheel") {
        int dx = 0;
        int dy = 0;
        if (!ReadNumber(in, dx) || !ReadNumber(in, dy)) {
            fault = "expected: wheel <dx> <dy>";
            return std::nullopt;
        }
        event.type = SDL_MOUSEWHEEL;
        event.wheel.x = dx;
        event.wheel.y = dy;
        event.wheel.preciseX = static_cast<float>(dx);
        event.wheel.preciseY = static_cast<float>(dy);
        events.push_back(event);
    } else if (kind == "text") {
        std::string text;
        std::getline(in >> std::ws, text);
        // An SDL text event carries at most 31 bytes; a longer text goes in pieces, split between
        // characters.
        std::size_t at = 0;
        // With nothing after "text" the loop does not run, and the line counts as read but yields
        // no events.
        while (at < text.size()) {
            std::size_t end = std::min(text.size(), at + sizeof(event.text.text) - 1);
            // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to
            // that character's first byte. If a three-byte character starts at offset 30, the cut
            // at 31 moves to 30 and the character opens the next piece.
            while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
                --end;
            }
            SDL_Event piece{};
            piece.type = SDL_TEXTINPUT;
            std::memcpy(piece.text.text, text.data() + at, end - at);
            events.push_back(piece);
            at = end;
        }
    } else if (kind == "quit") {
        event.type = SDL_QUIT;
        events.push_back(event);
    } else {
        fault = "unknown event '" + kind + "' (key, pointer, wheel, text, quit)";
        return std::nullopt;
    }
    return events;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // The cut comes before the line is parsed, so a "#" ends a text event too: "5 text a#b"
        // types only "a".
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos) {
            line.erase(comment);
        }
        std::istringstream in(line);
        long frame = 0;
        std::string first;
        if (!(in >> first)) {
            // Blank and comment-only lines are skipped but still numbered, so the line in an error
            // matches the one in the file.
            continue;
        }
        const auto [end, fault] = std::from_chars(first.data(), first.data() + first.size(), frame);
        std::string reason;
        if (fault != std::errc() || end != first.data() + first.size() || frame < 0) {
            reason = "a line starts with its frame number, 0 or more";
        } else if (auto events = ParseEvent(in, reason)) {
            for (const SDL_Event& event : *events) {
                // Lines may name their frames in any order. A multimap keeps equal keys in
                // insertion order, so the events of one frame play as written, and a press stays
                // behind its motion.
                script.events_.emplace(frame, event);
            }
            // Counts lines rather than SDL events: a "pointer down" adds one here but two to
            // events_.
            ++script.count_;
            continue;
        }
        error = "line " + std::to_string(number) + ": " + reason;
        return std::nullopt;
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file is no error: the text stays empty and Parse returns a script without events.
    text << in.rdbuf();
    auto script = Parse(text.str(), error);
    if (!script) {
        error = file.string() + ": " + error;
    }
    return script;
}

std::string InputScript::Help() {
    return "  input file: one event a line, \"#\" starts a comment; frames count from 0\n"
           "    <frame> key down|up <key>       a letter or digit, Escape, Return, Space, Backspace,\n"
           "                                    Tab, Delete, Up, Down, Left, Right, F1..F12\n"
           "    <frame> pointer down|up|move <x> <y> [left|right|middle]\n"
           "                                    window pixels from the top left\n"
           "    <frame> wheel <dx> <dy>\n"
           "    <frame> text <the rest of the line>\n"
           "    <frame> quit\n";
}

// Nothing is removed, so asking for the same frame twice gives its events twice; a frame without
// events gives an empty list.
std::vector<SDL_Event> InputScript::EventsAt(long frame) const {
    std::vector<SDL_Event> events;
    const auto [first, last] = events_.equal_range(frame);
    for (auto at = first; at != last; ++at) {
        events.push_back(at->second);
    }
    return events;
}

}  // namespace desktop
