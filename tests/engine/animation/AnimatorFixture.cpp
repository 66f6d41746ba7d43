/*
 * Supplies the clips, the controller and the journal shared by the animator tests. The files are
 * written to the scratch folder while the harness is being constructed, so the engine starts with
 * its content in place. After that, MakePopup builds an object whose JournalLink behaviours append
 * to the journal beside the animator, and tests read the lines back through JournalOf.
 */
#include "tests/engine/animation/AnimatorFixture.h"

namespace engine::testing {
namespace {

// The scale rises from 0 to 1 in 0.5 s, so both tangents are 1 / 0.5 = 2 and the curve is a
// straight line. The event sits exactly on the clip's end.
constexpr std::string_view kOpenClip = R"({"length": 0.5,
  "curves": [{"path": "", "component": "Transform", "property": "localScale.x",
              "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 0.5, "value": 1, "inTangent": 2}]}}],
  "events": [{"time": 0.5, "functionName": "OpenEnded"}]})";

// The event sits at time 0 and carries one parameter of each kind.
constexpr std::string_view kCloseClip = R"({"length": 0.5,
  "curves": [{"path": "", "component": "Transform", "property": "localScale.x",
              "curve": {"keys": [{"time": 0, "value": 1, "outTangent": -2}, {"time": 0.5, "value": 0, "inTangent": -2}]}}],
  "events": [{"time": 0, "functionName": "CloseStarted", "stringParameter": "bye", "floatParameter": 0.5,
              "intParameter": 7}]})";

constexpr std::string_view kSpinClip = R"({"length": 0.2, "loop": true,
  "events": [{"time": 0.1, "functionName": "Tick"}]})";

// No transition leads into or out of "spin", so a test has to play it directly.
constexpr std::string_view kPopupController = R"({
  "parameters": [{"name": "open", "type": "Trigger"}, {"name": "close", "type": "Trigger"},
                 {"name": "ready", "type": "Bool"}, {"name": "speed", "type": "Float", "defaultValue": 2},
                 {"name": "taps", "type": "Int", "defaultValue": 3}],
  "layers": [{"name": "Base Layer", "defaultState": "hidden",
    "states": [
      {"name": "hidden", "transitions": [{"to": "open", "conditions": [{"parameter": "open", "mode": "If"}]}]},
      {"name": "open", "clip": "Animations/Open", "behaviours": ["JournalLink"],
       "transitions": [{"to": "shown", "hasExitTime": true, "exitTime": 1}]},
      {"name": "shown", "transitions": [{"to": "close", "conditions": [{"parameter": "close", "mode": "If"}]}]},
      {"name": "close", "clip": "Animations/Close", "behaviours": ["JournalLink"],
       "transitions": [{"to": "hidden", "hasExitTime": true, "exitTime": 1}]},
      {"name": "spin", "clip": "Animations/Spin"}]}]})";

// The state is identified by trying each known name, so a state added to a test controller must be
// listed here too or it reads as "?".
std::string NameOf(const AnimatorStateInfo& state) {
    for (const char* name : {"hidden", "open", "shown", "close", "spin", "base", "overlay"}) {
        if (state.IsName(name)) {
            return name;
        }
    }
    return "?";
}

EngineHarness::Options OptionsFor(const ScratchFolder& folder) {
    folder.Write("Animations/Open.json", kOpenClip);
    folder.Write("Animations/Close.json", kCloseClip);
    folder.Write("Animations/Spin.json", kSpinClip);
    folder.Write("Animators/Popup.json", kPopupController);
    EngineHarness::Options options;
    options.engine.contentRoot = folder.Path();
    return options;
}

}  // namespace

void JournalLink::Note(Animator& animator, std::string_view what, const AnimatorStateInfo& state) {
    // An animator whose object has no journal is skipped quietly.
    if (auto* journal = animator.GetComponent<AnimationJournal>()) {
        journal->lines.push_back(std::string(what) + NameOf(state));
    }
}

std::string StateName(const Animator& animator, int layer) {
    return NameOf(animator.GetCurrentAnimatorStateInfo(layer));
}

AnimatorTest::AnimatorTest() : harness(OptionsFor(folder)) {
    // The popup controller refers to this behaviour by name, so it is registered before a test can
    // load that controller.
    StateMachineBehaviours::Register<JournalLink>("JournalLink");
}

Animator& AnimatorTest::MakePopup() {
    auto& popup = GameObject::Create("Popup");
    // Added ahead of the animator, so the journal is there for the first state change.
    popup.AddComponent<AnimationJournal>();
    return popup.AddComponent<Animator>("Animators/Popup");
}

std::vector<std::string> AnimatorTest::JournalOf(const Animator& animator) const {
    // Returns a copy, which later steps do not change. The animator's object must have a journal,
    // as those from MakePopup do.
    return animator.GetComponent<AnimationJournal>()->lines;
}

}  // namespace engine::testing
