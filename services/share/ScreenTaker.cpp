/*
 * Copies the screen, or a rectangle of it, into a new texture and passes that to a callback. Each
 * public capture stores its callback and format through Keep, has the texture made, and starts a
 * routine that waits for the end of the frame, reads the pixels and calls HandOn. The routines
 * take the callback and texture from the member fields, so one capture must finish before the next
 * starts: a second in the same frame would replace what the first still needs.
 */
#include "services/share/ScreenTaker.h"

#include <fmt/format.h>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/routines/Waits.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Screen.h"
#include "services/share/ComponentText.h"
#include "services/share/FirstInstance.h"

namespace {

std::string Text(const engine::Vector3& point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

std::string Text(const engine::Vector2& point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

}  // namespace

ScreenTaker* ScreenTaker::Instance() {
    return FirstInstance<ScreenTaker>::Get();
}

void ScreenTaker::Awake() {
    FirstInstance<ScreenTaker>::Offer(this);
}

void ScreenTaker::Log(std::string_view suffix) const {
    ShareLog::Step(*this, kTypeName, suffix);
}

// Must run before the texture is made, because both ScreenCapture and MakeShot read the format
// from the field.
void ScreenTaker::Keep(ShotComplete callback, engine::TextureFormat textureFormat) {
    onShotComplete = std::move(callback);
    format = textureFormat;
}

void ScreenTaker::CaptureScreen(ShotComplete onShot, engine::TextureFormat textureFormat) {
    Log("-CaptureScreen");
    Keep(std::move(onShot), textureFormat);
    StartRoutine(ScreenCapture());
}

engine::Routine ScreenTaker::ScreenCapture() {
    Log("-ScreenCapture");
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    shot = std::make_shared<engine::Texture2D>(width, height, format, "Screenshot");
    co_await engine::WaitForEndOfFrame{};
    ReadShot({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
    HandOn();
}

void ScreenTaker::CaptureRect(const engine::RectTransform& screenArea, ShotComplete onShot,
                              engine::TextureFormat textureFormat, const engine::Camera* /*camera*/) {
    Log("-CaptureRect");
    Keep(std::move(onShot), textureFormat);
    Log("-RectCapture A");
    RectCapture(screenArea, engine::Camera::Main());
}

void ScreenTaker::CaptureRectPerspective(const engine::RectTransform& screenArea, ShotComplete onShot,
                                         engine::TextureFormat textureFormat, const engine::Camera* camera) {
    Log("-RectCapturePerspective");
    Keep(std::move(onShot), textureFormat);
    RectCapture(screenArea, camera);
}

// The corners are projected now, not at the end of the frame, so moving the area afterwards does
// not change the rectangle read. Corners 0 and 2 are opposite ones and give its lower left and
// upper right.
void ScreenTaker::RectCapture(const engine::RectTransform& screenArea, const engine::Camera* projection) {
    area = &screenArea;
    const auto corners = screenArea.GetWorldCorners();
    Log("-RectCapture B");
    engine::Debug::Log(Text(corners[0]));
    engine::Debug::Log(Text(corners[2]));
    screenMin = engine::RectTransformUtility::WorldToScreenPoint(projection, corners[0]);
    screenMax = engine::RectTransformUtility::WorldToScreenPoint(projection, corners[2]);
    engine::Debug::Log(Text(screenMin));
    engine::Debug::Log(Text(screenMax));
    Log("-RectCapture C");
    MakeShot();
    StartRoutine(ReadRectAtEndOfFrame());
}

// The first point must be the lower left: swapping the two would give MakeShot negative sizes.
void ScreenTaker::CaptureRect(engine::Vector2 min, engine::Vector2 max, ShotComplete onShot,
                              engine::TextureFormat textureFormat, const engine::Camera* /*camera*/) {
    Log("-RectCapture");
    engine::Debug::Log(Text(min));
    engine::Debug::Log(Text(max));
    Keep(std::move(onShot), textureFormat);
    screenMin = min;
    screenMax = max;
    MakeShot();
    StartRoutine(ReadRectAtEndOfFrame());
}

void ScreenTaker::MakeShot() {
    // Halves round to the even neighbour: 300.5 pixels make 300, 301.5 make 302.
    shot = std::make_shared<engine::Texture2D>(engine::Mathf::RoundToInt(screenMax.x - screenMin.x),
                                               engine::Mathf::RoundToInt(screenMax.y - screenMin.y), format,
                                               "Screenshot");
}

engine::Routine ScreenTaker::ReadRectAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    // The source keeps its fractions while the texture is rounded: from x 10.5 to 311 the source
    // is 300.5 wide and the texture 300.
    const engine::Rect source{screenMin.x, screenMin.y, screenMax.x - screenMin.x, screenMax.y - screenMin.y};
    ReadShot(source);
    Log("-RectCapture D");
    HandOn();
    Log("-RectCapture E");
}

void ScreenTaker::ReadShot(const engine::Rect& source) {
    shot->ReadPixels(source, 0, 0);
    shot->Apply();
}

void ScreenTaker::HandOn() const {
    // The taker keeps its own reference in shot until the next capture replaces it, so the texture
    // outlives the callback; with no callback set, the picture is simply left there.
    if (onShotComplete) {
        onShotComplete(shot);
    }
}
