/*
 * Runs clips written as JSON through an Animator and checks the component fields they change. A
 * clip names its target by object path, component and property; the registry in AnimatedProperties
 * turns the last two into a setter, which is why the fixture registers its own Tint component
 * before an animator loads a clip. Tests write the clip and controller files first, then add the
 * Animator, step the harness and read the fields. The last test uses a bare harness to show which
 * properties are there without registration by the test.
 */
#include <gtest/gtest.h>

#include "platform/engine/animation/AnimatedProperties.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "tests/engine/animation/AnimatorFixture.h"
#include "tests/support/EngineHarness.h"

namespace engine::testing {
namespace {

// A component with a colour and an asset, as the UI's pictures have.
class Tint final : public Behaviour {
public:
    Color color = Color::white;
    std::string sprite;
};

// An empty path means the animator's own object. "Panel/Gone" and "glow" are meant to match
// nothing, and the sprite keys are listed with the later one first. The text is not valid JSON
// until the test has replaced the word Infinity.
constexpr std::string_view kFlashClip = R"({"length": 1,
  "curves": [
    {"path": "Panel/Icon", "component": "Tint", "property": "color.a",
     "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]}},
    {"path": "Panel/Icon", "component": "Transform", "property": "localPosition.y",
     "curve": {"keys": [{"time": 0, "value": 10}]}},
    {"path": "Panel/Badge", "component": "GameObject", "property": "active",
     "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1, "inTangent": Infinity}]}},
    {"path": "Panel/Gone", "component": "Transform", "property": "localScale.x", "curve": {"keys": []}},
    {"path": "", "component": "Tint", "property": "glow", "curve": {"keys": []}}],
  "assetCurves": [{"path": "Panel/Icon", "component": "Tint", "property": "sprite",
                   "keys": [{"time": 0.5, "value": "Sprites/Lit"}, {"time": 0, "value": "Sprites/Dark"}]}]})";

// "Top" starts with weight 0, so at first only "Base Layer" shows in the result.
constexpr std::string_view kLayeredController = R"({
  "layers": [{"name": "Base Layer", "states": [{"name": "base", "clip": "Animations/Low"}]},
             {"name": "Top", "weight": 0, "states": [{"name": "overlay", "clip": "Animations/High"}]}]})";

class AnimatedPropertiesTest : public AnimatorTest {
protected:
    // The base constructor has already run, so the engine is up when Tint is registered.
    AnimatedPropertiesTest() {
        // Registered as "color" but addressed by clips one channel at a time, as "color.a". The
        // getter supplies the present colour, so the channels that are not animated can be kept.
        AnimatedProperties::RegisterColor<Tint>(
            "Tint", "color", [](const Tint& tint) { return tint.color; },
            [](Tint& tint, const Color& color) { tint.color = color; });
        AnimatedProperties::RegisterAsset<Tint>(
            "Tint", "sprite", [](Tint& tint, const std::string& path) { tint.sprite = path; });
    }
};

TEST_F(AnimatedPropertiesTest, CurvesDriveRegisteredPropertiesOfObjectsBelowTheAnimator) {
    // JSON has no infinity: the step key is written with a huge tangent instead.
    std::string clip(kFlashClip);
    // 8 is the length of the word "Infinity", which occurs once in the clip.
    clip.replace(clip.find("Infinity"), 8, "1e30");
    folder.Write("Animations/Flash.json", clip);
    folder.Write("Animators/Flash.json",
                 R"({"layers": [{"states": [{"name": "flash", "clip": "Animations/Flash"}]}]})");

    auto& root = GameObject::Create("Root");
    auto& panel = root.CreateChild("Panel");
    auto& icon = panel.CreateChild("Icon");
    auto& tint = icon.AddComponent<Tint>();
    auto& badge = panel.CreateChild("Badge");
    // Capturing starts before the Animator is added, because both messages are logged while it
    // loads its controller, before a frame is stepped.
    const LogCapture log;
    root.AddComponent<Animator>("Animators/Flash");
    // A curve that cannot be bound is reported and left out; the checks below show the other
    // curves of the clip still running.
    EXPECT_TRUE(log.Contains(LogType::Error, "no animated property 'glow' of 'Tint'"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "the animated object 'Panel/Gone' is not there"));

    // At 0.25 s the alpha curve of slope 1 gives 0.25, the single position key holds 10, and the
    // badge and sprite still have their values from time 0, which also shows the sprite keys were
    // sorted.
    harness.StepSeconds(0.25);
    EXPECT_NEAR(tint.color.a, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(tint.color.r, 1.0f) << "the other channels stay";
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalPosition().y, 10.0f);
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_EQ(tint.sprite, "Sprites/Dark");

    // The clip is now at 0.75 s, past the keys at 0.5 that switch on the badge and change the
    // sprite.
    harness.StepSeconds(0.5);
    EXPECT_NEAR(tint.color.a, 0.75f, 1e-4f);
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(tint.sprite, "Sprites/Lit");
}

