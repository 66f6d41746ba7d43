/*
 * Reads the arguments once from left to right into a LaunchOptions, and stops at the first one it
 * cannot accept. The result then carries either the options or an error text for the user. An
 * option given twice keeps its last value. The environment is asked for a data folder after the
 * loop, and then only if the arguments named none.
 */
#include "app/game/CommandLine.h"

#include <cstdlib>
#include <tuple>
#include <utility>

#include "platform/desktop/FrontEnd.h"
#include "platform/sys/NumberParse.h"

namespace app {
namespace {

CommandLineResult Failure(std::string error) {
    return {std::nullopt, std::move(error)};
}

// "WxH" with both from 1 to 16384.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    // The first lower-case x splits the text: "540x960" gives 540 and 960, while "540X960" has no
    // split and gives no size.
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    const auto width = sys::TryParseInt64(text.substr(0, cross));
    const auto height = sys::TryParseInt64(text.substr(cross + 1));
    constexpr std::int64_t kLargest = 16384;
    // The presence tests come first because the comparisons read through the optionals. The range
    // test also makes the casts to int below lossless.
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargest || *height > kLargest) {
        return std::nullopt;
    }
    return std::pair<int, int>{static_cast<int>(*width), static_cast<int>(*height)};
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // The reference stays on the option's own element when a branch moves i on to the value,
        // so the error texts and the screenshot test below still see the option.
        const std::string& argument = arguments[i];
        // With three arguments, the one at index 2 has no value after it. Each branch that reads a
        // value tests this before it touches the next element.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
        } else if (argument == "--frames") {
            // Moving i here consumes the value, so the loop does not go on to read it as an
            // option.
            const auto frames = hasValue ? sys::TryParseInt64(arguments[++i]) : std::nullopt;
            if (!frames || *frames < 0) {
                return Failure("--frames needs a whole number of frames, 0 or more");
            }
            options.frames = static_cast<long>(*frames);
        } else if (argument == "--seconds") {
            const auto seconds = hasValue ? sys::TryParseDouble(arguments[++i]) : std::nullopt;
            // Written as a negated comparison so that NaN, which compares false with everything,
            // is refused along with negative numbers.
            if (!seconds || !(*seconds >= 0.0)) {
                return Failure("--seconds needs a number of seconds, 0 or more");
            }
            options.seconds = *seconds;
        } else if (argument == "--data-dir") {
            // An empty folder is refused here because an empty dataDir means "not given" after the
            // loop.
            if (!hasValue || arguments[i + 1].empty()) {
                return Failure("--data-dir needs a folder");
            }
            options.dataDir = arguments[++i];
        } else if (argument == "--screenshot" || argument == "--input") {
            if (!hasValue || arguments[i + 1].empty()) {
                return Failure(argument + " needs a file");
            }
            (argument == "--screenshot" ? options.screenshot : options.inputScript) = arguments[++i];
        } else if (argument == "--size") {
            const auto size = hasValue ? ParseSize(arguments[++i]) : std::nullopt;
            if (!size) {
                return Failure("--size needs a width and height in pixels, such as 540x960");
            }
            std::tie(options.width, options.height) = *size;
        } else {
            return Failure("unknown option: " + argument);
        }
    }
    if (options.dataDir.empty()) {
        options.dataDir = DefaultDataDir();
    }
    return {options, {}};
}

std::string Usage() {
    return "usage: railwick [--headless] [--frames N | --seconds S] [--data-dir DIR] [--size WxH]\n"
           "                [--screenshot FILE] [--input FILE]\n"
           "  --headless         draw off screen (no display needed), with a fixed frame time\n"
           "  --frames N         stop after N frames\n"
           "  --seconds S        stop after S seconds of game time\n"
           "  --data-dir DIR     where the save and the app's data live (F12 screenshots too)\n"
           "  --size WxH         the window's size in pixels (540x960)\n"
           "  --screenshot FILE  write a PNG of the last frame drawn when the run ends\n"
           "  --input FILE       play key and pointer events in at given frames\n" +
           desktop::FrontEnd::InputScriptHelp();
}

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset; joined as it is, it would give the
    // relative path "railwick".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "railwick";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "railwick";
    }
    // With neither variable usable, the data goes in a folder under the current one, so it depends
    // on where the game was started.
    return std::filesystem::current_path() / "railwick-data";
}

}  // namespace app
