/*
 * Tests the mapping between records and JSON text. Each record lists its fields with a macro;
 * ToJson writes them in that order, FromJson starts from a default record, and FromJsonOverwrite
 * changes an existing one. Most read cases rest on one rule: a member that is missing or does not
 * fit leaves the field as it was. Text that cannot be parsed is logged as an error and changes
 * nothing. Later cases cover the writer's number and string forms, renamed, private and inherited
 * fields, the hook after reading, and object references.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"

namespace {

using engine::JsonUtility;

// The values have a gap, so the number written for Evening is 2 and not its position, 1.
enum class Period : std::int32_t { Morning = 0, Evening = 2 };

struct Slot {
    std::int32_t hour = 0;
    std::string label;
    ENGINE_JSON_FIELDS(Slot, hour, label)
};

// One field of each supported kind. Several defaults differ from zero or empty, so a field that
// kept its default can be told from one that was reset.
struct Plan {
    std::int32_t count = 7;
    std::int64_t ticks = 0;
    float ratio = 0.5f;
    double precise = 0.0;
    bool open = false;
    std::string title = "untitled";
    Period period = Period::Morning;
    Slot first;
    std::vector<Slot> slots;
    std::vector<std::int32_t> numbers;
    // The order of this list is the order of the written members.
    ENGINE_JSON_FIELDS(Plan, count, ticks, ratio, precise, open, title, period, first, slots, numbers)
};

TEST(JsonUtilityTest, WritesFieldsInDeclarationOrderCompactly) {
    Plan plan;
    plan.count = -3;
    // This is 2 to the power 53 plus 1, which a double cannot hold, so 64-bit integers must not
    // pass through a real on the way to text.
    plan.ticks = 9007199254740993;
    // Has to come out as 0.1. Widened to a double first, the same value would print as
    // 0.10000000149011612.
    plan.ratio = 0.1f;
    plan.precise = 2.5;
    plan.open = true;
    plan.title = "Line \"A\"";
    plan.period = Period::Evening;
    plan.first = {6, "dawn"};
    plan.slots = {{1, "a"}, {2, "b"}};
    plan.numbers = {4, 5};

    EXPECT_EQ(JsonUtility::ToJson(plan),
              R"({"count":-3,"ticks":9007199254740993,"ratio":0.1,"precise":2.5,"open":true,)"
              R"("title":"Line \"A\"","period":2,"first":{"hour":6,"label":"dawn"},)"
              R"("slots":[{"hour":1,"label":"a"},{"hour":2,"label":"b"}],"numbers":[4,5]})");
}

TEST(JsonUtilityTest, PrettyPrintIndentsByFourBlanks) {
    const Slot slot{3, "x"};
    EXPECT_EQ(JsonUtility::ToJson(slot, true), "{\n    \"hour\": 3,\n    \"label\": \"x\"\n}");
}

TEST(JsonUtilityTest, RoundTripsEveryKind) {
    Plan plan;
    plan.count = std::numeric_limits<std::int32_t>::min();
    plan.ticks = std::numeric_limits<std::int64_t>::max();
    plan.ratio = 3.4028235e38f;
    // The sum is 0.30000000000000004 and not 0.3, so it reads back equal only if enough digits are
    // written.
    plan.precise = 0.1 + 0.2;
    plan.open = true;
    // Mixes a two-byte UTF-8 letter, which is written as it is, with control characters that JSON
    // requires to be escaped.
    plan.title = "caf\xC3\xA9\n\ttab";
    plan.period = Period::Evening;
    plan.first = {23, "late"};
    plan.slots = {{0, ""}};
    plan.numbers = {-1, 0, 1};

    const Plan read = JsonUtility::FromJson<Plan>(JsonUtility::ToJson(plan));

    EXPECT_EQ(read.count, plan.count);
    EXPECT_EQ(read.ticks, plan.ticks);
    EXPECT_EQ(read.ratio, plan.ratio);
    EXPECT_EQ(read.precise, plan.precise);
    EXPECT_EQ(read.open, plan.open);
    EXPECT_EQ(read.title, plan.title);
    EXPECT_EQ(read.period, plan.period);
    EXPECT_EQ(read.first.label, "late");
    ASSERT_EQ(read.slots.size(), 1u);
    EXPECT_EQ(read.numbers, plan.numbers);
}

TEST(JsonUtilityTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    engine::LogCapture log;
    const Plan read =
        JsonUtility::FromJson<Plan>(R"({"title":"set","extra":{"deep":[1,2]},"first":{"label":"x"}})");

    EXPECT_EQ(read.title, "set");
    EXPECT_EQ(read.count, 7);
    EXPECT_EQ(read.ratio, 0.5f);
    // The nested record is filled by the same rule: label comes from the text, and hour, which is
    // absent, keeps its 0.
    EXPECT_EQ(read.first.label, "x");
    EXPECT_EQ(read.first.hour, 0);
    // Neither the missing members nor the unknown nested "extra" count as errors.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

struct WrongKindCase {
    const char* text;
    // Shown when a case fails, as the text alone does not say what is wrong with it.
    const char* why;
};

TEST(JsonUtilityTest, MemberOfWrongKindOrOutOfRangeKeepsItsDefault) {
    // Each text is valid JSON with one member that does not fit its field. 2147483648, for
    // example, is one more than a 32-bit integer can hold.
    const WrongKindCase cases[] = {
        {R"({"count":"12"})", "text into an integer"},
        {R"({"count":2147483648})", "beyond 32 bits"},
        {R"({"count":1.5})", "a fraction into an integer"},
        {R"({"count":null})", "null into an integer"},
        {R"({"ratio":"0.1"})", "text into a real"},
        {R"({"ratio":1e300})", "beyond the range of a single real"},
        {R"({"open":1})", "a number into a flag"},
        {R"({"title":5})", "a number into a text"},
        {R"({"title":null})", "null into a text"},
        {R"({"period":"Evening"})", "a name into an enumeration"},
        {R"({"first":[1]})", "a list into a record"},
        {R"({"numbers":{"a":1}})", "an object into a list"},
    };
    for (const auto& c : cases) {
        const Plan read = JsonUtility::FromJson<Plan>(c.text);
        const Plan fresh;
        // The record has no equality operator, so the two are compared through their written form,
        // which also shows that no other field changed.
        EXPECT_EQ(JsonUtility::ToJson(read), JsonUtility::ToJson(fresh)) << c.why;
    }
}

TEST(JsonUtilityTest, IntegralRealsAndIntegersConvertToTheFieldsKind) {
    // 5.0 has no fraction and so fits an integer, unlike the 1.5 refused above. -9.0e15 is small
    // enough for a double to hold it exactly, so it converts without loss.
    const Plan read = JsonUtility::FromJson<Plan>(R"({"count":5.0,"ratio":2,"precise":-7,"ticks":-9.0e15})");
    EXPECT_EQ(read.count, 5);
    EXPECT_EQ(read.ratio, 2.0f);
    EXPECT_EQ(read.precise, -7.0);
    EXPECT_EQ(read.ticks, -9000000000000000);
}

TEST(JsonUtilityTest, ListElementOfWrongKindBecomesADefaultElement) {
    const Plan read = JsonUtility::FromJson<Plan>(R"({"numbers":[1,"x",3],"slots":[{"hour":4},7]})");
    // The bad element keeps its place as a default value, so the 3 stays at index 2 and lists that
    // run in parallel remain aligned.
    EXPECT_EQ(read.numbers, (std::vector<std::int32_t>{1, 0, 3}));
    ASSERT_EQ(read.slots.size(), 2u);
    EXPECT_EQ(read.slots[0].hour, 4);
    EXPECT_EQ(read.slots[1].hour, 0);
}

TEST(JsonUtilityTest, MalformedTextGivesDefaultRecordWithLoggedError) {
    engine::LogCapture log;
    const Plan read = JsonUtility::FromJson<Plan>(R"({"count":3,)");
    // The count of 3 stands before the point where the text breaks off, yet it does not reach the
    // record.
    EXPECT_EQ(read.count, 7);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "JsonUtility"));
}

TEST(JsonUtilityTest, OverwriteLeavesRecordUnchangedOnBadTextAndKeepsUnlistedMembers) {
    engine::LogCapture log;
    Plan plan;
    plan.count = 11;
    plan.first = {9, "keep"};

    JsonUtility::FromJsonOverwrite("not json", plan);
    // This text is valid JSON but a list, not an object, so it too is logged and ignored. Together
    // with the line before, that makes two errors.
    JsonUtility::FromJsonOverwrite("[1,2]", plan);
    EXPECT_EQ(plan.count, 11);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);

    // The nested record is merged and not replaced: hour becomes 10 while the label "keep"
    // survives.
    JsonUtility::FromJsonOverwrite(R"({"first":{"hour":10},"slots":[{"hour":1}]})", plan);
    EXPECT_EQ(plan.count, 11);
    EXPECT_EQ(plan.first.hour, 10);
    EXPECT_EQ(plan.first.label, "keep");
    ASSERT_EQ(plan.slots.size(), 1u);
}

TEST(JsonUtilityTest, BlankTextReadsAsNothingWithoutError) {
    engine::LogCapture log;
    // Text of nothing but white space gives the default record, and unlike malformed text it logs
    // nothing.
    EXPECT_EQ(JsonUtility::FromJson<Plan>("  \n").count, 7);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

struct RealCase {
    float value;
    const char* text;
};

// The shortest digits that still read back as the same float are written. 123456789 is stored as
// 123456792, for which 12345679 followed by a zero is enough. Whole numbers get ".0", very large
// and very small ones an exponent, and NaN and infinity become null because JSON has no form for
// them.
TEST(JsonUtilityTest, RealsAreWrittenShortestWithAFraction) {
    const RealCase cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {-2.5f, "-2.5"},
        {0.0f, "0.0"},
        {100000.0f, "100000.0"},
        {123456789.0f, "123456790.0"},
        {0.0001f, "0.0001"},
        {0.00001f, "1e-05"},
        {1e20f, "1e+20"},
        {3.4028235e38f, "3.4028235e+38"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
    };
    for (const auto& c : cases) {
        std::string text;
        // The writer adds to the caller's string, so each case starts with a fresh one.
        engine::JsonWriter(text).Real(c.value);
        EXPECT_EQ(text, c.text) << c.value;
    }
    std::string text;
    // A double has its own shortest form; 0.1 is enough here too.
    engine::JsonWriter(text).Real(0.1);
    EXPECT_EQ(text, "0.1");
}

TEST(JsonUtilityTest, TextsAreEscapedAndBrokenUtf8IsReplaced) {
    std::string text;
    engine::JsonWriter out(text);
    out.String(std::string("q\"b\\s/\x01\x1f\n\xC3\xA9", 11));
    // C3 needs a following byte that "(" is not, so C3 alone is replaced and "(" is kept. ED A0 80
    // encodes a surrogate, which UTF-8 forbids, and gives one replacement for each of its bytes;
    // FF gives one more.
    out.String("bad\xC3(\xED\xA0\x80\xFF");
    EXPECT_EQ(
        text,
        "\"q\\\"b\\\\s/"
        "\\u0001\\u001f\\n\xC3\xA9\"\"bad\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
    // Both strings were written back to back without a comma. The first place where two quotes
    // meet is the end of the first string, so the cut keeps that string whole, and the brackets
    // make it a list to parse.
    EXPECT_TRUE(engine::ParseJson("[" + text.substr(0, text.find("\"\"") + 1) + "]").has_value());
}

struct Renamed {
    std::int32_t count_ = 0;
    std::string label_;
    // A pair in brackets gives the member and the name it has in the text, so the trailing
    // underscore stays out of the JSON.
    ENGINE_JSON_FIELDS(Renamed, (count_, "count"), (label_, "Label"))
};

struct Base {
    std::int32_t id = 0;
    ENGINE_JSON_FIELDS(Base, id)
};

struct Derived : Base {
    std::string extra;
    // Fields of the base are written before the record's own.
    ENGINE_JSON_FIELDS_WITH_BASE(Derived, Base, extra)
};

class Private {
public:
    [[nodiscard]] std::int32_t Secret() const { return secret_; }

private:
    std::int32_t secret_ = 1;
    // The macro stands inside the class, which gives the mapping access to the private field. The
    // default of 1 shows that a 42 came from the text.
    ENGINE_JSON_FIELDS(Private, (secret_, "secret"))
};

TEST(JsonUtilityTest, NamedPrivateAndInheritedFieldsMap) {
    EXPECT_EQ(JsonUtility::ToJson(Renamed{3, "x"}), R"({"count":3,"Label":"x"})");
    EXPECT_EQ(JsonUtility::FromJson<Renamed>(R"({"Label":"y"})").label_, "y");

    Derived derived;
    derived.id = 4;
    derived.extra = "e";
    EXPECT_EQ(JsonUtility::ToJson(derived), R"({"id":4,"extra":"e"})");
    EXPECT_EQ(JsonUtility::FromJson<Derived>(R"({"id":8})").id, 8);

    EXPECT_EQ(JsonUtility::FromJson<Private>(R"({"secret":42})").Secret(), 42);
}

struct Empty {
    ENGINE_JSON_FIELDS(Empty)
};

TEST(JsonUtilityTest, RecordWithoutFieldsIsAnEmptyObject) {
    EXPECT_EQ(JsonUtility::ToJson(Empty{}), "{}");
}

// Two parallel lists rebuilt into pairs after loading, the way authored maps are stored.
struct PairedLists {
    std::vector<std::string> keys;
    std::vector<std::int32_t> values;
    std::vector<std::pair<std::string, std::int32_t>> pairs;
    // Counts the calls of the hook, so a test can tell one call from two.
    int rebuilt = 0;

    // Clears the pairs first, so a second read replaces them instead of adding to them. The loop
    // stops at the shorter list: two keys with one value would give one pair.
    void OnAfterDeserialize() {
        ++rebuilt;
        pairs.clear();
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
            pairs.emplace_back(keys[i], values[i]);
        }
    }
    // The pairs and the counter are not listed, so they are filled by the hook and not from the
    // text.
    ENGINE_JSON_FIELDS(PairedLists, keys, values)
};

struct HoldsPairedLists {
    std::vector<PairedLists> maps;
    ENGINE_JSON_FIELDS(HoldsPairedLists, maps)
};

TEST(JsonUtilityTest, AfterDeserializeRunsForEveryReadRecordNestedToo) {
    const auto read =
        JsonUtility::FromJson<HoldsPairedLists>(R"({"maps":[{"keys":["a","b"],"values":[1,2]}]})");
    ASSERT_EQ(read.maps.size(), 1u);
    // The hook ran exactly once for a record inside a list, and after both of its lists were
    // filled, or the pairs below would be missing.
    EXPECT_EQ(read.maps[0].rebuilt, 1);
    EXPECT_EQ(read.maps[0].pairs, (std::vector<std::pair<std::string, std::int32_t>>{{"a", 1}, {"b", 2}}));
}

}  // namespace

namespace {

struct Thing : engine::Object {};

struct HoldsReference {
    engine::Ref<Thing> target;
    ENGINE_JSON_FIELDS(HoldsReference, target)
};

TEST(JsonUtilityTest, ObjectReferencesAreWrittenAsInstanceIdsAndReadAsNone) {
    // A reference to nothing is written with id 0.
    EXPECT_EQ(engine::JsonUtility::ToJson(HoldsReference{}), R"({"target":{"instanceID":0}})");

    Thing thing;
    HoldsReference holder{&thing};
    // The id is given at run time, so the expected text is built from the object itself.
    EXPECT_EQ(engine::JsonUtility::ToJson(holder),
              R"({"target":{"instanceID":)" + std::to_string(thing.GetInstanceID()) + "}}");

    // The holder pointed at a live object before, so reading must clear the reference and not
    // merely leave it alone.
    engine::JsonUtility::FromJsonOverwrite(R"({"target":{"instanceID":0}})", holder);
    EXPECT_FALSE(holder.target);
}

}  // namespace
