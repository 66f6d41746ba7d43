#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the game was asked to do on its command line.
struct LaunchOptions {
    bool headless = false;
    std::optional<long> frames;         // stop after this many frames
    std::optional<double> seconds;      // stop after this much game time
    std::filesystem::path dataDir;      // where the preferences and the app's data live
    std::filesystem::path screenshot;   // a PNG of the last frame drawn, written at the end
    std::filesystem::path inputScript;  // events played in at given frames
    int width = 540;
    int height = 960;
    bool showHelp = false;
};

struct CommandLineResult {
    std::optional<LaunchOptions> options;  // none when the line could not be understood
    std::string error;
};

[[nodiscard]] CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);
[[nodiscard]] std::string Usage();

// The user's data directory for the game: $XDG_DATA_HOME/railwick, else ~/.local/share/railwick.
[[nodiscard]] std::filesystem::path DefaultDataDir();

}  // namespace app
