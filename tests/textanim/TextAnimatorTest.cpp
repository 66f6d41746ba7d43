/*
 * Compares the glyph positions of an animated UI text with those of a plain text in a rectangle of
 * the same size. Effect tags are written into the text, the animator components are added, frames
 * are stepped through the harness, and Corners reads the layout back as a list of points. A glyph
 * counts as moved when its corner differs from the one at the same index in the plain text, so the
 * two texts must draw the same characters whenever they are compared. The last test takes the
 * components away again and expects ordinary text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/textanim/TextAnimator.h"
#include "platform/textanim/TextAnimatorPlayer.h"
#include "tests/support/EngineHarness.h"

namespace {

using textanim::TextAnimator;
using textanim::TextAnimatorPlayer;

// Glyph rectangles' lower-left corners, in layout order.
std::vector<engine::Vector2> Corners(const engine::TextGeometry& geometry) {
    std::vector<engine::Vector2> corners;
    for (const engine::PlacedGlyph& glyph : geometry.glyphs) {
        corners.push_back({glyph.rect.x, glyph.rect.y});
    }
    return corners;
}

// A UI text in a 400 by 100 rectangle, compared against a plain twin that no effect touches.
class TextAnimatorTest : public ::testing::Test {
protected:
    static engine::Text& MakeText(const std::string& name, const std::string& text) {
        auto& object = engine::GameObject::Create(name);
        object.AddComponent<engine::RectTransform>().SetSizeDelta({400.0f, 100.0f});
        auto& label = object.AddComponent<engine::Text>();
        label.SetText(text);
        return label;
    }

    void Animate() {
        text.GetGameObject().AddComponent<TextAnimator>();
        text.GetGameObject().AddComponent<TextAnimatorPlayer>();
    }

    // Members are built in this order, so the harness exists before MakeText creates the first
    // object, and it is destroyed after the other members.
    EngineHarness harness;
    engine::Text& text = MakeText("Animated", "");
    engine::Text& plain = MakeText("Plain", "");
};

TEST_F(TextAnimatorTest, EveryEffectTagAndACustomOneAreLeftOutOfTheDrawnText) {
    std::string tagged = "Hi";
    // Tags are wrapped from the inside out, so "pend" ends up next to the letters and "sparkle"
    // outermost. That last one has to be registered through SetCustomEffects further down before
    // it counts as a tag.
    for (const char* tag : {"pend", "dangle", "fade", "rainb", "rot", "bounce", "slide", "swing", "wave",
                            "incr", "shake", "wiggle", "sparkle"}) {
        tagged = std::string("<") + tag + ">" + tagged + "</" + tag + ">";
    }
    text.SetText(tagged + " <b>ok</b>");
    // This count must be taken before Animate, while the tags are still drawn as characters.
    const std::size_t drawnWithTags = text.Layout().glyphs.size();
    Animate();
    text.GetComponent<TextAnimator>()->SetCustomEffects({"sparkle"});
    plain.SetText("Hi <b>ok</b>");

    EXPECT_GT(drawnWithTags, plain.Layout().glyphs.size()) << "without the animator the tags are text";
    EXPECT_EQ(text.Layout().glyphs.size(), plain.Layout().glyphs.size());
    EXPECT_EQ(text.PreferredSize().x, plain.PreferredSize().x) << "measured without the tags too";
    const auto animated = Corners(text.Layout());
    const auto still = Corners(plain.Layout());
    // The first two glyphs, H and i, sit inside the motion tags and may be displaced, so the
    // comparison starts with the third.
    EXPECT_EQ(std::vector(animated.begin() + 2, animated.end()), std::vector(still.begin() + 2, still.end()))
        << "the glyphs after the tags stand where they would";
}

TEST_F(TextAnimatorTest, WaveShakeAndBounceMoveTheirGlyphsFrameByFrameAndOthersStandStill) {
    Animate();
    struct Case {
        const char* tag;
        bool moves;
    };
    for (const Case& c : {Case{"wave", true}, Case{"shake", true}, Case{"bounce", true}, Case{"fade", false},
                          Case{"rainb", false}}) {
        text.SetText(std::string("ab<") + c.tag + ">cd</" + c.tag + ">");
        plain.SetText("abcd");
        std::vector<std::vector<engine::Vector2>> frames;
        for (int frame = 0; frame < 4; ++frame) {
            harness.StepFrames(5);
            frames.push_back(Corners(text.Layout()));
            const auto still = Corners(plain.Layout());
            // An assertion that stops the test, because the lines below index four glyphs.
            ASSERT_EQ(frames.back().size(), 4u) << c.tag;
            EXPECT_EQ(frames.back()[0], still[0]) << c.tag << ": outside the tag nothing moves";
            EXPECT_EQ(frames.back()[1], still[1]) << c.tag;
            // One displaced glyph of the two is enough, since a moving glyph may pass through its
            // resting place just when a frame is sampled.
            EXPECT_EQ(frames.back()[2] != still[2] || frames.back()[3] != still[3], c.moves) << c.tag;
        }
        // Four samples, five frames apart, give three neighbouring pairs, and a moving effect has
        // to change in all three. For the still effects, the check inside the loop already ties
        // both tagged glyphs to their resting places.
        EXPECT_EQ(frames[0] != frames[1] && frames[1] != frames[2] && frames[2] != frames[3], c.moves)
            << c.tag << ": the motion goes on";
    }
}

TEST_F(TextAnimatorTest, NestedMotionsAddUpAndTheTimeIsGameTime) {
    Animate();
    text.SetText("<shake><wave>Hi</wave></shake>");
    harness.StepFrames(7);
    const auto moved = Corners(text.Layout());
    engine::Time::SetTimeScale(0.0f);
    harness.StepFrames(7);
    EXPECT_EQ(Corners(text.Layout()), moved) << "a stopped game clock stops the animation";
    engine::Time::SetTimeScale(1.0f);

    // The single-effect texts have no player. One Advance call takes them to the time the nested
    // text reached over many frames, so the offsets must depend on the time and not on the number
    // of steps.
    auto& shakeOnly = MakeText("Shake", "<shake>Hi</shake>");
    shakeOnly.GetGameObject().AddComponent<TextAnimator>().Advance(
        text.GetComponent<TextAnimator>()->AnimationTime());
    auto& waveOnly = MakeText("Wave", "<wave>Hi</wave>");
    waveOnly.GetGameObject().AddComponent<TextAnimator>().Advance(
        text.GetComponent<TextAnimator>()->AnimationTime());
    plain.SetText("Hi");
    const auto rest = Corners(plain.Layout());
    const auto shake = Corners(shakeOnly.Layout());
    const auto wave = Corners(waveOnly.Layout());
    for (std::size_t glyph = 0; glyph < rest.size(); ++glyph) {
        // Each corner is the resting place plus an offset, so adding the two single results counts
        // the resting place twice and one must come off. With rest 10, shake 12 and wave 9, the
        // nested glyph belongs at 11. The tolerance absorbs float rounding.
        EXPECT_NEAR(moved[glyph].x, shake[glyph].x + wave[glyph].x - rest[glyph].x, 1e-4f);
        EXPECT_NEAR(moved[glyph].y, shake[glyph].y + wave[glyph].y - rest[glyph].y, 1e-4f);
    }
}

TEST_F(TextAnimatorTest, NoGlyphMovesOnceTheComponentsAreDisabledOrRemoved) {
    Animate();
    text.SetText("<wave>Hi</wave>");
    plain.SetText("Hi");
    harness.StepFrames(10);
    // Motion has to be proven first, or the comparison after disabling would pass for a text that
    // had not moved at all.
    ASSERT_NE(Corners(text.Layout()), Corners(plain.Layout()));

    // The plain text is still "Hi" here, so a disabled animator must go on hiding the tags while
    // it drops the offsets.
    text.GetComponent<TextAnimator>()->SetEnabled(false);
    EXPECT_EQ(Corners(text.Layout()), Corners(plain.Layout()))
        << "a disabled animator keeps the glyphs still";

    engine::Destroy(*text.GetComponent<TextAnimatorPlayer>());
    engine::Destroy(*text.GetComponent<TextAnimator>());
    // The lookup below expects the animator to be gone once this frame has run after the Destroy
    // calls.
    harness.StepFrames(1);
    ASSERT_EQ(text.GetComponent<TextAnimator>(), nullptr);
    plain.SetText("<wave>Hi</wave>");
    const auto removed = Corners(text.Layout());
    harness.StepFrames(10);
    EXPECT_EQ(Corners(text.Layout()), removed);
    EXPECT_EQ(removed, Corners(plain.Layout())) << "the text is drawn as any other, tags and all";
}

}  // namespace
