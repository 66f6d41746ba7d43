#pragma once

namespace desktop {

// What the desktop app calls once its engine runs: clips load from WAV files and the mix plays on the
// sound card. False when no output opens (logged); the game then plays on silently.
bool InstallAudio();

}  // namespace desktop
