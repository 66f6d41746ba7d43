/*
 * Checks that script text becomes SDL events keyed by frame number, and that a malformed line
 * gives no script but an error that begins with the line at fault. Both tests go through
 * InputScript::Parse alone, so neither opens a window.
 */
#include <gtest/gtest.h>

#include "platform/desktop/InputScript.h"

namespace {

using desktop::InputScript;

TEST(InputScriptTest, EachLineBecomesEventsAtItsFrame) {
    std::string error;
    const auto script = InputScript::Parse(
        "# a tap, then back\n"
        "3 pointer down 10 20\n"
        "4 pointer up 10 20 right  # lifted\n"
        "\n"
        "6 key down Escape\n"
        "6 text héllo\n"
        "7 wheel 0 -2\n"
        "9 quit\n",
        error);
    ASSERT_TRUE(script.has_value()) << error;
    // Counts script lines that hold an event, not frames or SDL events: frame 6 has two such
    // lines, and a pointer line gives two events, a motion to the point and then the button.
    EXPECT_EQ(script->Size(), 6u);
    const auto down = script->EventsAt(3);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].type, SDL_MOUSEMOTION);
    EXPECT_EQ(down[1].type, SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(down[1].button.x, 10);
    EXPECT_EQ(down[1].button.y, 20);
    EXPECT_EQ(script->EventsAt(4)[1].button.button, SDL_BUTTON_RIGHT);
    const auto six = script->EventsAt(6);
    ASSERT_EQ(six.size(), 2u);
    EXPECT_EQ(six[0].key.keysym.sym, SDLK_ESCAPE);
    EXPECT_STREQ(six[1].text.text, "héllo");
    EXPECT_EQ(script->EventsAt(7)[0].wheel.y, -2);
    EXPECT_EQ(script->EventsAt(9)[0].type, SDL_QUIT);
    EXPECT_TRUE(script->EventsAt(5).empty());
}

TEST(InputScriptTest, ABadLineIsRefusedWithItsNumber) {
    struct Case {
        const char* text;
        const char* fault;
    };
    for (const Case& c :
         {Case{"x key down A", "line 1: a line starts with its frame number"},
          Case{"1 key down Nothing", "line 1: expected: key down|up"},
          Case{"1 quit\n2 pointer down 1", "line 2: expected: pointer"},
          Case{"1 pointer up 1 2 thumb", "line 1: a pointer button"},
          Case{"-1 quit", "line 1: a line starts"}, Case{"1 jump", "line 1: unknown event 'jump'"}}) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error).has_value()) << c.text;
        // Searching backwards from position 0 can match only at the start, so each case needs just
        // the beginning of its message.
        EXPECT_EQ(error.rfind(c.fault, 0), 0u) << c.text << " gave: " << error;
    }
}

}  // namespace
