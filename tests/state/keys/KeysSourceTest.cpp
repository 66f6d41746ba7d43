/*
 * Checks how a key template filled in memory becomes a C++ header. Namespace and Class are
 * parallel lists, so the table at one position belongs to the namespace at the same position, and
 * inside a table names and values are paired the same way. GenerateVarsFile gives the lines and
 * KeysHeaderText the whole text. A fault in a table to be written gives no lines at all, only
 * logged errors.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "state/keys/KeysTemplateFile.h"
#include "state/keys/VarCheckerData.h"

namespace {

using namespace Quillmoss::VoveVuzuruzad;
using engine::LogType;

// Planted in each faulty template, so the log can be searched for a value that must not appear
// there.
constexpr std::string_view kSecretValue = "s3cr3t-4pp-k3y";

// A global table, a namespaced one, and an empty one that writes nothing.
void FillSmallTemplate(VarCheckerData& keysTemplate) {
    // The empty name gives the plain namespace KeysFile, and "Shop" gives Shop::KeysFile. The
    // second table has three names but two values, so NoValue is written as an empty text and
    // isn't refused.
    keysTemplate.Namespace = {"", "Shop", "Unused::Empty"};
    keysTemplate.Class = {
        VarCheckerDataMember({"RateURL_IOS"}, {"https://example.test/app/id{0}"}),
        VarCheckerDataMember({"ProjectName", "Quoted", "NoValue"}, {"Railwick", "a \"b\"\n"}),
        VarCheckerDataMember(),
    };
}

TEST(KeysSourceTest, WritesEachNamespaceAsAHeaderOfTextConstants) {
    VarCheckerData keysTemplate;
    FillSmallTemplate(keysTemplate);

    // The template's comment isn't set here, so the two warning lines come from its default. The
    // whole text is compared, which makes blank lines and the closing namespace comments part of
    // the format.
    EXPECT_EQ(KeysHeaderText(keysTemplate),
              "// clang-format off\n"
              "//Warning: This script is generated automatically.\n"
              "//Any manual modifications will be overwritten.\n"
              "\n"
              "#pragma once\n"
              "\n"
              "#include <string_view>\n"
              "\n"
              "namespace KeysFile {\n"
              "\n"
              "inline constexpr std::string_view RateURL_IOS = \"https://example.test/app/id{0}\";\n"
              "\n"
              "}  // namespace KeysFile\n"
              "\n"
              "namespace Shop::KeysFile {\n"
              "\n"
              "inline constexpr std::string_view ProjectName = \"Railwick\";\n"
              "inline constexpr std::string_view Quoted = \"a \\\"b\\\"\\n\";\n"
              "inline constexpr std::string_view NoValue = \"\";\n"
              "\n"
              "}  // namespace Shop::KeysFile\n");
}

TEST(KeysSourceTest, AValueWithANullCharacterKeepsItsWholeLength) {
    VarCheckerData keysTemplate;
    keysTemplate.comment = "// keys\n";
    keysTemplate.Namespace = {"Shop"};
    // The length 3 is passed because a std::string built from the bare literal would stop at the
    // null and hold just "a".
    keysTemplate.Class = {VarCheckerDataMember({"Split"}, {std::string("a\0b", 3)})};

    const std::vector<std::string> lines = keysTemplate.GenerateVarsFile();

    // The generated constant needs its length for the same reason: a string_view made from the
    // literal alone would end at the null. Other constants are written as a plain literal.
    EXPECT_NE(std::ranges::find(
                  lines, R"(inline constexpr std::string_view Split = std::string_view("a\000b", 3);)"),
              lines.end());
}

TEST(KeysSourceTest, RefusesTablesThatWouldNotCompileAndNamesEveryFault) {
    struct Case {
        const char* what;
        std::vector<std::string> namespaces;
        std::vector<VarCheckerDataMember> tables;
        std::string comment;
        std::string_view logged;
    };
    const std::string comment = "// keys\n";
    const Case cases[] = {
        {"constant starts with a digit",
         {"Shop"},
         {VarCheckerDataMember({"9Lives"}, {"v"})},
         comment,
         "\"9Lives\""},
        {"constant is a keyword", {"Shop"}, {VarCheckerDataMember({"delete"}, {"v"})}, comment, "\"delete\""},
        {"constant injects code",
         {"Shop"},
         {VarCheckerDataMember({"X = \"\"; int evil"}, {"v"})},
         comment,
         R"("X = \"\"; int evil")"},
        {"constant repeats",
         {"Shop"},
         {VarCheckerDataMember({"Key", "Key"}, {"a", "b"})},
         comment,
         "\"Key\" of \"Shop\" is declared twice"},
        {"namespace is not a name",
         {"Shop.Keys"},
         {VarCheckerDataMember({"Key"}, {"v"})},
         comment,
         "\"Shop.Keys\""},
        {"namespace repeats",
         {"Shop", "Shop"},
         {VarCheckerDataMember({"A"}, {"v"}), VarCheckerDataMember({"B"}, {"v"})},
         comment,
         "\"Shop\" has two tables"},
        {"comment line is code",
         {"Shop"},
         {VarCheckerDataMember({"Key"}, {"v"})},
         "// keys\n#define Key 1\n",
         "line 2 of the header comment"},
        {"namespaces and tables differ in number",
         {"Shop", "Extra"},
         {VarCheckerDataMember({"Key"}, {"v"})},
         comment,
         "2 namespaces but has 1 tables"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        VarCheckerData keysTemplate;
        keysTemplate.comment = each.comment;
        keysTemplate.Namespace = each.namespaces;
        keysTemplate.Class = each.tables;
        // Every table also gets the secret as a constant. In these cases names and values are
        // equal in number, so the two additions pair up: with "Key" declared twice, "Secret"
        // becomes the third name and gets the third value. The tables are copies, so the cases
        // stay as written.
        for (VarCheckerDataMember& table : keysTemplate.Class) {
            table.Value.emplace_back(kSecretValue);
            table.Variable.emplace_back("Secret");
        }
        engine::LogCapture log;

        // The result is empty even though the "Secret" constant is valid: one fault stops the
        // whole header, so no partial one can be written.
        EXPECT_TRUE(keysTemplate.GenerateVarsFile().empty());
        EXPECT_TRUE(log.Contains(LogType::Error, each.logged));
        EXPECT_TRUE(log.Contains(LogType::Error, "nothing was generated"));
        // Names may be quoted in a message, values may not, and this holds for every entry logged,
        // not just the one looked for above.
        for (const engine::LogEntry& entry : log.Entries()) {
            EXPECT_EQ(entry.message.find(kSecretValue), std::string::npos) << entry.message;
        }
    }
}

TEST(KeysSourceTest, ABadNameInATableWithoutConstantsChangesNothing) {
    VarCheckerData keysTemplate;
    keysTemplate.comment = "// keys\n";
    // The bad namespace belongs to the empty table, for which nothing is written, so its name
    // can't break the header. "Shop" is still generated; with a constant in the first table the
    // template would be refused.
    keysTemplate.Namespace = {"not a namespace", "Shop"};
    keysTemplate.Class = {VarCheckerDataMember(), VarCheckerDataMember({"Key"}, {"v"})};

    EXPECT_FALSE(keysTemplate.GenerateVarsFile().empty());
}

}  // namespace
