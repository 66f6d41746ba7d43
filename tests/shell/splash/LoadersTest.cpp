// The two loaders at a 0.02 s fixed step (one fixed step a frame): the splash fade, the logo's shrink, the
// colour screen, the held activation, "USER_AGE", and what each leaves behind.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "shell/splash/RWSplashScreenController.h"
#include "shell/splash/SplashSceneLoader.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

constexpr double kStep = 0.02;
constexpr int kMainIndex = 1;
constexpr std::string_view kAge = Quillmoss::SplashSceneLoader::ageDesignationPref;

class LoaderTest : public ::testing::Test {
protected:
    LoaderTest() {
        // Fixed step and frame length are the same, so the tests can count fixed steps by counting
        // frames.
        engine::Time::SetFixedDeltaTime(static_cast<float>(kStep));
        // The object made here shows later that the main scene's content is present, not just that
        // its name is registered.
        SceneManager::RegisterScene("TestMain", kMainIndex,
                                    [](engine::Scene) { GameObject::Create("MainThing"); });
    }

    void Step(int frames = 1) { harness.StepFrames(frames, kStep); }
    // Frames until the condition holds; fails after a generous limit.
    int StepUntil(const std::function<bool()>& condition) {
        // The condition is tested after each step, so at least one frame passes even if it held
        // from the start. The limit of 2000 frames is 40 s of engine time.
        for (int frames = 1; frames <= 2000; ++frames) {
            Step();
            if (condition()) {
                return frames;
            }
        }
        ADD_FAILURE() << "the condition never held";
        return -1;
    }
    static bool MainLoaded() { return SceneManager::GetSceneByName("TestMain").IsValid(); }
    // Looks at the root objects of every loaded scene and does not go down to children: "Splash"
    // under "Canvas" is not found by this.
    static bool Exists(std::string_view name) {
        for (int i = 0; i < SceneManager::SceneCount(); ++i) {
            for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
                if (root->Name() == name) {
                    return true;
                }
            }
        }
        return false;
    }

    EngineHarness harness;
};

class GameSplashTest : public LoaderTest {
protected:
    void Open() {
        // splash and bar are filled in by this builder and stay null until the scene has been
        // built, so a test steps the engine before it reads them.
        SceneManager::RegisterScene("TestLoader", 0, [this](engine::Scene) {
            auto& canvas = GameObject::Create("Canvas");
            canvas.AddComponent<engine::Canvas>();
            auto& splashObject = GameObject::Create("Splash", &canvas.GetTransform());
            splash = &splashObject.AddComponent<engine::CanvasGroup>();
            auto& barObject = GameObject::Create("Bar", &canvas.GetTransform());
            bar = &barObject.AddComponent<engine::Image>();
            bar->SetType(engine::Image::Type::Filled);
            bar->SetFillAmount(0.0f);
            // Made as a root of its own, apart from the canvas, which lets the end of the test see
            // the controller gone while the canvas remains.
            auto& controller =
                GameObject::Create("SplashController").AddComponent<Railwick::RWSplashScreenController>();
            controller.progressBar = bar;
            controller.gameSplashImage = splash;
        });
        SceneManager::LoadScene("TestLoader");
    }

    engine::CanvasGroup* splash = nullptr;
    engine::Image* bar = nullptr;
};

TEST_F(GameSplashTest, FillsTheBarThenFadesInSeventeenStepsAndJoinsTheMainScene) {
    Open();
    const int waited = StepUntil(MainLoaded);
    // At least 0.3 s must pass, which is 15 frames; the 1e-9 absorbs rounding in the product.
    EXPECT_GE(waited * kStep, 0.3 - 1e-9);

    StepUntil([&] { return splash->Alpha() < 1.0f; });
    EXPECT_EQ(bar->FillAmount(), 1.0f);
    // One step takes 3 * 0.02 = 0.06 off the alpha. Sixteen steps leave about 0.04 and the
    // seventeenth goes to about -0.02, hence the checks that follow.
    EXPECT_FLOAT_EQ(splash->Alpha(), 1.0f - 3.0f * 0.02f);
    // StepUntil has already made the first fading step, so 15 more make 16.
    Step(15);
    EXPECT_GT(splash->Alpha(), 0.0f) << "after 16 steps";
    Step();
    EXPECT_LE(splash->Alpha(), 0.0f) << "after 17 steps";

    // Four frames are 0.08 s, short of the 0.1 s wait; the three after them bring it to 0.14 s.
    Step(4);
    EXPECT_TRUE(Exists("SplashController")) << "0.1 s of real time first";
    Step(3);
    // One scene holds both "MainThing" and "Canvas" now: the loader scene's content was moved into
    // the main scene and not lost with its own.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_FALSE(Exists("SplashController"));
    EXPECT_TRUE(Exists("MainThing"));
    EXPECT_TRUE(Exists("Canvas"));
}

