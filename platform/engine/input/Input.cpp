/*
 * Answers game code's questions about the current frame by passing them to the InputState of the
 * running engine. The engine is looked up anew on every call and nothing is stored here, so
 * without one the answers are neutral: false, zero or empty text. Mouse buttons are first turned
 * into key codes and then take the same path as keys.
 */
#include "platform/engine/input/Input.h"

#include <fmt/format.h>

#include "platform/engine/app/Engine.h"
#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

const InputState* State() {
    const Engine* engine = Engine::TryCurrent();
    return engine ? &engine->GetInput() : nullptr;
}

// An out-of-range button becomes None, which InputState does not accept as a key, so the button
// queries answer false without logging.
KeyCode ButtonKey(int button) {
    if (button < 0 || button >= kPointerButtonCount) {
        return KeyCode::None;
    }
    // Relies on the mouse codes being consecutive: button 2 gives 323 + 2 = 325, which is Mouse2.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    const InputState* state = State();
    return state && state->Held(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputState* state = State();
    return state && state->WentDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputState* state = State();
    return state && state->WentUp(key);
}

bool Input::AnyKey() {
    const InputState* state = State();
    return state && state->AnyHeld();
}

bool Input::AnyKeyDown() {
    const InputState* state = State();
    return state && state->AnyWentDown();
}

bool Input::GetMouseButton(int button) {
    return GetKey(ButtonKey(button));
}

bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(ButtonKey(button));
}

bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(ButtonKey(button));
}

Vector3 Input::MousePosition() {
    const InputState* state = State();
    return state ? Vector3(state->PointerPosition()) : Vector3::zero;
}

Vector2 Input::MouseScrollDelta() {
    const InputState* state = State();
    return state ? state->ScrollDelta() : Vector2::zero;
}

std::string Input::InputString() {
    const InputState* state = State();
    return state ? state->TypedText() : std::string{};
}

int Input::TouchCount() {
    const InputState* state = State();
    return state ? state->TouchCount() : 0;
}

Touch Input::GetTouch(int index) {
    const InputState* state = State();
    // The count is 0 or 1, so index 0 is the only one that can pass.
    if (state == nullptr || index < 0 || index >= state->TouchCount()) {
        Debug::LogError(fmt::format("Input: there is no touch {}", index));
        return {};
    }
    return state->PrimaryTouch();
}

}  // namespace engine
