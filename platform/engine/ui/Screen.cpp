/*
 * Keeps the screen's size, safe area, density and rotation settings in one state record held per
 * run. Getters go through Read, which falls back to shared defaults when the run has no record,
 * while setters go through Write. Only a change of resolution reaches beyond the record, by
 * refreshing the canvases.
 */
#include "platform/engine/ui/Screen.h"

#include <algorithm>
#include <optional>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/ui/CanvasRegistry.h"

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    std::optional<Rect> safeArea;  // none: the whole screen
    float dpi = 420.0f;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool autorotatePortrait = true;
    bool autorotatePortraitUpsideDown = true;
    bool autorotateLandscapeLeft = true;
    bool autorotateLandscapeRight = true;
};

// Until a run sets anything (or without an engine) the screen reads as the default one.
const ScreenState& Read() {
    // Constant and shared, so reading never alters what a later run starts from.
    static const ScreenState defaults;
    const ScreenState* state = FindPerRun<ScreenState>();
    return state != nullptr ? *state : defaults;
}

ScreenState& Write() {
    return PerRun<ScreenState>();
}

}  // namespace

int Screen::Width() {
    return Read().width;
}

int Screen::Height() {
    return Read().height;
}

void Screen::SetResolution(int width, int height) {
    ScreenState& state = Write();
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Compared after clamping, so a request for 0 by 5 matches a stored 1 by 5. A repeated size
    // returns here and keeps the safe area that was set.
    if (state.width == width && state.height == height) {
        return;
    }
    state.width = width;
    state.height = height;
    state.safeArea.reset();
    // Runs last, so layout code that reads the screen during the refresh gets the new size and the
    // cleared safe area.
    CanvasRegistry::RefreshAll();
}

Rect Screen::SafeArea() {
    const ScreenState& state = Read();
    // The fallback is built from the current size on each call: 1080 by 1920 gives a rectangle
    // from (0, 0) with that width and height.
    return state.safeArea.value_or(
        Rect(0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height)));
}

void Screen::SetSafeArea(const Rect& area) {
    // Stored as given, neither clamped to the screen nor followed by a canvas refresh.
    Write().safeArea = area;
}

float Screen::Dpi() {
    return Read().dpi;
}

void Screen::SetDpi(float dpi) {
    Write().dpi = dpi;
}

ScreenOrientation Screen::Orientation() {
    return Read().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    Write().orientation = orientation;
}

bool Screen::AutorotateToPortrait() {
    return Read().autorotatePortrait;
}

void Screen::SetAutorotateToPortrait(bool allowed) {
    Write().autorotatePortrait = allowed;
}

bool Screen::AutorotateToPortraitUpsideDown() {
    return Read().autorotatePortraitUpsideDown;
}

void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) {
    Write().autorotatePortraitUpsideDown = allowed;
}

bool Screen::AutorotateToLandscapeLeft() {
    return Read().autorotateLandscapeLeft;
}

void Screen::SetAutorotateToLandscapeLeft(bool allowed) {
    Write().autorotateLandscapeLeft = allowed;
}

bool Screen::AutorotateToLandscapeRight() {
    return Read().autorotateLandscapeRight;
}

void Screen::SetAutorotateToLandscapeRight(bool allowed) {
    Write().autorotateLandscapeRight = allowed;
}

}  // namespace engine