TEST_F(AnimatedPropertiesTest, ALaterLayerBlendsInByItsWeight) {
    // A curve with one key holds its value at all times, so the blend below depends on the weights
    // and not on how far the clips have played.
    const auto constantScale = [](float value) {
        return "{\"curves\": [{\"path\": \"\", \"component\": \"Transform\", \"property\": \"localScale.x\","
               " \"curve\": {\"keys\": [{\"time\": 0, \"value\": " +
               std::to_string(value) + "}]}}]}";
    };
    folder.Write("Animations/Low.json", constantScale(1.0f));
    folder.Write("Animations/High.json", constantScale(3.0f));
    folder.Write("Animators/Layered.json", kLayeredController);
    auto& animator = GameObject::Create("Layered").AddComponent<Animator>("Animators/Layered");
    ASSERT_EQ(animator.GetLayerIndex("Top"), 1);

    const struct {
        float weight;
        // Low gives 1 and High gives 3, so a weight of 0.5 gives 1 + (3 - 1) * 0.5 = 2. A weight
        // of 7 is held to 1 and gives 3.
        float scale;
    } cases[] = {{0.0f, 1.0f}, {0.5f, 2.0f}, {1.0f, 3.0f}, {7.0f, 3.0f}};
    for (const auto& [weight, scale] : cases) {
        animator.SetLayerWeight(1, weight);
        // The new weight shows in the transform once the animator has been stepped.
        harness.StepFrames(1);
        EXPECT_FLOAT_EQ(animator.GetTransform().LocalScale().x, scale) << weight;
        // The layer stays in its state even at weight 0; the weight affects its influence, not its
        // playback.
        EXPECT_EQ(StateName(animator, 1), "overlay");
    }
    animator.SetLayerWeight(0, 0.0f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1.0f) << "the first layer always counts fully";
}

TEST(EngineAnimatedPropertiesTest, GroupsPicturesAndTextsAreAnimatedOutOfTheBox) {
    // No fixture here, so nothing but the engine itself has registered the properties looked up
    // below.
    const EngineHarness harness;
    auto& object = GameObject::Create("Popup");
    auto& group = object.AddComponent<CanvasGroup>();
    auto& image = object.AddComponent<Image>();
    auto& renderer = object.AddComponent<SpriteRenderer>();

    (*AnimatedProperties::FindFloat("CanvasGroup", "alpha"))(object, 0.5f);
    (*AnimatedProperties::FindFloat("Image", "color.g"))(object, 0.25f);
    (*AnimatedProperties::FindFloat("SpriteRenderer", "color.a"))(object, 0.0f);
    (*AnimatedProperties::FindAsset("Image", "sprite"))(object, "Sprites/Nowhere");

    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    // Only green was written; the other channels keep the 1 they had in the image's initial white.
    EXPECT_EQ(image.GetColor(), (Color{1.0f, 0.25f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(renderer.GetColor().a, 0.0f);
    // The image holds a sprite although this test writes no file at that path.
    ASSERT_TRUE(image.GetSprite());
    EXPECT_NE(AnimatedProperties::FindFloat("Text", "color.r"), nullptr);
}

}  // namespace
}  // namespace engine::testing
