#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace desktop {

struct FrontEndOptions {
    // Off screen: SDL's offscreen video driver, the software renderer and the dummy audio driver, so
    // nothing needs a display.
    bool headless = false;
    int width = 540;
    int height = 960;
    std::string title = "Railwick";
    // Where F12 writes its screenshots.
    std::filesystem::path screenshotFolder;
    // Events to play in at given frames (see InputScript); empty for none.
    std::filesystem::path inputScript;
};

// The window (or off-screen surface) the engine is shown in. It installs the media decoders and the
// frame reader into the running engine, reports the window's size as the screen's, draws the engine's
// draw list in the frame's render step, and turns SDL's events into the engine's input and application
// reports: closing is a quit, focus is focus, minimising pauses. Mouse positions become screen points
// from the lower left. Destroy it before the engine it was opened on.
class FrontEnd {
public:
    // None, with the reason in `error`, when SDL cannot open a display (or the off-screen one) or the
    // input script cannot be read.
    [[nodiscard]] static std::unique_ptr<FrontEnd> Open(engine::Engine& engine,
                                                        const FrontEndOptions& options, std::string& error);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // How an input script is written, for the command line's help.
    [[nodiscard]] static std::string InputScriptHelp();

    // Hands SDL's waiting events to the engine; call once before each frame.
    void PumpEvents();
    // Writes the last frame drawn as a PNG; false (logged) when none was drawn or the file fails.
    bool SaveScreenshot(const std::filesystem::path& file) const;
    [[nodiscard]] int FramesDrawn() const noexcept;

    class Impl;

private:
    explicit FrontEnd(std::shared_ptr<Impl> impl);
    std::shared_ptr<Impl> impl_;
};

}  // namespace desktop
