/*
 * Checks how the project's key tables relate to the framework's template held in the same object.
 * Collections and Vars are the template side, Namespace and Class the project side, and each pair
 * is matched by position. The fixture gives the two sides different positions for the same
 * collection, so a lookup has to go from a project index to a name and then to the template. The
 * later tests copy the template over the project, merge a newer template into it, and load the
 * shipped file through the engine's resources.
 */
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/json/Json.h"
#include "platform/engine/resources/Resources.h"
#include "state/keys/KeysTemplateFile.h"
#include "state/keys/VarCheckerData.h"
#include "state/keys/VarCheckerDataMember.h"
#include "tests/state/keys/KeysPaths.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace Quillmoss::VoveVuzuruzad;
using Names = std::vector<std::string>;

TEST(VarCheckerDataMemberTest, KeepsNamesUniqueAndTheListsParallel) {
    // Three names come with one value, so the constructor pads the values with empty texts until
    // both lists have the same length.
    VarCheckerDataMember member(VarCheckerData::Table{{"A", "B", "C"}, {"1"}});
    EXPECT_EQ(member.Value, (Names{"1", "", ""}));

    // Only "D" is new. "A" is already there and keeps "1" instead of taking "changed", and an
    // empty name is not added at all.
    member.AddVariable("D", "4");
    member.AddVariable("A", "changed");
    member.AddVariable("", "empty");
    EXPECT_EQ(member.Variable, (Names{"A", "B", "C", "D"}));
    EXPECT_EQ(member.Value, (Names{"1", "", "", "4"}));

    // Removal works by name or by position. Without "B" the names are A, C, D; position 0 then
    // takes "A" and leaves C, D. Position 2 is now past the end and -1 is before the start, so
    // both change nothing, as does the unknown name.
    member.RemoveVariable("B");
    member.RemoveVariable("missing");
    member.RemoveVariable(0);
    member.RemoveVariable(2);
    member.RemoveVariable(-1);
    EXPECT_EQ(member.Variable, (Names{"C", "D"}));
    EXPECT_EQ(member.Value, (Names{"", "4"}));
}

// The framework's template has the global and "Ads" collections; the project has added "Fonts" between them
// and one name of its own to "Ads".
class VarCheckerDataTest : public testing::Test {
protected:
    VarCheckerDataTest() {
        data.Collections = {"", "Ads"};
        // "Token" exists only on this template side, which gives the tests a template name that
        // the project lacks.
        data.Vars = {
            {{"RateURL"}, {"https://example.test/rate"}},
            {{"AppKey", "Token"}, {"template-key", "xxxxxx"}},
        };
        data.Namespace = {"", "Fonts", "Ads"};
        // "Ads" is at index 2 here but at index 1 in the template, so using a project index
        // directly on the template would fail these tests.
        data.Class = {
            VarCheckerDataMember({"RateURL"}, {"https://example.test/rate"}),
            VarCheckerDataMember({"MainFont"}, {"Relay-Bold SDF"}),
            VarCheckerDataMember({"AppKey", "Own"}, {"project-key", "mine"}),
        };
    }

    VarCheckerData data;
};

TEST_F(VarCheckerDataTest, SystemCollectionsAreTheTemplatesByIndexOrName) {
    struct ByIndex {
        int index;
        bool system;
        int colIndex;
    };
    // Indexes are the project's: 2 is "Ads" and yields template index 1, while 1 is "Fonts", which
    // the template does not have. 3 and -1 lie just outside the list on either side.
    for (const ByIndex& each : {ByIndex{0, true, 0}, ByIndex{1, false, -1}, ByIndex{2, true, 1},
                                ByIndex{3, false, -1}, ByIndex{-1, false, -1}}) {
        // Starting from 99 shows that a miss writes -1 to the output and does not leave it
        // untouched.
        int colIndex = 99;
        EXPECT_EQ(data.IsSystemCollection(each.index, colIndex), each.system) << each.index;
        EXPECT_EQ(colIndex, each.colIndex) << each.index;
    }
    struct ByName {
        std::string_view name;
        bool system;
        int colIndex;
    };
    // The empty name is a real collection, the global one, and must not be taken for a missing
    // name.
    for (const ByName& each : {ByName{"", true, 0}, ByName{"Fonts", false, -1}, ByName{"Ads", true, 1},
                               ByName{"Missing", false, -1}}) {
        int colIndex = 99;
        EXPECT_EQ(data.IsSystemCollection(each.name, colIndex), each.system) << each.name;
        EXPECT_EQ(colIndex, each.colIndex) << each.name;
    }
}

TEST_F(VarCheckerDataTest, SystemVariablesAreTemplateNamesTheProjectHolds) {
    // The same variable is reached by all four mixes of index and name. Each needs the name on
    // both sides: in the project's member and in the matching template collection.
    EXPECT_TRUE(data.IsSystemVar(2, 0));
    EXPECT_TRUE(data.IsSystemVar(2, "AppKey"));
    EXPECT_TRUE(data.IsSystemVar("Ads", 0));
    EXPECT_TRUE(data.IsSystemVar("Ads", "AppKey"));
    EXPECT_TRUE(data.IsSystemVar("", "RateURL"));

    EXPECT_FALSE(data.IsSystemVar("Ads", "Own"));         // the project's own name
    EXPECT_FALSE(data.IsSystemVar("Ads", "Token"));       // a template name the project lacks
    EXPECT_FALSE(data.IsSystemVar(2, 2));                 // past the member's names
    EXPECT_FALSE(data.IsSystemVar(3, 0));                 // past the members
    EXPECT_FALSE(data.IsSystemVar("Fonts", "MainFont"));  // not a template collection
    EXPECT_FALSE(data.IsSystemVar("Missing", "AppKey"));
}

