// Reward icons in fixed steps: the bunch's callbacks, the pool, one flight's curve, the deadline, the
// inactive canvas, the interrupt and the canvas point under a world object; and the one-off effect.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "shell/particles/CurvedAnimation.h"
#include "shell/particles/ParticleController.h"
#include "shell/particles/Railwick3dParticle.h"
#include "tests/support/EngineHarness.h"

namespace {

namespace particles = Quillmoss::Particles;
using particles::CurvedAnimation;
using Target = particles::ParticleController::eParticleTarget;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Seconds per fixed step. A normal flight takes 25 of them, so it lasts half a second.
constexpr double kFixedStep = 0.02;
// Any fixed value would do, as long as the test and the flight start from the same one and so draw
// the same swing.
constexpr int kSeed = 11;

// The scale of 2 is deliberately not the one an icon flies with, so a test can see that spawning
// sets it back to one.
engine::Prefab IconTemplate() {
    return engine::Prefab(std::make_shared<engine::Prefab::Definition>(
        engine::Prefab::Definition{"Tests/Icon", "Icon", [](engine::GameObject& root) {
                                       root.AddComponent<engine::RectTransform>();
                                       root.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
                                       root.AddComponent<engine::Image>();
                                       root.AddComponent<CurvedAnimation>();
                                   }}));
}

// An overlay canvas on the test's 1080 by 1920 screen with the icons' area over all of it and the four
// counters; frames of one fixed step each, so frames count fixed steps.
class ParticleTest : public ::testing::Test {
protected:
    ParticleTest() {
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        area = &canvas.CreateChild("Area");
        auto& rect = area->AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the area over the whole canvas.
        // Its local origin is then the screen's centre, (540, 960), which the curve tests subtract
        // from screen positions.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        controller = &engine::GameObject::Create("Particles").AddComponent<particles::ParticleController>();
        controller->particleTemplate = IconTemplate();
        controller->CanvasRect = &rect;
        // The order matters, because a target picks its counter by position in this list: coins
        // goes to the first, at x 100, and storeCoins to the third, at x 540.
        for (const float x : {100.0f, 980.0f, 540.0f, 300.0f}) {
            auto& counter = canvas.CreateChild("Counter");
            counter.GetTransform().SetPosition({x, 1800.0f, 0.0f});
            controller->ParticleTargets.emplace_back(&counter.GetTransform());
        }
    }

    // Makes a callback that logs its name and the frame in which it runs, such as "spawn@5". The
    // name is copied, but the frame is read through the fixture at call time.
    particles::ParticleController::Callback Note(std::string entry) {
        return [this, entry] { log.push_back(entry + "@" + std::to_string(frame)); };
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step runs, so a callback made during the first step is logged as
            // frame 1 and one made straight from the spawning call as frame 0.
            ++frame;
            harness.StepFrames(1, kFixedStep);
        }
    }
    // The index must be below the area's child count and the child must carry the animation, since
    // the result is dereferenced unchecked. Icons stand in the order in which they were created.
    [[nodiscard]] CurvedAnimation& Icon(std::size_t index) const {
        return *area->Child(index).GetComponent<CurvedAnimation>();
    }
    // The icon's local positions, each time it moved, until `landed` shows in the log.
    std::vector<Vector3> FollowUntilLanded(const CurvedAnimation& icon, const std::string& landed) {
        // The place taken before any step counts as the first point of the curve.
        std::vector<Vector3> positions{icon.GetTransform().LocalPosition()};
        // Entries end in their frame, hence the match by prefix. The limit of 400 ends the wait
        // for a flight that never lands; it counts frames from the start of the test, not of this
        // call.
        while (std::none_of(log.begin(), log.end(),
                            [&](const std::string& e) { return e.starts_with(landed); }) &&
               frame < 400) {
            Step();
            if (icon.GetTransform().LocalPosition() != positions.back()) {
                positions.push_back(icon.GetTransform().LocalPosition());
            }
        }
        return positions;
    }

    EngineHarness harness;
    engine::GameObject* area = nullptr;
    particles::ParticleController* controller = nullptr;
    std::vector<std::string> log;
    int frame = 0;
};

