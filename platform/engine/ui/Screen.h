#pragma once

#include "platform/engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

// The screen the game is shown on, in pixels (origin at the lower left, y up). It is a phone's portrait
// screen of 1080 by 1920 until the front end (or a test) reports another size. The safe area is the
// whole screen unless one is set; a new resolution resets it to the whole screen.
//
// A new size re-lays every canvas at once, so layout read right after SetResolution is current.
class Screen {
public:
    Screen() = delete;

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    // Sizes below 1 pixel are raised to 1.
    static void SetResolution(int width, int height);
    [[nodiscard]] static Rect SafeArea();
    static void SetSafeArea(const Rect& area);
    [[nodiscard]] static float Dpi();
    static void SetDpi(float dpi);

    [[nodiscard]] static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    [[nodiscard]] static bool AutorotateToPortrait();
    static void SetAutorotateToPortrait(bool allowed);
    [[nodiscard]] static bool AutorotateToPortraitUpsideDown();
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    [[nodiscard]] static bool AutorotateToLandscapeLeft();
    static void SetAutorotateToLandscapeLeft(bool allowed);
    [[nodiscard]] static bool AutorotateToLandscapeRight();
    static void SetAutorotateToLandscapeRight(bool allowed);
};

}  // namespace engine
