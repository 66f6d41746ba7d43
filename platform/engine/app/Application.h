#pragma once

#include <string>
#include <string_view>

#include "platform/engine/events/Event.h"

namespace engine {

// The running application, for game code. The driver (the app's main loop or the test harness)
// reports pause and focus through the Engine; game code reads them here and may ask to quit.
// With no engine running it reads as a focused, unpaused application with empty texts.
class Application {
public:
    Application() = delete;

    [[nodiscard]] static bool IsPaused();
    [[nodiscard]] static bool IsFocused();
    [[nodiscard]] static bool IsPlaying();
    [[nodiscard]] static bool IsEditor() { return false; }
    [[nodiscard]] static const std::string& PersistentDataPath();
    [[nodiscard]] static const std::string& ProductName();
    [[nodiscard]] static const std::string& Version();
    [[nodiscard]] static const std::string& Identifier();
    // "Linux" on the desktop.
    [[nodiscard]] static const std::string& PlatformName();

    // Opens the URL with the system's handler (see SystemUrlHandler; a recording one in tests). With no
    // engine running nothing is opened.
    static void OpenURL(std::string_view url);

    // Delivers OnApplicationQuit (once) and asks the driver to end the run after this frame.
    static void Quit();
    [[nodiscard]] static bool IsQuitting();

    // Raised after the components have had their call.
    [[nodiscard]] static Event<bool>& PauseChanged();
    [[nodiscard]] static Event<bool>& FocusChanged();
    [[nodiscard]] static Event<>& Quitting();
};

}  // namespace engine