TEST_F(ParticleTest, ABunchCallsBackAtEachSpawnAndAtEachLandingTheLastOneWithTheEnd) {
    // At 0.1 seconds apart the spawns come about five steps after one another. The fifth, near
    // frame 20, thus precedes the first landing at frame 25, which is why the log holds all spawns
    // before any landing.
    controller->SpawnBunch(5, {540.0f, 400.0f, 0.0f}, nullptr, Target::coins, 0.1f, Note("end"),
                           Note("interval"), Note("spawn"));
    Step(60);

    // Five spawns and five landings: the last landing logs the end in place of an interval, not in
    // addition to it.
    ASSERT_EQ(log.size(), 10u);
    std::vector<int> spawns;
    std::vector<int> landings;
    for (const std::string& entry : log) {
        // Takes the number after the "@", so "spawn@5" gives 5. Whatever is not a spawn is a
        // landing, be it an interval or the end.
        const int at = std::stoi(entry.substr(entry.find('@') + 1));
        (entry.starts_with("spawn") ? spawns : landings).push_back(at);
    }
    EXPECT_THAT(std::vector(log.begin(), log.begin() + 5), ::testing::Each(::testing::StartsWith("spawn")));
    EXPECT_THAT(std::vector(log.begin() + 5, log.end() - 1),
                ::testing::Each(::testing::StartsWith("interval")));
    EXPECT_TRUE(log.back().starts_with("end"));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(landings[i], spawns[i] + 25) << "icon " << i << " lands in its 25th fixed step";
    }
    // No icon had come back by the time the fifth was needed, so each spawn made a new one, and
    // all five end up in the pool.
    EXPECT_EQ(area->ChildCount(), 5u) << "five in flight at once";
    EXPECT_EQ(controller->currencyPool.size(), 5u);
}

TEST_F(ParticleTest, ABunchToATransformFliesToItWithTheSameCallbacks) {
    auto& chest = engine::GameObject::Create("Chest");
    chest.GetTransform().SetPosition({800.0f, 200.0f, 0.0f});
    controller->SpawnBunch(2, Vector3::zero, nullptr, chest.GetTransform(), 0.1f, Note("end"),
                           Note("interval"), Note("spawn"));
    Step(40);
    // The second spawn comes 0.1 / 0.02 = 5 steps after the first, and each icon lands 25 steps
    // after its own spawn, giving 25 and 30.
    EXPECT_THAT(log, ElementsAre("spawn@0", "spawn@5", "interval@25", "end@30"));
}

TEST_F(ParticleTest, ABunchOfNoneSpawnsAndCallsNothing) {
    controller->SpawnBunch(0, Vector3::zero, nullptr, Target::coins, 0.1f, Note("end"), Note("interval"),
                           Note("spawn"));
    Step(40);
    // Even the end callback stays silent, so a caller cannot wait on it when the count is zero.
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(area->ChildCount(), 0u);
}

// A quadratic curve from s to t, pulled towards r. At 0 it gives s and at 1 it gives t; halfway
// the weights are 0.25, 0.5 and 0.25.
Vector3 Bezier(const Vector3& s, const Vector3& r, const Vector3& t, float at) {
    const float u = 1.0f - at;
    return s * (u * u) + r * (2.0f * u * at) + t * (at * at);
}

