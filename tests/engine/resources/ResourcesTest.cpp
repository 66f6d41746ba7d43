/*
 * Checks how content files become shared objects: which paths are accepted, how JSON turns into
 * typed records, how long loaded objects live and which folder is the root. The tests write small
 * files into a scratch folder, point an engine at it through its options and load by path without
 * an extension. Loaded objects are kept by the engine, so repeated loads are compared by pointer.
 * A Ref turns false once its object is unloaded, even while the test still holds it. The last
 * tests cover the environment variable that can replace the default root.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::LogCapture;
using engine::LogType;
using engine::Ref;
using engine::Resources;
using engine::TextAsset;

// The member initialisers serve as the defaults for keys that a file leaves out.
struct DayPlan : engine::ScriptableObject {
    std::int32_t blocks = 24;
    std::string label = "default";
    ENGINE_JSON_FIELDS(DayPlan, blocks, label)
};

struct Item : engine::ScriptableObject {
    std::int32_t id = 0;
    ENGINE_JSON_FIELDS(Item, id)
};

// The base has to be named in the macro so that Item's id is read along with seats.
struct Wagon : Item {
    std::int32_t seats = 0;
    ENGINE_JSON_FIELDS_WITH_BASE(Wagon, Item, seats)
};

struct Catalogue : engine::ScriptableObject {
    std::vector<std::int32_t> ids;
    ENGINE_JSON_FIELDS(Catalogue, ids)
};

// Abstract, so a file can be loaded as a Shape only if its "$type" names a registered concrete
// type.
struct Shape : engine::ScriptableObject {
    [[nodiscard]] virtual int Corners() const = 0;
};

struct Square : Shape {
    [[nodiscard]] int Corners() const override { return 4; }
    ENGINE_JSON_FIELDS(Square)
};

EngineHarness::Options WithContent(const std::filesystem::path& root) {
    EngineHarness::Options options;
    options.engine.contentRoot = root;
    return options;
}

class ResourcesTest : public ::testing::Test {
protected:
    // Declared before the harness so that the folder exists when the engine is given its path and
    // is removed only after the engine has gone.
    engine::testing::ScratchFolder folder;
    EngineHarness harness{WithContent(folder.Path())};
};

TEST_F(ResourcesTest, LoadsARecordNamedAfterItsFileAndKeepsIt) {
    // Leaves out label and adds a key DayPlan lacks: the first must keep its default and the
    // second must be ignored.
    folder.Write("TimeConfig/TimeConfig.json", R"({"blocks":12,"unknown":true})");

    const Ref<DayPlan> plan = Resources::Load<DayPlan>("TimeConfig/TimeConfig");
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->blocks, 12);
    EXPECT_EQ(plan->label, "default");
    EXPECT_EQ(plan->Name(), "TimeConfig");
    // Leading and doubled slashes are normalised away, so both spellings reach the same kept
    // object instead of loading a second copy.
    EXPECT_EQ(Resources::Load<DayPlan>("/TimeConfig//TimeConfig").Get(), plan.Get());

    Resources::UnloadAll();
    EXPECT_FALSE(plan);
    const Ref<DayPlan> again = Resources::Load<DayPlan>("TimeConfig/TimeConfig");
    ASSERT_TRUE(again);

    // Unloads a single asset; the path is not blocked by it, and the next load reads the file
    // again.
    Resources::UnloadAsset(*again);
    EXPECT_FALSE(again);
    EXPECT_TRUE(Resources::Load<DayPlan>("TimeConfig/TimeConfig"));
}

// Absence is an ordinary answer: a missing file, an empty path and a missing folder give nothing
// and log nothing. Files that exist but cannot be read as records are treated differently, as the
// next test shows.
TEST_F(ResourcesTest, MissingPathsGiveNoneWithoutAnError) {
    LogCapture log;
    EXPECT_FALSE(Resources::Load<DayPlan>("Nothing/Here"));
    EXPECT_FALSE(Resources::Load<DayPlan>(""));
    EXPECT_FALSE(Resources::Load<TextAsset>("Nothing"));
    EXPECT_TRUE(Resources::LoadAll<DayPlan>("No folder").empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourcesTest, BrokenFilesGiveNoneWithAnErrorNamingFileAndFault) {
    folder.Write("Broken/Syntax.json", R"({"blocks": })");
    folder.Write("Broken/List.json", "[1, 2]");
    folder.Write("Broken/Type.json", R"({"$type": 5})");
    struct Case {
        const char* path;
        const char* fault;
    };
    for (const Case& c : {Case{"Broken/Syntax", "parse error"}, Case{"Broken/List", "must be a JSON object"},
                          Case{"Broken/Type", "\"$type\" must be a text"}}) {
        // A fresh capture for each case, so that a message from an earlier file cannot satisfy the
        // checks for this one.
        LogCapture log;
        EXPECT_FALSE(Resources::Load<DayPlan>(c.path)) << c.path;
        EXPECT_TRUE(log.Contains(LogType::Error, (folder / (std::string(c.path) + ".json")).string()))
            << c.path;
        EXPECT_TRUE(log.Contains(LogType::Error, c.fault)) << c.path;
    }
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
    // Unlike a path that is merely missing, one that climbs out of the root logs an error naming
    // the path as it was asked for.
    LogCapture log;
    EXPECT_FALSE(Resources::Load<DayPlan>("../outside"));
    EXPECT_TRUE(log.Contains(LogType::Error, "../outside"));
}

TEST_F(ResourcesTest, TextAssetsReadTextFilesThenJsonFiles) {
    folder.Write("Sheets/Strings.txt", "KEY,en\nHELLO,Hello\n");
    // Not meant as a record: loaded as a TextAsset, a JSON file gives its raw text, unparsed.
    folder.Write("Sheets/Raw.json", R"({"not":"a record"})");

    const Ref<TextAsset> sheet = Resources::Load<TextAsset>("Sheets/Strings");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->text(), "KEY,en\nHELLO,Hello\n");
    EXPECT_EQ(sheet->Name(), "Strings");
    EXPECT_EQ(Resources::Load<TextAsset>("Sheets/Strings").Get(), sheet.Get());
    ASSERT_TRUE(Resources::Load<TextAsset>("Sheets/Raw"));
    EXPECT_EQ(Resources::Load<TextAsset>("Sheets/Raw")->text(), R"({"not":"a record"})");

    const auto all = Resources::LoadAll<TextAsset>("Sheets");
    ASSERT_EQ(all.size(), 2u);
    // Raw comes first because "Raw.json" sorts before "Strings.txt". The second entry is the very
    // object loaded earlier, so LoadAll and Load share what they keep.
    EXPECT_EQ(all[0]->Name(), "Raw");
    EXPECT_EQ(all[1].Get(), sheet.Get());
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderTreeInPathOrderAndSkipsOtherTypes) {
    // B is written before A so that a result in order of creation would fail. Path order gives
    // A.json, B.json and then sub/C.json.
    folder.Write("Stores/B.json", R"({"id":2})");
    folder.Write("Stores/A.json", R"({"id":1})");
    folder.Write("Stores/sub/C.json", R"({"id":3})");
    folder.Write("Stores/Trading.json", R"({"$type":"Catalogue","ids":[1,2]})");
    folder.Write("Stores/notes.txt", "not a record");

    LogCapture log;
    const auto items = Resources::LoadAll<Item>("Stores");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->Name(), "A");
    EXPECT_EQ(items[1]->Name(), "B");
    EXPECT_EQ(items[2]->Name(), "C");
    EXPECT_EQ(items[2]->id, 3);
    EXPECT_EQ(Resources::Load<Item>("Stores/sub/C").Get(), items[2].Get());
    // Checked before the mismatched load below, because LoadAll passes over other types silently
    // while a direct Load of the wrong type logs a warning.
    EXPECT_TRUE(log.Entries().empty());

    ASSERT_TRUE(Resources::Load<Catalogue>("Stores/Trading"));
    EXPECT_FALSE(Resources::Load<Item>("Stores/Trading"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Trading.json holds a record of type Catalogue, not Item"));
}

TEST_F(ResourcesTest, RegisteredDerivedTypesLoadWhereTheirBaseIsAsked) {
    // Registration lets the text in "$type" find a derived type when only the base is asked for.
    Resources::RegisterType<Wagon>();
    Resources::RegisterType<Square>();
    folder.Write("Items/Plain.json", R"({"id":1})");
    folder.Write("Items/Sleeper.json", R"({"$type":"Wagon","id":7,"seats":8})");
    folder.Write("Shapes/One.json", R"({"$type":"Square"})");
    folder.Write("Shapes/Untyped.json", "{}");

    const auto wagon = engine::RefCast<Wagon>(Resources::Load<Item>("Items/Sleeper"));
    ASSERT_TRUE(wagon);
    EXPECT_EQ(wagon->id, 7);
    EXPECT_EQ(wagon->seats, 8);
    // The kept object does not depend on the type it was asked for: loading as Item and then as
    // Wagon gives the same one.
    EXPECT_EQ(Resources::Load<Wagon>("Items/Sleeper").Get(), wagon.Get());
    EXPECT_EQ(Resources::LoadAll<Item>("Items").size(), 2u);

    const Ref<Shape> shape = Resources::Load<Shape>("Shapes/One");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->Corners(), 4);

    LogCapture log;
    // With no "$type" the record would have to be a Shape itself, which is abstract, so the load
    // fails with an error.
    EXPECT_FALSE(Resources::Load<Shape>("Shapes/Untyped"));
    EXPECT_TRUE(log.Contains(LogType::Error, "abstract"));
}

TEST_F(ResourcesTest, ANewRootUnloadsAndAnEmptyOneGoesBackToTheEnginesOwn) {
    folder.Write("Plan.json", R"({"blocks":3})");
    const Ref<DayPlan> plan = Resources::Load<DayPlan>("Plan");
    ASSERT_TRUE(plan);

    // Changing the root unloads everything from the old one, so plan turns false even though its
    // file still exists.
    Resources::SetRoot("/elsewhere/content");
    EXPECT_EQ(Resources::Root(), "/elsewhere/content");
    EXPECT_FALSE(plan);
    // An empty path restores the root from the engine's options, here the scratch folder, and
    // loading works again.
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root(), folder.Path());
    EXPECT_EQ(Resources::Load<DayPlan>("Plan")->blocks, 3);
}

TEST(ResourcesRunTest, WhatARunLoadedGoesWithItAndTheNextReadsAfresh) {
    engine::testing::ScratchFolder folder;
    folder.Write("Plan.json", R"({"blocks":3})");
    // Declared outside the block so that it outlives the first engine; it must then read as empty
    // and not keep the object alive.
    Ref<DayPlan> first;
    {
        EngineHarness harness{WithContent(folder.Path())};
        first = Resources::Load<DayPlan>("Plan");
        ASSERT_TRUE(first);
    }
    EXPECT_FALSE(first);
    // Changes the value from 3 to 4, so that an object carried over from the first run would show
    // up as a stale 3.
    folder.Write("Plan.json", R"({"blocks":4})");
    EngineHarness harness{WithContent(folder.Path())};
    EXPECT_EQ(Resources::Load<DayPlan>("Plan")->blocks, 4);
}

// Sets the content variable for its lifetime (unset while `value` is null), then puts it back.
class ContentVariable {
public:
    explicit ContentVariable(const char* value) {
        if (const char* saved = std::getenv(kName)) {
            // Copies the text, because the pointer from getenv may stop being valid once the
            // variable is changed.
            saved_ = saved;
        }
        Set(value);
    }
    // An empty optional means the variable was not set before, so it is removed again instead of
    // being left as an empty text.
    ~ContentVariable() { Set(saved_ ? saved_->c_str() : nullptr); }
    // Not copyable, since a second object would restore the variable a second time, possibly after
    // a later change.
    ContentVariable(const ContentVariable&) = delete;
    ContentVariable& operator=(const ContentVariable&) = delete;

private:
    static constexpr const char* kName = "RAILWICK_CONTENT_DIR";
    static void Set(const char* value) {
        if (value != nullptr) {
            setenv(kName, value, 1);
        } else {
            unsetenv(kName);
        }
    }
    std::optional<std::string> saved_;
};

TEST(ContentRootTest, TheBuildsContentIsTheDefaultAndTheVariableOverridesIt) {
    {
        const ContentVariable unset(nullptr);
        EngineHarness harness;
        EXPECT_TRUE(Resources::Root().is_absolute()) << Resources::Root();
        EXPECT_TRUE(Resources::Load<TextAsset>("TimeConfig/TimeConfig")) << "read from " << Resources::Root();
    }
    {
        const ContentVariable empty("");
        EngineHarness harness;
        EXPECT_TRUE(Resources::Load<TextAsset>("TimeConfig/TimeConfig"))
            << "an empty variable is no override";
    }
    const ContentVariable elsewhere("/elsewhere/content");
    {
        EngineHarness harness;
        EXPECT_EQ(Resources::Root(), "/elsewhere/content");
    }
    engine::testing::ScratchFolder folder;
    // The variable still points elsewhere at this moment, so getting the scratch folder proves
    // which of the two wins.
    EngineHarness harness{WithContent(folder.Path())};
    EXPECT_EQ(Resources::Root(), folder.Path()) << "an engine's own root comes before the variable";
}

}  // namespace
