/*
 * Points a tutorial hand at a place on the screen, one hand at a time. MoveHand hides the other
 * hands, lifts the blocker, places the chosen hand and starts its gesture; DisableAllHands hides
 * them all and puts the blocker back. The lists of hands, pointers and animators are parallel: one
 * id indexes all three.
 */
#include "shell/tutorial/TutorialBlocker.h"

#include <array>
#include <fmt/format.h>
#include <string_view>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/log/Debug.h"
#include "shell/tutorial/HandPictureAreaController.h"

namespace {

// The gesture triggers of the hands' animators, by AnimType.
constexpr std::array<std::string_view, 5> kGestureTriggers{"up", "left", "right", "down", "drag"};

// How long a hand points before its crosshair and background show.
constexpr float kPicturesDelay = 3.0f;

}  // namespace

void TutorialBlocker::MoveHand(int id, const engine::Vector3& position, float /*time*/, AnimType anim) {
    // Checked before anything changes, so a bad id leaves the hands and the blocker as they were.
    if (!HoldsHand(id)) {
        engine::Debug::LogError(fmt::format(
            "TutorialBlocker.MoveHand: there is no hand {} (the blocker has {} hands, {} pointers "
            "and {} animators)",
            id, hands.size(), pointers.size(), animator.size()));
        return;
    }
    const auto index = static_cast<std::size_t>(id);
    engine::Debug::Log("Move Hand");
    for (std::size_t other = 0; other < hands.size(); ++other) {
        if (other != index && hands[other]) {
            HideHand(*hands[other]);
        }
    }
    DisableBlocker();

    engine::GameObject& hand = *hands[index];
    // Activated before the routine starts, because that routine runs on the hand's own component.
    hand.SetActive(true);
    if (HandPictureAreaController* pictures = PicturesOf(hand)) {
        pictures->StartRoutine(pictures->WaitBeforeTurningALpha(kPicturesDelay));
    }
    engine::Transform& pointer = pointers[index]->GetTransform();
    // Reset before the offset is measured, so an earlier displacement of the pointer does not
    // enter it.
    pointer.SetLocalPosition(engine::Vector3::zero);
    engine::Transform& handTransform = hand.GetTransform();
    // Places the hand so that its pointer, not its origin, lands on the target. With the hand at
    // (10, 0, 0), the pointer at (12, 3, 0) and a target of (100, 50, 0), the hand goes to (98,
    // 47, 0).
    handTransform.SetPosition(position - (pointer.Position() - handTransform.Position()));
    isInteractable = true;

    const auto gesture = static_cast<std::size_t>(anim);
    // A gesture outside the table, or a hand without an animator, still shows the hand but sets no
    // trigger.
    if (gesture < kGestureTriggers.size() && animator[index]) {
        animator[index]->SetTrigger(kGestureTriggers[gesture]);
    }
}

void TutorialBlocker::DisableAllHands() {
    engine::Debug::Log("DisableAllHands");
    for (const auto& hand : hands) {
        if (hand) {
            HideHand(*hand);
        }
    }
    EnableBlocker();
    isInteractable = false;
}

void TutorialBlocker::EnableBlocker() {
    engine::Debug::Log("EnableBlocker");
    if (blocker) {
        blocker->SetActive(true);
    }
}

void TutorialBlocker::DisableBlocker() {
    engine::Debug::Log("DisableBlocker");
    if (blocker) {
        blocker->SetActive(false);
    }
}

HandPictureAreaController* TutorialBlocker::PicturesOf(const engine::GameObject& hand) const {
    return hand.GetComponent<HandPictureAreaController>();
}

bool TutorialBlocker::HoldsHand(int id) const {
    if (id < 0) {
        return false;
    }
    const auto index = static_cast<std::size_t>(id);
    // Id 2 needs three entries in each list, with the hand and pointer set. The animator may be
    // empty, as MoveHand tests it separately.
    return index < hands.size() && index < pointers.size() && index < animator.size() && hands[index] &&
           pointers[index];
}

void TutorialBlocker::HideHand(engine::GameObject& hand) const {
    // Deactivating the hand ends a pending wait, which could otherwise turn the pictures visible
    // again. Their alpha is cleared so that the next showing starts without them.
    hand.SetActive(false);
    if (HandPictureAreaController* pictures = PicturesOf(hand)) {
        pictures->SetImgsAlpha(0.0f);
    }
}
