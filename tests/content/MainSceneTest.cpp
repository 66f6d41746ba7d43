/*
 * Loads the main scene in a new harness for each test and checks it at different moments: after
 * two frames, straight after the load call, and after an action has been queued. The scenes have
 * to be registered before one can be loaded by name, so each test takes these steps in the same
 * order.
 */
#include <gtest/gtest.h>

#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/scene/SceneManager.h"
#include "state/save/SaveManager.h"
#include "tests/support/EngineHarness.h"
#include "util/time/NTimeManager.h"
#include "util/timers/TimersManager.h"

namespace {

TEST(MainSceneTest, OpensWithTheKitsSceneComponents) {
    EngineHarness harness;
    content::RegisterScenes(harness.Engine().GetSceneRegistry());
    engine::SceneManager::LoadScene(content::kMainScene);
    harness.StepFrames(2);

    EXPECT_NE(engine::FindObjectOfType<Quillmoss::TimeManager::NTimeManager>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Railwick::TimersManager>(), nullptr);
}

TEST(MainSceneTest, StartsTheVariableStoreDuringItsCreation) {
    EngineHarness harness;
    content::RegisterScenes(harness.Engine().GetSceneRegistry());
    engine::SceneManager::LoadScene(content::kMainScene);

    // A first start writes the empty save at once.
    EXPECT_EQ(engine::PlayerPrefs::GetString("CollectionN", "none"), "[]");
    // The save is checked before this first frame, so it has to be written while the scene loads
    // and not by a later update.
    harness.StepFrames(1);
}

TEST(MainSceneTest, TheClockDrainsQueuedActionsOnceTheSceneRuns) {
    EngineHarness harness;
    content::RegisterScenes(harness.Engine().GetSceneRegistry());
    engine::SceneManager::LoadScene(content::kMainScene);
    harness.StepFrames(1);

    int calls = 0;
    Quillmoss::TimeManager::NTimeManager::ExecuteInUpdate([&calls] { ++calls; });
    // One frame must be enough to run the queued action, and a count of exactly 1 also rules out a
    // second run within it.
    harness.StepFrames(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
