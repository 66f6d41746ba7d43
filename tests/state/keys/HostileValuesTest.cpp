/*
 * Checks that awkward values, such as quotes, nulls and control characters, survive the way from a
 * JSON template through the generated header and the compiler. The first test shows that the
 * fixture header is still what the generator writes, and the second compares its compiled
 * constants with the values read from the template. A change in escaping therefore calls for a
 * newly generated fixture header.
 */
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/sys/Files.h"
#include "state/keys/KeysTemplateFile.h"
#include "tests/state/keys/KeysPaths.h"
#include "tests/state/keys/fixture/HostileKeysFile.h"

namespace {

using namespace Quillmoss::VoveVuzuruzad;

std::filesystem::path TemplateFile() {
    return keys_test::FixtureFolder() / "HostileKeys.json";
}

// The fixture header was generated from the fixture template and compiled with this test, so the compiler
// itself reads the escapes back.
TEST(HostileValuesTest, TheFixtureHeaderIsWhatItsTemplateGenerates) {
    const auto keysTemplate = LoadKeysTemplate(TemplateFile());
    ASSERT_NE(keysTemplate, nullptr);

    EXPECT_EQ(sys::Files::ReadAllText(keys_test::FixtureFolder() / "HostileKeysFile.h"),
              KeysHeaderText(*keysTemplate))
        << "run: railwick_keysgen generate tests/state/keys/fixture/HostileKeys.json "
           "tests/state/keys/fixture/HostileKeysFile.h";
}

TEST(HostileValuesTest, EveryCompiledConstantHoldsTheAuthoredBytes) {
    namespace keys = KeysFixture::KeysFile;
    // Each name is the lookup key in the template and must match its constant. The pairs are
    // listed by hand, so a constant added to the fixture isn't checked until it gets a line here.
    const struct {
        std::string_view name;
        std::string_view compiled;
    } constants[] = {
        {"Quote", keys::Quote},
        {"Backslash", keys::Backslash},
        {"LineBreaks", keys::LineBreaks},
        {"Nul", keys::Nul},
        {"ControlThenDigit", keys::ControlThenDigit},
        {"Delete", keys::Delete},
        {"Trigraph", keys::Trigraph},
        {"Utf8", keys::Utf8},
        {"BidiOverride", keys::BidiOverride},
        {"ZeroWidthJoiner", keys::ZeroWidthJoiner},
        {"LineSeparator", keys::LineSeparator},
        {"CommentMarkers", keys::CommentMarkers},
        {"Empty", keys::Empty},
    };
    const auto keysTemplate = LoadKeysTemplate(TemplateFile());
    ASSERT_NE(keysTemplate, nullptr);

    for (const auto& constant : constants) {
        // The lookup uses the namespace as authored, "KeysFixture"; the inner KeysFile in the
        // compiled path is added by the generator.
        const auto authored = keysTemplate->GetStativVar("KeysFixture", constant.name);
        // Stops at a name the template lacks, as the next line dereferences the result.
        ASSERT_TRUE(authored.has_value()) << constant.name;
        EXPECT_EQ(std::string(constant.compiled), *authored) << constant.name;
    }
    // The comparison above would hold if both sides were cut at the null in the same way; the
    // fixed length of 3 rules that out.
    EXPECT_EQ(keys::Nul.size(), 3U);
    EXPECT_EQ(KeysFixture::Nested::KeysFile::Nested, "inner");
}

}  // namespace
