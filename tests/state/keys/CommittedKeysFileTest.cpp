/*
 * Keeps the committed key template and the header generated from it in step, and checks what both
 * hold. The header is generated again in memory and compared with the file's text, and the
 * template is merged with itself to show that nothing would change. Further tests look at the
 * constants as compiled into this program and at the faults logged for templates that can't be
 * read or parsed. Several failure messages name the command to run.
 */
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/sys/Files.h"
#include "state/keys/KeysFile.h"
#include "state/keys/KeysTemplateFile.h"
#include "tests/state/keys/KeysPaths.h"

namespace {

using namespace Quillmoss::VoveVuzuruzad;

std::filesystem::path TemplateFile() {
    return keys_test::RepositoryRoot() / "content" / "keys" / "VarCheckerData.json";
}

// The same header is also included above: the first test reads it as text, the identifier test
// uses its compiled constants.
std::filesystem::path HeaderFile() {
    return keys_test::RepositoryRoot() / "state" / "keys" / "KeysFile.h";
}

TEST(CommittedKeysFileTest, TheCommittedHeaderIsWhatTheCommittedTemplateGenerates) {
    const auto keysTemplate = LoadKeysTemplate(TemplateFile());
    ASSERT_NE(keysTemplate, nullptr);

    const auto generated = KeysHeaderText(*keysTemplate);

    // The comparison below is between two optionals, and two empty ones are equal. Without this
    // stop, a refused template together with an unreadable header would pass.
    ASSERT_TRUE(generated.has_value());
    EXPECT_EQ(sys::Files::ReadAllText(HeaderFile()), generated)
        << "run: railwick_keysgen generate (from the repository's root)";
}

TEST(CommittedKeysFileTest, TheCommittedTemplateAlreadyHoldsEveryTemplateName) {
    const auto text = sys::Files::ReadAllText(TemplateFile());
    ASSERT_TRUE(text.has_value());
    // The text is parsed twice to get two separate objects, one to merge from and one to merge
    // into.
    const auto keysTemplate = ParseKeysTemplate(*text, "template");
    const auto merged = ParseKeysTemplate(*text, "merged");
    ASSERT_NE(keysTemplate, nullptr);
    ASSERT_NE(merged, nullptr);

    // UpdateJSON returns text without the final line break that the file has, so one is added. The
    // match is on exact text, so a template reformatted by hand fails here even when its data is
    // unchanged.
    EXPECT_EQ(keysTemplate->UpdateJSON(*merged) + "\n", *text)
        << "run: railwick_keysgen merge content/keys/VarCheckerData.json";
}

// Plain comparisons hold for every char value, where std::isdigit is undefined for most negative
// ones.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length must match exactly, and capital A to F are refused.
bool IsLowerHex(std::string_view text, std::size_t digits) {
    return text.size() == digits &&
           std::ranges::all_of(text, [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); });
}

bool IsDigits(std::string_view text, std::size_t digits) {
    return text.size() == digits && std::ranges::all_of(text, IsDigit);
}

// "<prefix><16-digit publisher>~<10-digit application>"; gives the publisher, or empty when malformed.
std::string_view PublisherOf(std::string_view applicationId) {
    constexpr std::string_view kPrefix = "ca-app-pub-";
    // The prefix has no '~', so once it matches, the tilde lies behind it and the length computed
    // for the publisher can't wrap below zero. The npos check comes before the substr, because
    // npos + 1 is 0 and the whole text would be tested as the application part.
    const auto tilde = applicationId.find('~');
    if (!applicationId.starts_with(kPrefix) || tilde == std::string_view::npos ||
        !IsDigits(applicationId.substr(tilde + 1), 10)) {
        return {};
    }
    const std::string_view publisher = applicationId.substr(kPrefix.size(), tilde - kPrefix.size());
    return IsDigits(publisher, 16) ? publisher : std::string_view();
}

