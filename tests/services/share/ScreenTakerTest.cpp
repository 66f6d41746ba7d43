/*
 * Checks that screen captures deliver the right pixels in textures of the right size. The fixture
 * installs a painted frame as the last one drawn, and a capture call takes a callback from Keep
 * that appends the finished texture to shots. A capture completes at the end of the frame, so a
 * test must step one frame between the call and reading shots. Pixels are then compared with the
 * colour painted at the matching screen position.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"
#include "services/share/ScreenTaker.h"
#include "tests/services/share/PaintedFrame.h"
#include "tests/support/EngineHarness.h"

namespace {

using share_test::PaintedColour;
using share_test::PaintedFrame;

class ScreenTakerTest : public ::testing::Test {
protected:
    ScreenTakerTest() {
        engine::Screen::SetResolution(1080, 1920);
        // The painted frame has the same size as the screen set above, so screen coordinates and
        // frame pixels match one to one.
        engine::FrameReader::Install(frame);
        taker = &engine::GameObject::Create("Taker").AddComponent<ScreenTaker>();
    }

    ScreenTaker::ShotComplete Keep() {
        return ScreenTaker::ShotComplete::Bind(taker, [this](std::shared_ptr<engine::Texture2D> texture) {
            shots.push_back(std::move(texture));
        });
    }
    // The shot's first columns x rows pixels are the screen's from (left, bottom) on; the rest is black.
    static void ExpectScreenFrom(const engine::Texture2D& shot, int left, int bottom, int columns, int rows) {
        // The colours differ for every pixel of this screen, so a shift by one pixel shows: (1, 1)
        // is painted 1, 1, 0 and (252, 242) is 1, 1, 17. The assertion leaves the function at the
        // first wrong pixel instead of reporting each one.
        for (int y = 0; y < shot.Height(); ++y) {
            for (int x = 0; x < shot.Width(); ++x) {
                const bool read = x < columns && y < rows;
                const engine::Color32 expected =
                    read ? PaintedColour(left + x, bottom + y) : engine::Color32{0, 0, 0, 255};
                ASSERT_EQ(shot.GetPixel32(x, y), expected) << "at " << x << ", " << y;
            }
        }
    }

    EngineHarness harness;
    std::shared_ptr<PaintedFrame> frame = std::make_shared<PaintedFrame>(1080, 1920);
    ScreenTaker* taker = nullptr;
    std::vector<std::shared_ptr<engine::Texture2D>> shots;
};

TEST_F(ScreenTakerTest, TheWholeScreenIsReadAtTheEndOfTheFrame) {
    engine::LogCapture log;
    taker->CaptureScreen(Keep(), engine::TextureFormat::RGB24);
    ASSERT_TRUE(shots.empty()) << "the frame is not drawn yet";
    ASSERT_NE(taker->shot, nullptr) << "the texture is made before the frame ends";

    harness.StepFrames(1);

    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->Width(), 1080);
    EXPECT_EQ(shots[0]->Height(), 1920);
    EXPECT_EQ(shots[0]->Format(), engine::TextureFormat::RGB24);
    // Equal byte for byte, alpha included: RGB24 stores no alpha and reads back as opaque, and the
    // frame is painted opaque.
    EXPECT_EQ(shots[0]->TopDownRgba(), frame->Frame().rgba);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Taker (ScreenTaker)-CaptureScreen"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Taker (ScreenTaker)-ScreenCapture"));
}

TEST_F(ScreenTakerTest, ARectangleIsReadInsideTheScreenAndTheTexture) {
    // left and bottom name the screen pixel expected at the texture's (0, 0); columns and rows say
    // how many pixels could be read, which is less than width and height when the area leaves the
    // screen.
    struct Case {
        engine::Vector2 min;
        engine::Vector2 max;
        int width;
        int height;
        int left;
        int bottom;
        int columns;
        int rows;
    };
    // For the corner areas only the overlap is read: from -50 to 100 makes a width of 150, of
    // which 100 columns are on screen; from 1000 to 1200 makes 200, of which 1080 - 1000 = 80 are.
    const Case cases[] = {
        {{100, 200}, {400, 600}, 300, 400, 100, 200, 300, 400},
        // Halves round to the even neighbour: 300.5 makes 300, 301.5 makes 302.
        {{100, 200}, {400.5f, 501.5f}, 300, 302, 100, 200, 300, 302},
        // Partly off the screen: the on-screen part lands at the texture's origin.
        {{-50, -20}, {100, 100}, 150, 120, 0, 0, 100, 100},
        {{1000, 1800}, {1200, 2000}, 200, 200, 1000, 1800, 80, 120},
        // Wholly off the screen: the empty texture of the area's size.
        {{2000, 100}, {2100, 150}, 100, 50, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so shots[0] is this case's texture and a missing callback cannot
        // go unnoticed.
        shots.clear();
        taker->CaptureRect(c.min, c.max, Keep(), engine::TextureFormat::RGB24, nullptr);
        harness.StepFrames(1);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0]->Width(), c.width);
        EXPECT_EQ(shots[0]->Height(), c.height);
        ExpectScreenFrom(*shots[0], c.left, c.bottom, c.columns, c.rows);
    }
}

TEST_F(ScreenTakerTest, AUiAreaIsShotBetweenItsScreenCorners) {
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& areaObject = engine::GameObject::Create("Area", &canvas.GetTransform());
    auto& area = areaObject.AddComponent<engine::RectTransform>();
    // With anchors and pivot at the lower left, the position is the area's lower left corner and
    // the size delta its full size: the corners are (100, 200) and (400, 600).
    area.SetAnchorMin({0.0f, 0.0f});
    area.SetAnchorMax({0.0f, 0.0f});
    area.SetPivot({0.0f, 0.0f});
    area.SetSizeDelta({300.0f, 400.0f});
    area.SetAnchoredPosition({100.0f, 200.0f});
    engine::LogCapture log;

    // No main camera: the overlay canvas's corners are screen points.
    taker->CaptureRect(area, Keep(), engine::TextureFormat::RGB24, nullptr);
    taker->CaptureRectPerspective(area, Keep(), engine::TextureFormat::RGB24, nullptr);
    // One frame completes both captures, since each was requested before that frame ended.
    harness.StepFrames(1);

    ASSERT_EQ(shots.size(), 2u);
    for (const auto& shot : shots) {
        EXPECT_EQ(shot->Width(), 300);
        EXPECT_EQ(shot->Height(), 400);
        ExpectScreenFrom(*shot, 100, 200, 300, 400);
    }
    for (const char* step : {"-CaptureRect", "-RectCapture A", "-RectCapture B", "-RectCapture C",
                             "-RectCapture D", "-RectCapture E", "-RectCapturePerspective"}) {
        EXPECT_TRUE(log.Contains(engine::LogType::Log, std::string("Taker (ScreenTaker)") + step)) << step;
    }
}

// The fixture's taker exists already, so the second one must leave the instance as it is.
TEST_F(ScreenTakerTest, TheFirstTakerMadeIsTheInstance) {
    engine::GameObject::Create("Second").AddComponent<ScreenTaker>();
    EXPECT_EQ(ScreenTaker::Instance(), taker);
}

}  // namespace
