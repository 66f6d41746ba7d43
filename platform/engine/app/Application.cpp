/*
 * Answers static calls from the running engine, which is looked up again on each call. The plain
 * queries go through State() and fall back to a default when it is null. Quit and the event
 * accessors use Engine::Current() instead, which throws std::logic_error when no engine runs. The
 * texts are references into the engine's own state, so a caller must not keep one past the
 * engine's end.
 */
#include "platform/engine/app/Application.h"

#include "platform/engine/app/Engine.h"
#include "platform/engine/app/RunService.h"
#include "platform/engine/device/SystemUrlHandler.h"

namespace engine {
namespace {

const ApplicationState* State() {
    const Engine* engine = Engine::TryCurrent();
    return engine ? &engine->GetApplication() : nullptr;
}

// The getters return references, so the fallback must outlive the call; a temporary would dangle.
const std::string& NoText() {
    static const std::string empty;
    return empty;
}

}  // namespace

bool Application::IsPaused() {
    const ApplicationState* state = State();
    return state && state->IsPaused();
}

bool Application::IsFocused() {
    const ApplicationState* state = State();
    // The test is turned round from IsPaused so that a missing engine reads as focused.
    return !state || state->IsFocused();
}

bool Application::IsPlaying() {
    return State() != nullptr;
}

const std::string& Application::PersistentDataPath() {
    const ApplicationState* state = State();
    return state ? state->Info().persistentDataPath : NoText();
}

const std::string& Application::ProductName() {
    const ApplicationState* state = State();
    return state ? state->Info().productName : NoText();
}

const std::string& Application::Version() {
    const ApplicationState* state = State();
    return state ? state->Info().version : NoText();
}

const std::string& Application::Identifier() {
    const ApplicationState* state = State();
    return state ? state->Info().identifier : NoText();
}

const std::string& Application::PlatformName() {
    const ApplicationState* state = State();
    return state ? state->Info().platformName : NoText();
}

void Application::OpenURL(std::string_view url) {
    // The lambda runs only when no handler is installed and no default exists yet; later calls in
    // the run reuse that default.
    if (UrlHandler* handler =
            RunService<UrlHandler>::Current([] { return std::make_shared<SystemUrlHandler>(); })) {
        handler->OpenURL(url);
    }
}

void Application::Quit() {
    // Goes through the engine rather than its ApplicationState, because the engine also saves the
    // preferences.
    Engine::Current().Quit();
}

bool Application::IsQuitting() {
    const ApplicationState* state = State();
    return state && state->IsQuitting();
}

Event<bool>& Application::PauseChanged() {
    return Engine::Current().GetApplication().pauseChanged;
}

Event<bool>& Application::FocusChanged() {
    return Engine::Current().GetApplication().focusChanged;
}

Event<>& Application::Quitting() {
    return Engine::Current().GetApplication().quitting;
}

}  // namespace engine