TEST_F(VarCheckerDataTest, DefaultsComeFromTheTemplateAndValuesFromTheProject) {
    // The position is looked up in the project and its name in the template: (2, 0) is "AppKey",
    // whose template value is "template-key" although the project holds "project-key". "Own" at
    // (2, 1) and the whole of "Fonts" have no template value.
    EXPECT_EQ(data.DefaultValue(2, 0), "template-key");
    EXPECT_EQ(data.DefaultValue(2, 1), std::nullopt);
    EXPECT_EQ(data.DefaultValue(1, 0), std::nullopt);

    EXPECT_EQ(data.GetStativVar("Ads", "AppKey"), "project-key");
    EXPECT_EQ(data.GetStativVar("Fonts", "MainFont"), "Relay-Bold SDF");
    // The template's value is no fallback here: "Token" has one, but the project does not hold the
    // name.
    EXPECT_EQ(data.GetStativVar("Ads", "Token"), std::nullopt);
    EXPECT_EQ(data.GetStativVar("Missing", "AppKey"), std::nullopt);
}

TEST_F(VarCheckerDataTest, CreatingATemplateCopiesTheFrameworksTables) {
    // This replaces the project side and does not merge: "Fonts", "Own" and "project-key" are all
    // gone afterwards.
    data.FillFromTemplate();

    EXPECT_EQ(data.Namespace, (Names{"", "Ads"}));
    ASSERT_EQ(data.Class.size(), 2U);
    EXPECT_EQ(data.Class[1], VarCheckerDataMember({"AppKey", "Token"}, {"template-key", "xxxxxx"}));
}

TEST_F(VarCheckerDataTest, MergeAddsWhatIsMissingAtTheTemplatesPlacesAndKeepsEverythingElse) {
    VarCheckerData framework;
    framework.Collections = {"", "Database", "Ads"};
    framework.Vars = {
        {{"RateURL"}, {"https://example.test/new-rate"}},
        {{"Url"}, {"https://db.example.test"}},
        {{"First", "AppKey", "Token", "Last"}, {"f", "new-key", "xxxxxx", "l"}},
    };

    // The object called supplies the template, and the argument is the project, which is changed
    // in place as well as returned as text.
    const std::string merged = framework.UpdateJSON(data);

    // "Database" lands right after the global collection, its predecessor in the template, and
    // "Fonts" keeps its place before "Ads".
    EXPECT_EQ(data.Namespace, (Names{"", "Database", "Fonts", "Ads"}));
    ASSERT_EQ(data.Class.size(), 4U);
    EXPECT_EQ(data.Class[0], VarCheckerDataMember({"RateURL"}, {"https://example.test/rate"}));
    EXPECT_EQ(data.Class[1], VarCheckerDataMember({"Url"}, {"https://db.example.test"}));
    EXPECT_EQ(data.Class[2], VarCheckerDataMember({"MainFont"}, {"Relay-Bold SDF"}));
    // Template names come first in template order and the project's "Own" moves behind them.
    // "AppKey" keeps the project's value, while names that were missing arrive with the template's
    // values.
    EXPECT_EQ(data.Class[3], VarCheckerDataMember({"First", "AppKey", "Token", "Last", "Own"},
                                                  {"f", "project-key", "xxxxxx", "l", "mine"}));

    // Reading the text back shows that it carries the same tables as the object in memory.
    const auto reread = ParseKeysTemplate(merged, "merged");
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->Namespace, data.Namespace);
    EXPECT_EQ(reread->Class, data.Class);
    EXPECT_EQ(reread->Collections, data.Collections);  // the merged one keeps its own template

    // A second merge finds nothing missing, so it must give the identical text.
    const std::string again = framework.UpdateJSON(data);
    EXPECT_EQ(again, merged);
}

TEST(VarCheckerDataInstanceTest, LoadsTheTemplateFromTheResources) {
    const EngineHarness harness;
    engine::Resources::SetRoot(keys_test::RepositoryRoot() / "content" / "keys");
    // The results are taken into locals and the root is put back before the first assertion, so a
    // failed ASSERT cannot leave the changed root behind for other tests.
    const engine::Ref<VarCheckerData> loaded = VarCheckerData::Instance();
    const bool found = loaded.Get() != nullptr;
    const auto projectName = found ? loaded->GetStativVar("VoveVuzuruzad", "ProjectName") : std::nullopt;
    engine::Resources::SetRoot({});

    ASSERT_TRUE(found);
    EXPECT_EQ(projectName, "Railwick");
    EXPECT_EQ(VarCheckerData::Instance().Get(), nullptr);  // the game's own resources hold no template
}

}  // namespace
