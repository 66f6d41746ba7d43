#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/prefabs/scenes/TutorialOverlay.h"
#include "platform/desktop/FrontEnd.h"
#include "shell/tutorial/TutorialBlocker.h"
#include "tests/support/DrawnPixel.h"
#include "tests/support/EngineHarness.h"

namespace {

// The hand picture's outline, which its fingertip is drawn in.
constexpr engine::Color32 kOutline{40, 30, 30, 255};

// The tutorial's overlay drawn by the off-screen window at 540 by 960.
class TutorialOverlayDrawTest : public ::testing::Test {
protected:
    TutorialOverlayDrawTest() {
        desktop::FrontEndOptions options;
        options.headless = true;
        std::string error;
        frontEnd = desktop::FrontEnd::Open(harness.Engine(), options, error);
        EXPECT_NE(frontEnd, nullptr) << error;
        blocker = &content::BuildTutorialOverlay();
    }

    void Frame() {
        frontEnd->PumpEvents();
        harness.StepFrames(1);
    }

    EngineHarness harness;
    std::unique_ptr<desktop::FrontEnd> frontEnd;
    TutorialBlocker* blocker = nullptr;
};

TEST_F(TutorialOverlayDrawTest, TheHandsFingertipIsDrawnOnThePointItWasMovedTo) {
    Frame();
    const engine::Color32 nothing = DrawnPixel(300, 419);
    blocker->MoveHand(1, {300.0f, 420.0f, 0.0f}, 2.0f, TutorialBlocker::AnimType::up);
    Frame();

    // The topmost row of the finger is the pixel just under the point; nothing of the hand is above it.
    EXPECT_EQ(DrawnPixel(300, 419), kOutline);
    EXPECT_EQ(DrawnPixel(300, 421), nothing);
    EXPECT_EQ(DrawnPixel(300, 424), nothing);
}

}  // namespace
