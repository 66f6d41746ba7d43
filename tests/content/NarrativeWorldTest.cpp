// The main scene's narrative world: its camera is the locator's, starts on the world's preset and pans
// when the player drags anywhere the main canvas leaves free.

#include <gtest/gtest.h>

#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/scene/SceneManager.h"
#include "shell/cameras/CameraDrag.h"
#include "shell/locator/Zeni.h"
#include "tests/support/EngineHarness.h"

namespace {

TEST(NarrativeWorldTest, TheLocatorsCameraPansWithADragOverTheMainScreen) {
    EngineHarness harness;
    content::RegisterScenes(harness.Engine().GetSceneRegistry());
    engine::SceneManager::LoadScene(content::kMainScene);
    // Input comes back once the screen's opening uncover has ended.
    harness.StepSeconds(0.7);

    Quillmoss::Cameras::Drag::CameraDrag* camera = Zeni::CameraDrag();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Settings().draggableAxis, CameraSettings::DragAxis::Horizontal);
    EXPECT_FLOAT_EQ(camera->Position().x, 0.0f);

    // Below the title, from right to left: the camera moves right.
    harness.PointerDown({700.0f, 400.0f});
    harness.StepFrames(1);
    for (int step = 1; step <= 10; ++step) {
        harness.PointerMove({700.0f - 20.0f * static_cast<float>(step), 400.0f});
        harness.StepFrames(1);
    }
    harness.PointerUp({500.0f, 400.0f});
    harness.StepFrames(1);
    EXPECT_GT(camera->Position().x, 1.0f);
    EXPECT_FLOAT_EQ(camera->Position().y, 0.0f);
}

}  // namespace
