#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/text/RichText.h"
#include "platform/engine/text/TextLayout.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::TextAlignment;
using engine::TextElement;

// Gives one character per element, so an index in the string is also the element's index and the
// length is the element count. Characters are cut down to char, so only ASCII text can be compared
// by content.
std::string Plain(const std::vector<TextElement>& elements) {
    std::string text;
    for (const TextElement& element : elements) {
        text += element.kind == TextElement::Kind::LineBreak ? '|'
                : element.kind == TextElement::Kind::Sprite  ? '@'
                                                             : static_cast<char>(element.character);
    }
    return text;
}

TEST(RichTextTest, KnownTagsStyleTheTextAndOthersStayAsWritten) {
    const engine::TextStyle base;
    const auto elements = engine::ParseRichText(
        "a<b>b<i>c</i></b><color=#FF000080>d</color><size=10>e</size>"
        "<br><sprite=2><wave>f</wave><color=nope>g",
        base, true);
    EXPECT_EQ(Plain(elements), "abcde|@<wave>f</wave><color=nope>g");
    EXPECT_FALSE(elements[0].style.bold);
    EXPECT_TRUE(elements[1].style.bold);
    EXPECT_TRUE(elements[2].style.bold && elements[2].style.italic);
    // The last two hex digits are the alpha: 0x80 is 128 of 255.
    EXPECT_EQ(elements[3].style.color, (engine::Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_FALSE(elements[3].style.bold);
    EXPECT_FLOAT_EQ(elements[4].style.size, 10.0f);
    EXPECT_EQ(elements[6].spriteIndex, 2);
    EXPECT_EQ(engine::ParseRichText("<b>x</b>", base, false).size(), 8u) << "without rich text tags are text";
    EXPECT_EQ(Plain(engine::ParseRichText("\xff!", base, true)).size(), 2u) << "a bad byte is one character";
}

// Each tag name in the list owns the mark bit of its position: wave is bit 0 and shake is bit 1.
TEST(RichTextTest, TheCallersOwnTagsAreTakenOutAndMarkWhatTheyEnclose) {
    const std::vector<std::string> own{"wave", "shake"};
    const auto elements =
        engine::ParseRichText("<shake>a<wave=2>b<br></wave></shake>c</wave><b>d</b>", {}, true, own);
    EXPECT_EQ(Plain(elements), "ab|cd");
    // The letter a is inside shake only, b and the line break are inside both, and c and d are
    // inside neither. The stray closing wave before d is removed from the text and changes no
    // marks.
    const std::vector<std::uint32_t> marks{0b10, 0b11, 0b11, 0, 0};
    for (std::size_t at = 0; at < marks.size(); ++at) {
        EXPECT_EQ(elements[at].marks, marks[at]) << at;
    }
    EXPECT_TRUE(elements[4].style.bold);
    // With rich text off, the caller's tags stay in the text as well.
    EXPECT_EQ(Plain(engine::ParseRichText("<wave>a</wave>", {}, false, own)), "<wave>a</wave>");
}

// Without a font loader the stand-in face measures 0.6 of the size a character and 1.2 a line.
class TextLayoutTest : public ::testing::Test {
protected:
    // At size 10 a character is 6 wide and a line is 12 high, and the area is 40 wide and 100
    // high.
    engine::TextGeometry Layout(const std::string& text, TextAlignment alignment, bool wrap = true) {
        engine::TextLayoutSettings settings;
        settings.style.size = 10.0f;
        settings.alignment = alignment;
        settings.wrap = wrap;
        return engine::LayoutText(text, area, settings);
    }

    EngineHarness harness;
    engine::Rect area{0, 0, 40, 100};
};

TEST_F(TextLayoutTest, WordsWrapAtTheWidthAndLinesAlign) {
    const auto wrapped = Layout("ab cd ef", TextAlignment::TopLeft);
    // "ab cd" is 30 wide, and "ef" would take it to 48: two lines.
    EXPECT_FLOAT_EQ(wrapped.width, 30.0f);
    EXPECT_FLOAT_EQ(wrapped.height, 24.0f);
    // Spaces produce no glyph, so the six glyphs are the letters and index 4 is the e that opens
    // the second line.
    ASSERT_EQ(wrapped.glyphs.size(), 6u);
    EXPECT_FLOAT_EQ(wrapped.glyphs[4].rect.x, 0.0f) << "the second line starts at the left";
    EXPECT_FLOAT_EQ(wrapped.glyphs[0].rect.YMax(), 100.0f) << "from the top";

    struct Case {
        TextAlignment alignment;
        float firstX;
        float bottom;  // of the second line's glyphs
    };
    // The two lines form a block of 24, and each glyph's bottom is 2 above the bottom of its line.
    // Centred, the block starts at (100 - 24) / 2 = 38, so the second line's glyphs are at 40, and
    // x is (40 - 30) / 2 = 5.
    for (const Case& c :
         {Case{TextAlignment::TopRight, 10.0f, 78.0f}, Case{TextAlignment::Center, 5.0f, 40.0f},
          Case{TextAlignment::BottomLeft, 0.0f, 2.0f}}) {
        const auto geometry = Layout("ab cd ef", c.alignment);
        EXPECT_FLOAT_EQ(geometry.glyphs[0].rect.x, c.firstX) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(geometry.glyphs[4].rect.y, c.bottom) << static_cast<int>(c.alignment);
    }
    EXPECT_FLOAT_EQ(Layout("ab cd ef", TextAlignment::TopLeft, false).width, 48.0f) << "unwrapped";
    // Six characters take 36 and a seventh would need 42, so the seventh starts a new line even
    // without a space.
    EXPECT_EQ(Layout("abcdefgh", TextAlignment::TopLeft).glyphs[6].rect.x, 0.0f) << "a long word is broken";
}

TEST_F(TextLayoutTest, AMissingFontIsAnErrorAndTheDefaultFace) {
    // The capture has to exist before the layout runs, or the error would not be recorded.
    engine::LogCapture log;
    engine::TextLayoutSettings settings;
    settings.font = "No Such SDF";
    const auto geometry = engine::LayoutText("x", area, settings);
    EXPECT_EQ(geometry.glyphs.size(), 1u);
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_NE(log.Entries()[0].message.find("No Such SDF"), std::string::npos);
}

}  // namespace
