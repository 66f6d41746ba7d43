#pragma once

#include <string>

#include "platform/engine/events/Event.h"

namespace engine {

class FrameCalls;

// The application's state as the driver reports it (pause, focus, quit), delivered to every live
// component (OnApplicationPause, OnApplicationFocus, OnApplicationQuit, in call order) and then to the
// listeners of the events. A report that changes nothing delivers nothing.
class ApplicationState {
public:
    struct Identity {
        std::string persistentDataPath;
        std::string productName;
        std::string version;
        std::string identifier;
        std::string platformName;
    };

    ApplicationState(Identity identity, FrameCalls& components);

    [[nodiscard]] const Identity& Info() const noexcept { return identity_; }
    [[nodiscard]] bool IsPaused() const noexcept { return paused_; }
    [[nodiscard]] bool IsFocused() const noexcept { return focused_; }
    [[nodiscard]] bool IsQuitting() const noexcept { return quitting_; }

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // Once: later calls do nothing.
    void Quit();

    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quitting;

private:
    Identity identity_;
    FrameCalls& components_;
    bool paused_ = false;
    bool focused_ = true;
    bool quitting_ = false;
};

}  // namespace engine
