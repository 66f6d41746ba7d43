/*
 * Checks how scenes are loaded, merged and unloaded, and at what moment each change takes effect.
 * The fixture registers two scenes whose callbacks each create one recorded object, so a load
 * appears in the journal as that object's creation steps. A plain load made between frames happens
 * inside the call, while async operations and a load asked for during a frame need a later
 * StepFrames. Tests that compare the order of steps clear the journal first, to drop those of the
 * scenes loaded as setup.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/Time.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineHarness.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Two scenes with one recorded object each, as most tests here need.
class Scenes : public ::testing::Test {
protected:
    // The members are built before this body runs, so the engine exists when the scenes are
    // registered. The callbacks run at each load, not here.
    Scenes() {
        SceneManager::RegisterScene("Loader", 0, [this](Scene) {
            GameObject::Create("Splash").AddComponent<StartRecorder>(journal, "Splash");
        });
        SceneManager::RegisterScene("Main", 1, [this](Scene) {
            GameObject::Create("World").AddComponent<StartRecorder>(journal, "World");
        });
    }

    // Declared before the harness and so destroyed after it: recorders that get calls during
    // teardown still have a journal to write to.
    Journal journal;
    EngineHarness harness;
};

std::vector<std::string> RootNames(const Scene& scene) {
    std::vector<std::string> names;
    for (const GameObject* root : scene.GetRootGameObjects()) {
        names.push_back(root->Name());
    }
    return names;
}

}  // namespace

TEST_F(Scenes, ASingleLoadReplacesTheLoadedScenesAndBecomesActive) {
    SceneManager::LoadScene("Loader");
    // A handle to the scene rather than the scene itself: it stays usable after the unload and
    // then reports that it is no longer valid.
    const Scene loader = SceneManager::GetActiveScene();
    EXPECT_EQ(loader.Name(), "Loader");
    EXPECT_EQ(SceneManager::SceneCount(), 1);

    SceneManager::LoadScene(1);

    EXPECT_FALSE(loader.IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Main");
    EXPECT_EQ(GameObject::Find("Splash"), nullptr);
    EXPECT_NE(GameObject::Find("World"), nullptr);
}

TEST_F(Scenes, AnAdditiveLoadKeepsTheActiveSceneAndRaisesSceneLoadedAfterItsCreationSteps) {
    SceneManager::LoadScene("Loader");
    std::vector<std::string> loaded;
    SceneManager::SceneLoaded().Subscribe([&](Scene scene, LoadSceneMode mode) {
        // Marks additive loads, so "Main+" checks the name and the mode in one string.
        loaded.push_back(scene.Name() + (mode == LoadSceneMode::Additive ? "+" : ""));
        journal.Add("sceneLoaded");
    });
    journal.Clear();

    SceneManager::LoadScene("Main", LoadSceneMode::Additive);

    EXPECT_THAT(loaded, ElementsAre("Main+"));
    // The object has been created and enabled by the time subscribers hear of the load, but its
    // Start has not run.
    EXPECT_THAT(journal.Take(), ElementsAre("World.Awake", "World.OnEnable", "sceneLoaded"));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Loader");
    EXPECT_EQ(SceneManager::SceneCount(), 2);
}

TEST_F(Scenes, ALoadAskedForDuringAFrameHappensAtTheStartOfTheNextBeforeItsStarts) {
    SceneManager::LoadScene("Loader");
    harness.StepFrames(1);
    harness.Engine().AddRenderHook([] {
        // The hook runs in each frame from now on; the condition makes it ask for the load once,
        // in frame 2.
        if (Time::FrameCount() == 2) {
            SceneManager::LoadScene("Main");
        }
    });
    // Frame 2 only asks for the load, so the old scene's object is still found after it. Frame 3
    // loads the scene first, and the new object gets its Start and Update in that same frame.
    harness.StepFrames(1);
    EXPECT_NE(GameObject::Find("Splash"), nullptr);
    journal.Clear();

    harness.StepFrames(1);

    EXPECT_THAT(journal.Take(), ElementsAre("World.Awake", "World.OnEnable", "World.Start", "World.Update"));
}

TEST_F(Scenes, AnAsyncLoadWithHeldActivationStopsAtNinetyPercentUntilReleased) {
    SceneManager::LoadScene("Loader");
    AsyncOperation operation = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    // Has to come before the first frame, as an unheld load would be finished by then.
    operation.SetAllowSceneActivation(false);
    int completions = 0;
    operation.OnCompleted([&completions](const AsyncOperation&) { ++completions; });
    EXPECT_FLOAT_EQ(operation.Progress(), 0.0f);

    // More frames than a load needs, to show that it is the hold that keeps it at 0.9 and the
    // scene out of reach.
    harness.StepFrames(3);
    EXPECT_FLOAT_EQ(operation.Progress(), 0.9f);
    EXPECT_FALSE(operation.IsDone());
    EXPECT_FALSE(SceneManager::GetSceneByName("Main").IsValid());

    operation.SetAllowSceneActivation(true);
    // The release takes effect in the next frame, where the callback is also raised, once.
    harness.StepFrames(1);
    EXPECT_TRUE(operation.IsDone());
    EXPECT_FLOAT_EQ(operation.Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(SceneManager::GetSceneByName("Main").IsValid());
}

TEST_F(Scenes, AnAsyncLoadCompletesOnALaterFrameAndAnUnknownSceneGivesNothing) {
    AsyncOperation operation = SceneManager::LoadSceneAsync("Main");
    EXPECT_FALSE(operation.IsDone());
    harness.StepFrames(1);
    EXPECT_TRUE(operation.IsDone());

    // An unknown name logs an error and gives an empty operation, which tests as false.
    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Nowhere"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Nowhere"));
}

TEST_F(Scenes, MergeMovesEveryRootIntoTheDestinationAndDropsTheSource) {
    SceneManager::LoadScene("Loader");
    SceneManager::LoadScene("Main", LoadSceneMode::Additive);
    const Scene loader = SceneManager::GetSceneByName("Loader");
    const Scene main = SceneManager::GetSceneByName("Main");

    SceneManager::MergeScenes(loader, main);

    EXPECT_FALSE(loader.IsValid());
    // The destination's own root stays first and the moved one is added behind it.
    EXPECT_THAT(RootNames(main), ElementsAre("World", "Splash"));
    // The source was the active scene, so the merge has to pass that role on to the destination.
    EXPECT_EQ(SceneManager::GetActiveScene(), main);
    EXPECT_EQ(GameObject::Find("Splash")->GetScene(), main);
}

TEST_F(Scenes, AnObjectMarkedToSurviveOutlivesSingleLoads) {
    SceneManager::LoadScene("Loader");
    GameObject& keeper = GameObject::Create("Keeper");
    GameObject& child = keeper.CreateChild("Child");
    LogCapture log;
    // Only a root can be marked: the call on a child draws a warning that names it, and the root
    // is then marked itself.
    DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Child"));
    DontDestroyOnLoad(keeper);

    SceneManager::LoadScene("Main");

    EXPECT_EQ(GameObject::Find("Keeper"), &keeper);
    EXPECT_EQ(keeper.GetScene().Name(), "DontDestroyOnLoad");
    // The scene holding the survivors is neither counted nor found by name, although the object
    // reports it as its own.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_FALSE(SceneManager::GetSceneByName("DontDestroyOnLoad").IsValid());
}

TEST_F(Scenes, UnloadingTheLastSceneIsRefusedAndAnotherIsUnloadedOnTheNextFrame) {
    SceneManager::LoadScene("Loader");
    LogCapture log;
    // With one scene loaded nothing could take its place, so the request gives an empty operation
    // and a warning.
    EXPECT_FALSE(SceneManager::UnloadSceneAsync("Loader"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "last loaded scene"));

    SceneManager::LoadScene("Main", LoadSceneMode::Additive);
    // The scene being unloaded is the active one; once the frame has run, the remaining scene has
    // become active.
    AsyncOperation unload = SceneManager::UnloadSceneAsync("Loader");
    journal.Clear();
    harness.StepFrames(1);

    EXPECT_TRUE(unload.IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Main");
    EXPECT_EQ(GameObject::Find("Splash"), nullptr);
}

TEST_F(Scenes, FindsObjectsInSceneOrderThenCreationOrder) {
    SceneManager::LoadScene("Main");
    SceneManager::LoadScene("Loader", LoadSceneMode::Additive);
    GameObject& early = GameObject::Create("Early");
    auto& third = early.AddComponent<StartRecorder>(journal, "Third");
    GameObject& survivor = GameObject::Create("Survivor");
    auto& last = survivor.AddComponent<StartRecorder>(journal, "Last");
    DontDestroyOnLoad(survivor);

    // "Early" was created after "Splash" but in the active scene "Main", which was loaded first,
    // so its component comes ahead. The survivor's scene comes after the loaded ones, which puts
    // "Last" at the end.
    const auto found = FindObjectsOfType<StartRecorder>();

    // Stops the test on a wrong size, as the lines below index into the result.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(&found[0]->GetGameObject(), GameObject::Find("World"));
    EXPECT_EQ(found[1], &third);
    EXPECT_EQ(&found[2]->GetGameObject(), GameObject::Find("Splash"));
    EXPECT_EQ(found[3], &last);
}
