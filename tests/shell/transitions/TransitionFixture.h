#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Material.h"
#include "shell/transitions/TransitionController.h"
#include "tests/support/EngineHarness.h"

namespace transitions_test {

namespace managers = Quillmoss::CentrilizedManager;

// An event system and a transition controller on the game's own transition material, whose events and
// callbacks write to `log`.
class TransitionTest : public ::testing::Test {
protected:
    TransitionTest();

    // The controller, made in one creation step with the fields `configure` sets.
    managers::TransitionController& MakeController(
        const std::function<void(managers::TransitionController&)>& configure = {});
    managers::TransitionController::FadeFinished Note(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }
    [[nodiscard]] bool InputOn() const { return input->ActiveSelf(); }
    [[nodiscard]] float Threshold() const { return controller->FadeMaterial()->GetFloat("_Threshold"); }
    // Frames until the transition in progress has called back and given the input back.
    void FinishTransition(double seconds) { harness.StepSeconds(seconds + 0.1); }

    EngineHarness harness;
    engine::GameObject* input = nullptr;
    managers::TransitionController* controller = nullptr;
    std::vector<std::string> log;
};

}  // namespace transitions_test
