/*
 * Turns the command line into an exit code: 2 for a line that cannot be parsed, 0 for help,
 * otherwise what the game run returns.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/game/CommandLine.h"
#include "app/game/GameLoop.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::CommandLineResult parsed = app::ParseCommandLine(arguments);
    if (!parsed.options) {
        std::cerr << "railwick: " << parsed.error << "\n" << app::Usage();
        return 2;
    }
    if (parsed.options->showHelp) {
        std::cout << app::Usage();
        return 0;
    }
    return app::RunGame(*parsed.options);
}
