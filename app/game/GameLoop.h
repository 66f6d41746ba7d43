#pragma once

#include "app/game/CommandLine.h"

namespace app {

// Starts the engine on the game's scenes and runs frames until the options, a quit request or a
// termination signal end the run. Returns the process exit code.
int RunGame(const LaunchOptions& options);

}  // namespace app
