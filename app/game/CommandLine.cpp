#include "app/game/CommandLine.h"

#include <cstdlib>

#include "platform/sys/NumberParse.h"

namespace app {
namespace {

CommandLineResult Failure(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
        } else if (argument == "--frames") {
            const auto frames = hasValue ? sys::TryParseInt64(arguments[++i]) : std::nullopt;
            if (!frames || *frames < 0) {
                return Failure("--frames needs a whole number of frames, 0 or more");
            }
            options.frames = static_cast<long>(*frames);
        } else if (argument == "--seconds") {
            const auto seconds = hasValue ? sys::TryParseDouble(arguments[++i]) : std::nullopt;
            if (!seconds || !(*seconds >= 0.0)) {
                return Failure("--seconds needs a number of seconds, 0 or more");
            }
            options.seconds = *seconds;
        } else if (argument == "--data-dir") {
            if (!hasValue || arguments[i + 1].empty()) {
                return Failure("--data-dir needs a folder");
            }
            options.dataDir = arguments[++i];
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
    return "usage: railwick [--headless] [--frames N | --seconds S] [--data-dir DIR]\n"
           "  --headless      run without a window, with a fixed frame time\n"
           "  --frames N      stop after N frames\n"
           "  --seconds S     stop after S seconds of game time\n"
           "  --data-dir DIR  where the save and the app's data live\n";
}

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "railwick";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "railwick";
    }
    return std::filesystem::current_path() / "railwick-data";
}

}  // namespace app
