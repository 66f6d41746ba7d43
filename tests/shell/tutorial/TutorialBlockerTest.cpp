/*
 * Drives a hand-built blocker with two hands and checks what a player would see: which hand is
 * active, where its pointer lands, which gesture flag is set and how opaque its pictures are. The
 * fixture assembles the object tree and fills the blocker's public lists; the tests then move or
 * hide hands and step the harness clock where the outcome depends on time. Alphas and GesturesSet
 * turn one hand's state into a vector that a single comparison can check.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "shell/tutorial/HandPictureAreaController.h"
#include "shell/tutorial/TutorialBlocker.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Anim = TutorialBlocker::AnimType;

// These are the animator flags that GesturesSet asks for. A flag with any other name would go
// unseen by the tests.
constexpr const char* kGestures[] = {"up", "left", "right", "down", "drag"};

// A blocker on an overlay canvas with two hands. Each hand's picture sits off the hand's origin, and its
// pointer off the picture's, so only the pointer can land on the point asked for.
class TutorialBlockerTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the harness is already there when the objects
    // are created.
    TutorialBlockerTest() {
        GameObject& canvas = GameObject::Create("TutorialCanvas");
        canvas.AddComponent<engine::Canvas>();
        blocker = &canvas.AddComponent<TutorialBlocker>();
        GameObject& cover = canvas.CreateChild("Blocker");
        cover.AddComponent<engine::RectTransform>();
        cover.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
        blocker->blocker = &cover;
        for (int i = 0; i < 2; ++i) {
            // Hand 0 gets the offset (37, -53) and hand 1 gets (47, -53), so a position worked out
            // from the wrong hand's offset would miss its target.
            AddHand(canvas, {37.0f + static_cast<float>(i) * 10.0f, -53.0f});
        }
    }

    // One call appends to animator, hands and pointers together, so the same index names the same
    // hand in all three lists.
    void AddHand(GameObject& canvas, engine::Vector2 pictureOffset) {
        GameObject& hand = canvas.CreateChild("Hand");
        // A hand starts hidden, so a test that finds it active knows that MoveHand showed it.
        hand.SetActive(false);
        hand.AddComponent<engine::RectTransform>();
        auto& pictures = hand.AddComponent<HandPictureAreaController>();
        for (const char* name : {"Background", "Crosshair"}) {
            GameObject& picture = hand.CreateChild(name);
            picture.AddComponent<engine::RectTransform>();
            auto& image = picture.AddComponent<engine::Image>();
            // Alpha starts at 0 beside a distinct colour, so a change of opacity can be told from
            // a change of colour.
            image.SetColor({1.0f, 0.2f, 0.2f, 0.0f});
            pictures.crosshairAndBackgroundImgs.emplace_back(&image);
        }
        GameObject& picture = hand.CreateChild("Picture");
        picture.AddComponent<engine::RectTransform>().SetAnchoredPosition(pictureOffset);
        GameObject& pointer = picture.CreateChild("Pointer");
        pointer.AddComponent<engine::RectTransform>().SetAnchoredPosition({6.0f, 9.0f});
        blocker->animator.emplace_back(&hand.AddComponent<engine::Animator>("Animators/TutorialHand"));
        blocker->hands.emplace_back(&hand);
        blocker->pointers.emplace_back(&pointer);
    }

    // Gives one alpha for each listed image, in list order: Background, then Crosshair.
    [[nodiscard]] std::vector<float> Alphas(int hand) const {
        std::vector<float> alphas;
        for (const auto& image : blocker->hands[static_cast<std::size_t>(hand)]
                                     ->GetComponent<HandPictureAreaController>()
                                     ->CrosshairAndBackgroundImgs()) {
            alphas.push_back(image->GetColor().a);
        }
        return alphas;
    }
    // The result follows the order of kGestures, not the order in which the flags were set.
    [[nodiscard]] std::vector<std::string> GesturesSet(int hand) const {
        std::vector<std::string> set;
        for (const char* gesture : kGestures) {
            if (blocker->animator[static_cast<std::size_t>(hand)]->GetBool(gesture)) {
                set.emplace_back(gesture);
            }
        }
        return set;
    }
    [[nodiscard]] GameObject& Hand(int hand) const {
        return *blocker->Hands()[static_cast<std::size_t>(hand)];
    }

    EngineHarness harness;
    TutorialBlocker* blocker = nullptr;
};

TEST_F(TutorialBlockerTest, MovingASecondHandShowsItAloneWithItsFingertipOnThePoint) {
    // Hand 0 is put on screen first, so that the next call has a hand to hide.
    blocker->MoveHand(0, {100.0f, 700.0f, 0.0f}, 2.0f, Anim::up);
    blocker->MoveHand(1, {500.0f, 300.0f, 0.0f}, 2.0f, Anim::left);

    EXPECT_FALSE(Hand(0).ActiveSelf());
    EXPECT_EQ(Alphas(0), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_TRUE(Hand(1).ActiveSelf());
    EXPECT_FALSE(blocker->Blocker()->ActiveSelf());
    EXPECT_TRUE(blocker->IsInteractable());
    const engine::Transform& pointer = blocker->Pointers()[1]->GetTransform();
    // A local position of zero means that the pointer's own (6, 9) offset is gone, so its world
    // position of (500, 300) has to come from moving its ancestors.
    EXPECT_EQ(pointer.LocalPosition(), Vector3::zero);
    EXPECT_NEAR(pointer.Position().x, 500.0f, 1e-3f);
    EXPECT_NEAR(pointer.Position().y, 300.0f, 1e-3f);
    EXPECT_NEAR(pointer.Position().z, 0.0f, 1e-3f);
    EXPECT_EQ(GesturesSet(1), (std::vector<std::string>{"left"}));

    // The flag is checked straight after the call, the animator's state only once a frame has run.
    harness.StepFrames(1);
    EXPECT_TRUE(blocker->animator[1]->GetCurrentAnimatorStateInfo(0).IsName("left"));
}

TEST_F(TutorialBlockerTest, OnlyThePointingHandsPicturesShowAtHalfOpacityFromThreeSeconds) {
    blocker->MoveHand(0, {100.0f, 700.0f, 0.0f}, 2.0f, Anim::up);
    blocker->MoveHand(1, {500.0f, 300.0f, 0.0f}, 2.0f, Anim::left);
    // The samples fall at 2.9 and 3.1 seconds, either side of the mark, so the length of a frame
    // does not decide the result.
    harness.StepSeconds(2.9);
    EXPECT_EQ(Alphas(1), (std::vector<float>{0.0f, 0.0f}));
    harness.StepSeconds(0.2);
    EXPECT_EQ(Alphas(1), (std::vector<float>{0.5f, 0.5f}));
    // Hand 0 was called on first, so its own three seconds are over too. Its pictures stay clear
    // because hand 1 took its place.
    EXPECT_EQ(Alphas(0), (std::vector<float>{0.0f, 0.0f}));
}

TEST_F(TutorialBlockerTest, HandsHiddenBeforeTheirThreeSecondsNeverGetTheirPicturesBack) {
    blocker->MoveHand(1, {500.0f, 300.0f, 0.0f}, 2.0f, Anim::drag);
    harness.StepSeconds(1.0);
    blocker->DisableAllHands();
    // This ends five seconds after MoveHand, so a reveal left over from that call would have shown
    // by now.
    harness.StepSeconds(4.0);

    EXPECT_EQ(Alphas(1), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_FALSE(Hand(1).ActiveSelf());
    EXPECT_TRUE(blocker->Blocker()->ActiveSelf());
    EXPECT_FALSE(blocker->IsInteractable());
}

TEST_F(TutorialBlockerTest, AGestureOutsideTheFiveMovesAndShowsTheHandWithoutOne) {
    // The cast gives a value that matches no gesture. Placing and showing the hand must not depend
    // on finding a match.
    blocker->MoveHand(0, {200.0f, 200.0f, 0.0f}, 2.0f, static_cast<Anim>(7));
    EXPECT_TRUE(Hand(0).ActiveSelf());
    EXPECT_NEAR(blocker->Pointers()[0]->GetTransform().Position().x, 200.0f, 1e-3f);
    EXPECT_TRUE(GesturesSet(0).empty());
}

TEST_F(TutorialBlockerTest, EachCallLogsItsStepsInOrder) {
    // Capture starts after the fixture is built, so only the lines of the three calls below are
    // compared.
    engine::LogCapture log;
    blocker->MoveHand(0, {200.0f, 200.0f, 0.0f}, 2.0f, Anim::up);
    blocker->DisableAllHands();
    blocker->DisableBlocker();
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries()) {
        lines.push_back(entry.message);
    }
    // Three calls give five lines, because MoveHand also lowers the blocker and DisableAllHands
    // raises it again, and each of those steps logs itself.
    EXPECT_EQ(lines, (std::vector<std::string>{"Move Hand", "DisableBlocker", "DisableAllHands",
                                               "EnableBlocker", "DisableBlocker"}));
}

TEST_F(TutorialBlockerTest, AHandTheListsDoNotHoldIsReportedAndChangesNothing) {
    // With two hands the valid ids are 0 and 1, so these are the nearest values outside at either
    // end.
    for (const int id : {-1, 2}) {
        engine::LogCapture log;
        blocker->MoveHand(id, {200.0f, 200.0f, 0.0f}, 2.0f, Anim::up);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1) << id;
        // No ordinary line at all means that the id is turned down before the "Move Hand" line is
        // written.
        EXPECT_EQ(log.Count(engine::LogType::Log), 0) << id;
    }
    EXPECT_TRUE(blocker->Blocker()->ActiveSelf());
    EXPECT_FALSE(blocker->IsInteractable());
    EXPECT_FALSE(Hand(0).ActiveSelf());
    EXPECT_FALSE(Hand(1).ActiveSelf());
}

TEST_F(TutorialBlockerTest, SetImgsAlphaKeepsThePicturesColours) {
    auto& pictures = *Hand(0).GetComponent<HandPictureAreaController>();
    pictures.SetImgsAlpha(0.75f);
    const engine::Color colour = pictures.CrosshairAndBackgroundImgs()[0]->GetColor();
    // Red, green and blue are the values AddHand gave the image; only alpha has moved, from 0 to
    // 0.75.
    EXPECT_EQ(colour, engine::Color(1.0f, 0.2f, 0.2f, 0.75f));
}

}  // namespace