TEST_F(ParticleTest, OneFlightDrawsTwentyFivePointsOfItsCurveAndGoesBackToThePoolAStepAfterItsCallback) {
    // Seeding, drawing and seeding again lets the test learn the swing in advance. It holds only
    // while the swing is the first number drawn after the second seeding; another draw before it
    // in the spawning code would break the expected curve.
    engine::Random::InitState(kSeed);
    const float swing = engine::Random::Range(-1000.0f, 1000.0f);
    engine::Random::InitState(kSeed);
    controller->SpawnParticle({540.0f, 400.0f, 0.0f}, nullptr, Target::coins, Note("landed"));
    ASSERT_EQ(area->ChildCount(), 1u);
    CurvedAnimation& icon = Icon(0);
    EXPECT_EQ(icon.GetTransform().LocalScale(), Vector3::one);
    int resets = 0;
    icon.AnimationReset += [&resets](CurvedAnimation*) { ++resets; };

    const std::vector<Vector3> positions = FollowUntilLanded(icon, "landed");
    // Local to the area, whose pivot is the screen's centre.
    const Vector3 start{0.0f, -560.0f, 0.0f};
    // The first counter at (100, 1800) less the centre (540, 960). The start is found the same way
    // from (540, 400).
    const Vector3 target{-440.0f, 840.0f, 0.0f};
    // The control point lies level with the start and is moved sideways by the swing, so chance
    // bends the path in x but leaves y alone.
    const Vector3 control{start.x - swing, start.y, start.z};
    // The points run from 0 to 0.96 in steps of 0.04. The curve's end at 1 is not drawn: the
    // flight lands when it would be reached, with the icon still just short of the counter.
    ASSERT_EQ(positions.size(), 25u);
    float t = 0.0f;
    for (const Vector3& position : positions) {
        const Vector3 expected = Bezier(start, control, target, t);
        EXPECT_NEAR(position.x, expected.x, 1e-3f) << "t " << t;
        EXPECT_NEAR(position.y, expected.y, 1e-3f) << "t " << t;
        t += 0.04f;
    }
    EXPECT_THAT(log, ElementsAre("landed@25"));
    // In the landing step the callback has run, but the icon is still active and outside the pool.
    // A callback that spawns at once therefore cannot be given this same icon.
    EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
    EXPECT_TRUE(controller->currencyPool.empty());
    EXPECT_EQ(resets, 0);

    Step();
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf());
    EXPECT_EQ(controller->currencyPool.size(), 1u);
    EXPECT_EQ(resets, 1);
}

