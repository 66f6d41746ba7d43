#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// The input the driver feeds (keys, pointer buttons, pointer position, scrolling) and what a frame
// sees of it. What is fed between frames is latched at the start of the next frame and holds for
// that frame: a key's down and up edges are each true for exactly one frame. A press and release fed
// between the same two frames show in two frames (down, then up), so no tap is lost.
class InputState {
public:
    InputState();

    // The driver's side.
    void FeedKey(KeyCode key, bool pressed);
    void FeedPointerButton(int button, bool pressed);
    void FeedPointerPosition(const Vector2& position);
    void FeedScroll(const Vector2& delta);
    // Typed text (UTF-8), shown to the next frame as a whole.
    void FeedText(std::string_view text) { fedText_ += text; }
    void Latch();

    // The frame's side.
    [[nodiscard]] bool Held(KeyCode key) const noexcept;
    [[nodiscard]] bool WentDown(KeyCode key) const noexcept;
    [[nodiscard]] bool WentUp(KeyCode key) const noexcept;
    [[nodiscard]] bool AnyHeld() const noexcept;
    [[nodiscard]] bool AnyWentDown() const noexcept;
    [[nodiscard]] const Vector2& PointerPosition() const noexcept { return position_; }
    [[nodiscard]] const Vector2& ScrollDelta() const noexcept { return scroll_; }
    [[nodiscard]] const std::string& TypedText() const noexcept { return text_; }
    [[nodiscard]] int TouchCount() const noexcept;
    // The primary pointer as a touch; a stationary touch at the pointer when there is none.
    [[nodiscard]] Touch PrimaryTouch() const noexcept;

private:
    struct Fed {
        enum class Kind : std::uint8_t { Key, Position, Scroll } kind = Kind::Key;
        KeyCode key = KeyCode::None;
        bool pressed = false;
        Vector2 value;
    };

    [[nodiscard]] static bool Valid(KeyCode key) noexcept;
    [[nodiscard]] static std::size_t Index(KeyCode key) noexcept { return static_cast<std::size_t>(key); }

    std::vector<Fed> fed_;
    std::array<bool, kKeyCodeCount> held_{};
    std::array<bool, kKeyCodeCount> down_{};
    std::array<bool, kKeyCodeCount> up_{};
    Vector2 position_;
    Vector2 previousPosition_;
    Vector2 scroll_;
    std::string fedText_;
    std::string text_;
    bool anyDown_ = false;
};

}  // namespace engine
