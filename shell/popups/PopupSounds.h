#pragma once

#include <memory>
#include <string_view>

namespace Quillmoss::CentrilizedManager {

// Where popups play their open and close sounds: the audio manager's sound-effect collection, which the
// locator installs for the run at start-up. Until it does, and in every new run until it does again,
// popups are silent. Main thread only.
class PopupSounds {
public:
    virtual ~PopupSounds() = default;

    // A sound effect by its name in the sound-effect collection.
    virtual void Play(std::string_view soundName) = 0;

    // For the running engine's run; null goes back to silence. Throws std::logic_error when no engine runs.
    static void Install(std::shared_ptr<PopupSounds> sounds);
    // Plays through the installed sounds; an empty name, or none installed, plays nothing.
    static void PlaySound(std::string_view soundName);

protected:
    PopupSounds() = default;
    PopupSounds(const PopupSounds&) = default;
    PopupSounds& operator=(const PopupSounds&) = default;
};

}  // namespace Quillmoss::CentrilizedManager
