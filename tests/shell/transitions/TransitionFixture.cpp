/*
 * Builds the scene that the transition tests share: an event system whose object stands for the
 * input, and on request a controller whose end events append their names to the shared log.
 * MakeController has to run before Threshold, which reads through the controller pointer.
 */
#include "tests/shell/transitions/TransitionFixture.h"

#include "platform/engine/core/ConstructionScope.h"
#include "platform/engine/ui/events/EventSystem.h"
#include "platform/media/SdlFontLoader.h"

namespace transitions_test {

TransitionTest::TransitionTest() {
    // The material's transition texture is a PNG.
    media::InstallMedia();
    input = &engine::GameObject::Create("EventSystem");
    input->AddComponent<engine::EventSystem>();
}

managers::TransitionController& TransitionTest::MakeController(
    const std::function<void(managers::TransitionController&)>& configure) {
    {
        engine::ConstructionScope scope;
        controller =
            &engine::GameObject::Create("Transitions").AddComponent<managers::TransitionController>();
        // The default argument is an empty function, and calling one would throw.
        if (configure) {
            configure(*controller);
        }
    }
    controller->EndFadeIn += [this] { log.emplace_back("EndFadeIn"); };
    controller->EndFadeOut += [this] { log.emplace_back("EndFadeOut"); };
    return *controller;
}

}  // namespace transitions_test
