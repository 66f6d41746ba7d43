/*
 * Checks how long debug lines stay visible, what a recorder keeps of them and what happens at the
 * limit on their number. A test gives the LineDrawer a callback, a stepped frame runs it in
 * Update, and the render hook then adds the number of visible lines to shown_, one entry for each
 * frame. The limit test draws with no frame running and reads the lines directly.
 */
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/debug/DebugLineRecorder.h"
#include "platform/engine/debug/DebugLines.h"
#include "platform/engine/debug/Gizmos.h"
#include "platform/engine/time/Time.h"
#include "tests/support/EngineHarness.h"

namespace engine {
namespace {

// Draws once, in the next frame's Update, as game code does.
class LineDrawer final : public Behaviour {
public:
    std::function<void()> draw;

protected:
    void Update() override {
        if (draw) {
            // The member is emptied before the call, so the callback runs once and could set a new
            // one for the next frame without losing it.
            std::exchange(draw, nullptr)();
        }
    }
};

class DebugLinesTest : public ::testing::Test {
protected:
    DebugLinesTest() {
        // Stands in for the front end, which shows the overlay after the frame's updates.
        harness_.Engine().AddRenderHook([this] { shown_.push_back(DebugLines::Visible().size()); });
    }
    // Must stay above drawer_, whose initializer creates a game object and so needs the running
    // engine.
    EngineHarness harness_;
    LineDrawer& drawer_ = GameObject::Create("Drawer").AddComponent<LineDrawer>();
    std::vector<std::size_t> shown_;
};

TEST_F(DebugLinesTest, LinesStayForTheirDurationInRealFrameTime) {
    Time::SetTimeScale(0.0f);
    drawer_.draw = [] {
        DebugLines::DrawLine(Vector3::zero, Vector3::one);
        DebugLines::DrawLine(Vector3::zero, Vector3::up, Color::red, 0.5f);
    };
    harness_.StepFrames(4, 0.25);
    EXPECT_EQ(shown_, (std::vector<std::size_t>{2, 1, 0, 0}))
        << "a duration of 0 lasts its own frame; 0.5 s lasts two frames of 0.25 s, time scale or not";
}

TEST_F(DebugLinesTest, RecorderSeesEveryLineWithItsKind) {
    // Created before the drawing so that it hears of both lines, and it still holds them after
    // they stop being visible.
    DebugLineRecorder recorder;
    drawer_.draw = [] {
        // A ray takes a direction, not an end point: from (1, 1, 1) along (1, 0, 0) the line ends
        // at (2, 1, 1).
        DebugLines::DrawRay(Vector3::one, Vector3::right, Color::blue, -3.0f, false);
        Gizmos::SetColor(Color::green);
        Gizmos::DrawLine(Vector3::zero, Vector3::forward);
        // The colour is kept between calls, so it is put back for whatever draws next.
        Gizmos::SetColor(Color::white);
    };
    harness_.StepFrames(2);
    const auto lines = recorder.Lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].end, (Vector3{2.0f, 1.0f, 1.0f}));
    EXPECT_EQ(lines[0].color, Color::blue);
    EXPECT_FLOAT_EQ(lines[0].duration, 0.0f) << "a negative duration counts as 0";
    EXPECT_FALSE(lines[0].depthTest);
    EXPECT_EQ(lines[0].kind, DebugLineKind::Debug);
    EXPECT_EQ(lines[1].color, Color::green);
    EXPECT_EQ(lines[1].kind, DebugLineKind::SceneAid);
    EXPECT_EQ(shown_, (std::vector<std::size_t>{2, 0}));
}

TEST(DebugLinesLimitTest, WhileNoFrameRunsTheOldestLinesGiveWayPastTheLimit) {
    EngineHarness harness;
    // Ends at the limit plus 9. The lines with x from 0 to 9 give way, which leaves x = 10 as the
    // oldest.
    for (std::size_t i = 0; i < DebugLines::kMaximumLines + 10; ++i) {
        DebugLines::DrawLine(Vector3::zero, Vector3{static_cast<float>(i), 0.0f, 0.0f});
    }
    const auto visible = DebugLines::Visible();
    ASSERT_EQ(visible.size(), DebugLines::kMaximumLines);
    EXPECT_FLOAT_EQ(visible.front().end.x, 10.0f);
    DebugLines::Clear();
    EXPECT_TRUE(DebugLines::Visible().empty());
}

}  // namespace
}  // namespace engine