class FrameworkLoaderTest : public LoaderTest {
protected:
    // The loader under a parent (the designers' layout), or at the root.
    Quillmoss::SplashSceneLoader& Open(bool withSplash, bool underParent) {
        auto& root = GameObject::Create("LoaderRoot");
        // Without a parent the logo becomes a root beside "LoaderRoot", which is created either
        // way and so shows what the loader removes.
        auto& object = GameObject::Create("Logo", underParent ? &root.GetTransform() : nullptr);
        logo = &object.AddComponent<engine::Image>();
        auto& colourObject = GameObject::Create("Colour");
        colour = &colourObject.AddComponent<engine::Image>();
        auto& loader = object.AddComponent<Quillmoss::SplashSceneLoader>();
        loader.colorScreen = colour;
        loader.sceneToLoad = kMainIndex;
        if (withSplash) {
            auto& splashObject = GameObject::Create("Splash");
            splash = &splashObject.AddComponent<engine::CanvasGroup>();
            // Starts switched off, so that finding it active later proves the loader switched it
            // on.
            splashObject.SetActive(false);
            loader.gameSplashImage = splash;
        }
        return loader;
    }
    [[nodiscard]] float LogoScale() const { return logo->GetTransform().LocalScale().x; }

    engine::Image* logo = nullptr;
    engine::Image* colour = nullptr;
    engine::CanvasGroup* splash = nullptr;
};

// One way to run the complete load; name becomes the test's suffix, so it may hold only letters,
// digits and underscores.
struct FullRun {
    const char* name;
    bool underParent;
    bool storedAge;
};

class FrameworkLoaderFullTest : public FrameworkLoaderTest, public ::testing::WithParamInterface<FullRun> {};

TEST_P(FrameworkLoaderFullTest, HoldsTheSceneUntilTheLogoEndsThenShrinksFadesAndLeaves) {
    const FullRun& run = GetParam();
    if (run.storedAge) {
        // A stored age has to survive the load as 42; with none stored the loader writes 1800.
        engine::PlayerPrefs::SetInt(kAge, 42);
    }
    auto& loader = Open(true, run.underParent);
    loader.LoadGame();
    // Two seconds of frames, during which the scene must stay inactive because CanLoadNextScene
    // has not been called.
    Step(100);
    EXPECT_FALSE(MainLoaded()) << "activation held before the logo has ended";
    EXPECT_EQ(LogoScale(), 1.0f);

    loader.CanLoadNextScene();
    StepUntil([&] { return LogoScale() != 1.0f; });
    // The first change makes the logo larger, from 1 to 1.08, before it shrinks. This step is not
    // counted in the nine that follow.
    EXPECT_EQ(LogoScale(), 1.08f);
    EXPECT_TRUE(splash->GetGameObject().ActiveSelf());
    Step(8);
    EXPECT_GT(LogoScale(), 0.0f) << "after 8 steps";
    Step();
    EXPECT_EQ(LogoScale(), 0.0f) << "on the ninth step";

    Step(6);
    EXPECT_GT(colour->GetColor().a, 0.0f) << "after 6 steps";
    EXPECT_FALSE(loader.canContinue);
    // The colour's alpha runs out and canContinue turns true in the same step; one step earlier
    // neither holds.
    Step();
    EXPECT_LE(colour->GetColor().a, 0.0f) << "after 7 steps";
    // The red part is still 1, so the fade lowers the alpha and does not darken the colour.
    EXPECT_EQ(colour->GetColor().r, 1.0f);
    EXPECT_TRUE(loader.canContinue);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kAge), run.storedAge ? 42 : 1800);

    StepUntil([] { return SceneManager::SceneCount() == 1; });
    EXPECT_TRUE(Exists("MainThing"));
    EXPECT_LE(splash->Alpha(), 0.0f);
    // The scene count drops to 1 before the loader's object is gone; its removal needs this
    // further frame.
    Step();
    EXPECT_FALSE(Exists("Logo"));
    EXPECT_EQ(Exists("LoaderRoot"), !run.underParent) << "the parent goes, else only the loader's object";
}

INSTANTIATE_TEST_SUITE_P(Runs, FrameworkLoaderFullTest,
                         ::testing::Values(FullRun{"UnderAParentWithNoAge", true, false},
                                           FullRun{"AtTheRootWithAnAge", false, true}),
                         [](const auto& runInfo) { return std::string(runInfo.param.name); });

TEST_F(FrameworkLoaderTest, WithoutASplashItLogsTheLoadShrinksInTenStepsAndNeitherJoinsNorWrites) {
    engine::LogCapture log;
    auto& loader = Open(false, true);
    loader.LoadGame();
    // Unlike the full run, this first change is counted as the first of the ten shrinking steps,
    // so the 8 after it make 9.
    StepUntil([&] { return LogoScale() != 1.0f; });
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "0"));
    Step(8);
    EXPECT_GT(LogoScale(), 0.0f) << "after 9 steps";
    Step();
    EXPECT_EQ(LogoScale(), 0.0f) << "on the tenth step";

    // CanLoadNextScene is not called in this test: without a splash image the scene becomes active
    // by itself.
    StepUntil(MainLoaded);
    StepUntil([&] { return colour->GetColor().a <= 0.0f; });
    // Seventeen steps of 0.06 take off 1.02, so the alpha ends near -0.02 and is not clamped to 0.
    EXPECT_NEAR(colour->GetColor().a, 1.0f - 17 * 0.06f, 1e-5f);
    // Another 0.6 s with nothing left to fade, to show that the scenes stay apart and that no age
    // is stored later on.
    Step(30);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_TRUE(Exists("LoaderRoot"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kAge));
}

}  // namespace
