#pragma once

namespace engine {

// Functions that run once as the application loads, before its first scene: the app registers them at
// start-up and runs them just before it opens that scene. Kept for the running engine's run.
using AppLoadHook = void (*)();

void RegisterAppLoadHook(AppLoadHook hook);
// Runs every hook registered and not yet run, in the order registered.
void RunAppLoadHooks();

}  // namespace engine
