#pragma once

// Run once as the application loads, before the first scene: a player who refused tracking or is a minor
// has the engine analytics' tracking limited from the start. It never lifts the limit.
class DisableAnalyticsOnStartup {
public:
    DisableAnalyticsOnStartup() = delete;

    static void OnRuntimeMethodLoad();
};