TEST(CommittedKeysFileTest, TheServiceIdentifiersHaveTheShapesTheServicesExpect) {
    namespace keys = VoveVuzuruzad::KeysFile;
    EXPECT_EQ(keys::ProjectName, "Railwick");
    EXPECT_TRUE(IsLowerHex(keys::Ironsource_IOSNormal, 9));
    EXPECT_TRUE(IsLowerHex(keys::Ironsource_AndroidNormal, 9));
    // The Coppa keys must equal the normal ones on both platforms, so changing one alone breaks
    // this test.
    EXPECT_EQ(keys::Ironsource_IOSCoppa, keys::Ironsource_IOSNormal);
    EXPECT_EQ(keys::Ironsource_AndroidCoppa, keys::Ironsource_AndroidNormal);
    // Checked before the comparison, since two malformed identifiers would both give an empty
    // publisher and count as equal. The publisher is shared by the platforms, while the whole
    // identifiers must differ.
    EXPECT_FALSE(PublisherOf(keys::Admob_IOS).empty());
    EXPECT_EQ(PublisherOf(keys::Admob_Android), PublisherOf(keys::Admob_IOS));
    EXPECT_NE(keys::Admob_Android, keys::Admob_IOS);
    EXPECT_TRUE(keys::DefaultShareText.starts_with("#Railwick "));
    EXPECT_NE(keys::DefaultShareText.find(keys::ShareURL), std::string_view::npos);

    EXPECT_EQ(AdjustKeys::KeysFile::Token_Android, "xxxxxxxxxxxx");
    EXPECT_EQ(AdjustKeys::KeysFile::Subscription_Purchase_IOS, "xxxxxx");
    EXPECT_EQ(Languages::KeysFile::MainFont, "Relay-Bold SDF");
    EXPECT_TRUE(Firebase::KeysFile::FirebaseURL.starts_with("https://"));
    // The URL must keep its "{0}" placeholder for a value to be put in.
    EXPECT_NE(::KeysFile::RateURL_IOS.find("{0}"), std::string_view::npos);
}

TEST(KeysTemplateFileTest, RefusesATemplateThatWouldLoseTablesAndSaysWhere) {
    struct Case {
        std::string text;
        std::string_view logged;
    };
    // The first text breaks off inside a list, so the parser fails with a value already read. The
    // second has 600 nested lists, to meet the depth limit. The rest are valid JSON of the wrong
    // shape, and their messages give the path to the fault, such as "Class"[0]."Value".
    const Case cases[] = {
        {R"({"Class": [{"Value": ["s3cr3t)", "bad-template: not valid JSON (at byte"},
        {std::string(600, '[') + std::string(600, ']'), "nested deeper than"},
        {"[]", "a key-table template is a JSON object"},
        {R"({"Class": "oops"})", R"("Class" is not a list of tables)"},
        {R"({"Class": [7]})", R"("Class"[0] is not a table)"},
        {R"({"Class": [{"Variable": ["A"], "Value": [1]}]})", R"("Class"[0]."Value" is not a list of texts)"},
        {R"({"Namespace": "A"})", R"("Namespace" is not a list of texts)"},
        {R"({"Vars": [["A"]]})", R"("Vars" is not a list of tables of text rows)"},
        {R"({"comment": 3})", R"("comment" is not a text)"},
    };
    for (const Case& each : cases) {
        // A new capture for each case, so a message logged by an earlier one can't satisfy this
        // check.
        engine::LogCapture log;
        EXPECT_EQ(ParseKeysTemplate(each.text, "bad-template"), nullptr) << each.text;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, each.logged)) << each.text;
        // A template can hold keys, so the message gives the position of a syntax error and not
        // the text around it.
        EXPECT_FALSE(log.Contains(engine::LogType::Error, "s3cr3t"));
    }
}

TEST(KeysTemplateFileTest, AMissingFileIsALoggedFault) {
    engine::LogCapture log;
    // A missing file ends in null like a faulty one, so callers need a single check; the log tells
    // the two apart.
    EXPECT_EQ(LoadKeysTemplate(keys_test::FixtureFolder() / "absent.json"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "cannot read the template"));
}

}  // namespace
