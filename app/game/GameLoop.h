#pragma once

#include <functional>

#include "app/game/CommandLine.h"

namespace app {

// Called after every frame with the number of frames run so far. The game passes none; drivers of whole
// runs in tests use it to write and read the game's state inside the game's own run.
using AfterFrame = std::function<void(long frames)>;

// Starts the engine on the game's scenes and runs frames until the options, a quit request or a
// termination signal (SIGINT, SIGTERM) end the run. Every end goes through the engine's quit, where a
// dirty save is written and committed to disk. Returns the process exit code.
int RunGame(const LaunchOptions& options, const AfterFrame& afterFrame = {});

}  // namespace app
