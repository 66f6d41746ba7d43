#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/resources/Resources.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScratchFolder.h"

namespace engine::testing {

// What the state behaviours and event handlers of a test saw, in order.
class AnimationJournal final : public Behaviour {
public:
    std::vector<std::string> lines;
};

// Notes "enter:<state>" and "exit:<state>" in the journal on the animator's object.
class JournalLink final : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int /*layer*/) override {
        Note(animator, "enter:", state);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int /*layer*/) override {
        Note(animator, "exit:", state);
    }

private:
    static void Note(Animator& animator, std::string_view what, const AnimatorStateInfo& state);
};

// The name of the state a layer plays, among the test controllers' state names.
[[nodiscard]] std::string StateName(const Animator& animator, int layer = 0);

// An engine whose resources are a scratch folder holding the test clips and controllers:
// "Animators/Popup": hidden -(trigger open)-> open (0.5 s) -(exit time)-> shown -(trigger close)-> close
// (0.5 s) -(exit time)-> hidden, and spin (a looping 0.2 s clip); open and close carry a JournalLink.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest();

    // A "Popup" object with a journal and an animator playing "Animators/Popup".
    Animator& MakePopup();
    [[nodiscard]] std::vector<std::string> JournalOf(const Animator& animator) const;

    ScratchFolder folder;
    EngineHarness harness;
};

}  // namespace engine::testing
