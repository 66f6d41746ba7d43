/*
 * Queues the key, position and scroll events fed between frames and replays them in Latch, which
 * must run once per frame before the queries are read. Latch turns the queue into held keys,
 * one-frame edges, pointer movement and scroll; the queries only read that result. Events it
 * cannot show yet stay queued for the next Latch.
 */
#include "platform/engine/input/InputState.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/engine/log/Debug.h"

namespace engine {

InputState::InputState() {
    fed_.reserve(16);
}

// Bad codes are turned away here because Latch indexes its arrays with the queued key unchecked.
void InputState::FeedKey(KeyCode key, bool pressed) {
    if (!Valid(key)) {
        Debug::LogError(fmt::format("Input: key code {} is not a key; ignored", static_cast<int>(key)));
        return;
    }
    fed_.push_back({Fed::Kind::Key, key, pressed, {}});
}

void InputState::FeedPointerButton(int button, bool pressed) {
    if (button < 0 || button >= kPointerButtonCount) {
        Debug::LogError(fmt::format("Input: pointer button {} does not exist; ignored", button));
        return;
    }
    FeedKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button), pressed);
}

void InputState::FeedPointerPosition(const Vector2& position) {
    fed_.push_back({Fed::Kind::Position, KeyCode::None, false, position});
}

void InputState::FeedScroll(const Vector2& delta) {
    fed_.push_back({Fed::Kind::Scroll, KeyCode::None, false, delta});
}

void InputState::Latch() {
    down_.fill(false);
    up_.fill(false);
    anyDown_ = false;
    scroll_ = Vector2::zero;
    // Text does not go through the queue, so it appears now even if key events are held back
    // below.
    text_ = std::move(fedText_);
    fedText_.clear();
    // Saved before the replay, so the touch delta covers all the moves applied in this frame.
    previousPosition_ = position_;
    std::size_t used = 0;
    for (; used < fed_.size(); ++used) {
        const Fed& fed = fed_[used];
        if (fed.kind == Fed::Kind::Position) {
            position_ = fed.value;
            continue;
        }
        if (fed.kind == Fed::Kind::Scroll) {
            scroll_ += fed.value;
            continue;
        }
        const std::size_t key = Index(fed.key);
        // Stopping instead of skipping keeps the order of events. Down, up, down of one key takes
        // three frames, and a move fed after the waiting edge waits with it.
        if (down_[key] || up_[key]) {
            // This key's second edge (and everything fed after it) waits for the next frame.
            break;
        }
        // A press of a key already held, or a release of one that is not, is used up without
        // making an edge.
        if (fed.pressed && !held_[key]) {
            held_[key] = true;
            down_[key] = true;
            anyDown_ = true;
        } else if (!fed.pressed && held_[key]) {
            held_[key] = false;
            up_[key] = true;
        }
    }
    fed_.erase(fed_.begin(), fed_.begin() + static_cast<std::ptrdiff_t>(used));
}

bool InputState::Held(KeyCode key) const noexcept {
    return Valid(key) && held_[Index(key)];
}

bool InputState::WentDown(KeyCode key) const noexcept {
    return Valid(key) && down_[Index(key)];
}

bool InputState::WentUp(KeyCode key) const noexcept {
    return Valid(key) && up_[Index(key)];
}

bool InputState::AnyHeld() const noexcept {
    return std::find(held_.begin(), held_.end(), true) != held_.end();
}

bool InputState::AnyWentDown() const noexcept {
    return anyDown_;
}

int InputState::TouchCount() const noexcept {
    return Held(KeyCode::Mouse0) || WentUp(KeyCode::Mouse0) ? 1 : 0;
}

Touch InputState::PrimaryTouch() const noexcept {
    Touch touch;
    touch.position = position_;
    touch.deltaPosition = position_ - previousPosition_;
    // Edges are tested before movement, so a touch that starts and moves in one frame reports
    // Began, with its delta still set.
    if (WentDown(KeyCode::Mouse0)) {
        touch.phase = TouchPhase::Began;
    } else if (WentUp(KeyCode::Mouse0)) {
        touch.phase = TouchPhase::Ended;
    } else if (Held(KeyCode::Mouse0) && !position_.Equals(previousPosition_)) {
        touch.phase = TouchPhase::Moved;
    }
    return touch;
}

bool InputState::Valid(KeyCode key) noexcept {
    // None needs its own test, since its index 0 is within the arrays.
    return key != KeyCode::None && Index(key) < kKeyCodeCount;
}

}  // namespace engine
