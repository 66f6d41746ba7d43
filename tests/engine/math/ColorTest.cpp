/*
 * Tests colours with real channels, their byte form and the conversion to and from hue, saturation
 * and value. Real channels may leave the range 0 to 1 until they are converted to bytes.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"

namespace engine {
namespace {

TEST(ColorTest, NamedColoursAreTheEngineOnes) {
    EXPECT_TRUE(Color::gray.Equals({0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(Color::grey.Equals(Color::gray));
    EXPECT_TRUE(Color::clear.Equals({0.0f, 0.0f, 0.0f, 0.0f}));
    // Yellow is not pure: its bytes are 255, 235, 4.
    EXPECT_EQ(Color32(Color::yellow), Color32(255, 235, 4, 255));
    EXPECT_EQ((Color{1.0f, 0.5f, 0.0f}.a), 1.0f);
}

TEST(ColorTest, LerpClampsAndTintMultipliesChannels) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color::gray);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 4.0f), Color::white);
    // Without clamping, a factor of 2 goes past white and takes alpha along.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::white, 2.0f), (Color{2.0f, 2.0f, 2.0f, 2.0f}));
    EXPECT_EQ((Color::white * Color{0.2f, 0.4f, 0.6f, 0.8f}), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(Color::gray * 2.0f, (Color{1.0f, 1.0f, 1.0f, 2.0f}));
}

TEST(ColorTest, BytesRoundAndClamp) {
    // 0.5 times 255 is 127.5 and rounds up to 128; values outside 0 to 1 are clamped first.
    EXPECT_EQ(Color32(Color{0.5f, 1.5f, -1.0f, 1.0f}), Color32(128, 255, 0, 255));
    const Color back = Color32(51, 102, 0, 255);
    EXPECT_EQ(back, (Color{0.2f, 0.4f, 0.0f, 1.0f}));
    // Here the alpha of 127.5 becomes 127: blending bytes drops the fraction, whereas the
    // conversion above rounds.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {200, 100, 50, 255}, 0.5f), Color32(100, 50, 25, 127));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {200, 100, 50, 255}, 9.0f), Color32(200, 100, 50, 255));
}

TEST(ColorTest, HsvRoundTrip) {
    const Color::Hsv orange = Color::RGBToHSV({1.0f, 0.5f, 0.0f});
    // Hue is a fraction of the full circle, so 30 degrees is about 0.083.
    EXPECT_NEAR(orange.h, 30.0f / 360.0f, 1e-5f);
    EXPECT_FLOAT_EQ(orange.s, 1.0f);
    EXPECT_FLOAT_EQ(orange.v, 1.0f);
    EXPECT_EQ(Color::HSVToRGB(orange.h, orange.s, orange.v), (Color{1.0f, 0.5f, 0.0f}));
    EXPECT_EQ(Color::HSVToRGB(2.0f / 3.0f, 1.0f, 1.0f), Color::blue);
    EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 0.5f), Color::gray);
    // With false as the last argument, a value of 2 still gives plain red.
    EXPECT_EQ(Color::HSVToRGB(0.0f, 1.0f, 2.0f, false), Color::red);
    // Hue is not checked, since black has none.
    const Color::Hsv black = Color::RGBToHSV(Color::black);
    EXPECT_EQ(black.s, 0.0f);
    EXPECT_EQ(black.v, 0.0f);
}

}  // namespace
}  // namespace engine