TEST_F(ParticleTest, AFlightToItsOwnStartStillArcsSidewaysByHalfTheSwingAtMidFlight) {
    engine::Random::InitState(kSeed);
    const float swing = engine::Random::Range(-1000.0f, 1000.0f);
    engine::Random::InitState(kSeed);
    // The third counter is also where storeCoins flies to, so start and target coincide and all
    // movement comes from the swing.
    controller->SpawnParticle(controller->ParticleTargets[2]->Position(), nullptr, Target::storeCoins,
                              Note("landed"));
    const std::vector<Vector3> positions = FollowUntilLanded(Icon(0), "landed");
    float widest = 0.0f;
    for (const Vector3& position : positions) {
        widest = std::max(widest, std::abs(position.x - positions.front().x));
        // Start, control point and target share one height here, so y must not change.
        EXPECT_NEAR(position.y, positions.front().y, 1e-3f);
    }
    // With start and target equal, the sideways offset is the swing times 2u·t, at most half the
    // swing at 0.5. The steps of 0.04 miss that point and reach 0.48 and 0.52, where the factor is
    // 0.4992. That is 0.0008 of the swing short, within the tolerance of 0.001.
    EXPECT_NEAR(widest, std::abs(swing) / 2.0f, std::abs(swing) * 0.001f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ParticleTest, TwoIconsInFlightAtOnceLeaveTwoIdleIconsInThePool) {
    controller->SpawnParticle(Vector3::zero, nullptr, Target::coins);
    controller->SpawnParticle(Vector3::zero, nullptr, Target::gems);
    EXPECT_EQ(area->ChildCount(), 2u);
    // Twenty-five steps to land and one more to return to the pool.
    Step(26);
    EXPECT_EQ(controller->currencyPool.size(), 2u);
    EXPECT_FALSE(Icon(0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(Icon(1).GetGameObject().ActiveSelf());
    controller->SpawnParticle(Vector3::zero, nullptr, Target::iapStoreCoins);
    EXPECT_EQ(area->ChildCount(), 2u) << "an idle icon is reused";
}

TEST_F(ParticleTest, AFlightOverrunningThreeSecondsOfGameTimeEndsWhereItIsAndStillCallsBack) {
    // At this step length 25 steps would need five seconds, so the three-second deadline strikes
    // first.
    engine::Time::SetFixedDeltaTime(0.2f);
    controller->SpawnParticle({540.0f, 400.0f, 0.0f}, nullptr, Target::coins, Note("landed"));
    CurvedAnimation& icon = Icon(0);
    std::vector<Vector3> positions{icon.GetTransform().LocalPosition()};
    double seconds = 0.0;
    // The six-second bound lies beyond the full five-second flight, so a missing deadline shows up
    // as a failed check below and not as an endless loop.
    while (log.empty() && seconds < 6.0) {
        harness.StepFrames(1, 0.2);
        seconds += 0.2;
        if (icon.GetTransform().LocalPosition() != positions.back()) {
            positions.push_back(icon.GetTransform().LocalPosition());
        }
    }
    EXPECT_EQ(log.size(), 1u);
    EXPECT_GT(seconds, 3.0);
    EXPECT_LT(seconds, 3.5);
    // Fewer points than a whole curve shows that the flight was cut short and did not merely run
    // fast.
    EXPECT_LT(positions.size(), 25u);
    // Ending by the deadline still returns the icon one step after the callback, as a normal
    // landing does.
    harness.StepFrames(1, 0.2);
    EXPECT_EQ(controller->currencyPool.size(), 1u);
}

// A canvas whose parent is off drops requests to a counter; a request to a transform is made all the same,
// and its flight is then refused by the engine as any routine of an inactive object.
TEST_F(ParticleTest, UnderAnInactiveCanvasParentOnlyTheCounterFormIsDropped) {
    area->Parent()->SetActive(false);
    engine::LogCapture capture;
    controller->SpawnParticle(Vector3::zero, nullptr, Target::coins, Note("landed"));
    EXPECT_EQ(area->ChildCount(), 0u);
    // The counter form is dropped quietly, with no error logged.
    EXPECT_EQ(capture.Count(engine::LogType::Error), 0);

    controller->SpawnParticle(Vector3::zero, nullptr, *controller->ParticleTargets[0], Note("landed"));
    ASSERT_EQ(area->ChildCount(), 1u);
    // This is the icon's own flag, which stays set although the parent is off. As its flight never
    // runs, nothing hides the icon or puts it into the pool.
    EXPECT_TRUE(Icon(0).GetGameObject().ActiveSelf());
    EXPECT_TRUE(controller->currencyPool.empty());
}

TEST_F(ParticleTest, AnInterruptedIconHidesSaysItWasResetAndIsNotReturnedToThePool) {
    controller->SpawnParticle(Vector3::zero, nullptr, Target::coins, Note("landed"));
    CurvedAnimation& icon = Icon(0);
    int resets = 0;
    icon.AnimationReset += [&resets](CurvedAnimation*) { ++resets; };
    Step(5);
    icon.Interrupt();
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf());
    EXPECT_EQ(resets, 1);
    icon.Interrupt();
    EXPECT_EQ(resets, 1) << "an idle icon is left alone";

    // More steps than a full flight has left, so a callback that was merely late would have been
    // logged by now.
    Step(30);
    EXPECT_THAT(log, IsEmpty()) << "the interrupted flight's callback is not made";
    EXPECT_TRUE(controller->currencyPool.empty());
    controller->SpawnParticle(Vector3::zero, nullptr, Target::coins);
    EXPECT_EQ(area->ChildCount(), 2u) << "the pool makes a new icon";
}

TEST_F(ParticleTest, TheCanvasPointOfAWorldObjectIsWhereTheMainCameraShowsIt) {
    auto& camera = engine::GameObject::Create("Camera");
    // The camera is found by this tag.
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.SetOrthographic(true);
    lens.SetOrthographicSize(5.0f);
    auto& passenger = engine::GameObject::Create("Passenger");
    passenger.GetTransform().SetPosition({0.0f, 2.5f, 0.0f});

    const Vector3 point = controller->transformWorldToCanvas(passenger.GetTransform());
    // An orthographic size of 5 is half the view's height, so the view is 10 units high. The
    // passenger, 2.5 above the middle, stands at 0.75 of the height, and 0.75 * 1920 = 1440. It is
    // centred in x, hence 540.
    EXPECT_NEAR(point.x, 540.0f, 1e-3f);
    EXPECT_NEAR(point.y, 1440.0f, 1e-3f);
    EXPECT_NEAR(point.z, 0.0f, 1e-3f);
}

TEST(Railwick3dParticleTest, HidesItsObjectTwoSecondsAfterEachTimeItIsShown) {
    EngineHarness harness;
    auto& effect = engine::GameObject::Create("Sparkles");
    effect.AddComponent<particles::Railwick3dParticle>();
    // Shown twice because the countdown must start afresh with each activation. The checks at 1.9
    // and 2.1 seconds enclose the two-second limit.
    for (int shown = 0; shown < 2; ++shown) {
        effect.SetActive(true);
        harness.StepSeconds(1.9);
        EXPECT_TRUE(effect.ActiveSelf());
        harness.StepSeconds(0.2);
        EXPECT_FALSE(effect.ActiveSelf());
    }
}

}  // namespace
