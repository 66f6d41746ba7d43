/*
 * Covers a map that keeps insertion order and is stored in JSON as two parallel lists, keys and
 * values. Holder gives it a named field, so the tests can go through the JSON calls, while
 * RebuildFrom is called directly for repeated keys. The last test checks the ordering rules on
 * OrderedMap without JSON.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/json/JsonFields.h"
#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "util/containers/AuthoredDictionary.h"

namespace {

// The numbers are what the JSON holds, so the literals in the tests depend on them.
enum class Slot : std::int32_t { First = 1, Second = 2, Third = 3 };

struct Holder {
    AuthoredDictionary<Slot, std::string> labels;
    ENGINE_JSON_FIELDS(Holder, labels)
};

using Labels = std::vector<std::pair<Slot, std::string>>;

TEST(AuthoredDictionaryTest, StoresAsTwoListsAndReadsBackInTheSameOrder) {
    Holder holder;
    holder.labels.Add(Slot::Third, "c");
    holder.labels.Add(Slot::First, "a");
    // Replacing a value keeps the key's place, so 3 still comes before 1 in the stored lists.
    holder.labels.Set(Slot::Third, "C");

    const std::string text = engine::JsonUtility::ToJson(holder);
    EXPECT_EQ(text, R"({"labels":{"keys":[3,1],"values":["C","a"]}})");

    const auto read = engine::JsonUtility::FromJson<Holder>(text);
    EXPECT_EQ(read.labels.Entries(), (Labels{{Slot::Third, "C"}, {Slot::First, "a"}}));
}

TEST(AuthoredDictionaryTest, ReadingReplacesWhatTheMapHeld) {
    Holder holder;
    holder.labels.Add(Slot::Second, "old");
    engine::JsonUtility::FromJsonOverwrite(R"({"labels":{"keys":[1],"values":["new"]}})", holder);
    EXPECT_EQ(holder.labels.Entries(), (Labels{{Slot::First, "new"}}));
}

TEST(AuthoredDictionaryTest, ListsOfUnequalLengthFailTheLoadAndLeaveTheMapEmpty) {
    // An absent keys list counts as empty, so the second text pairs no keys with one value. After
    // the throw the map holds neither the old entry nor part of the new ones.
    for (const char* text :
         {R"({"labels":{"keys":[1,2],"values":["a"]}})", R"({"labels":{"values":["a"]}})"}) {
        Holder holder;
        holder.labels.Add(Slot::Second, "old");
        EXPECT_THROW(engine::JsonUtility::FromJsonOverwrite(text, holder), BrokenAuthoredData) << text;
        EXPECT_TRUE(holder.labels.Empty()) << text;
    }
}

TEST(AuthoredDictionaryTest, ARepeatedKeyKeepsItsFirstValueWithAnError) {
    engine::LogCapture log;
    AuthoredDictionary<std::string, int> counts;
    counts.RebuildFrom({"x", "y", "x"}, {1, 2, 3});
    EXPECT_EQ(counts.Count(), 2u);
    EXPECT_EQ(*counts.Find("x"), 1);
    // Positions count from zero: the second "x" is at 2, and its value 3 is dropped in favour of
    // 1.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "position 2"));
}

TEST(AuthoredDictionaryTest, MissingListsReadAsAnEmptyMap) {
    // With both lists absent the lengths agree at zero, so this loads without an error.
    const auto read = engine::JsonUtility::FromJson<Holder>(R"({"labels":{}})");
    EXPECT_TRUE(read.labels.Empty());
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughReplaceAndRemove) {
    OrderedMap<std::string, int> map;
    EXPECT_TRUE(map.Add("b", 1));
    EXPECT_FALSE(map.Add("b", 9));
    map.Set("a", 2);
    map.Set("c", 3);
    map.Set("b", 4);
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_FALSE(map.Remove("a"));
    // Add refused the second b, Set changed it to 4 in its first place, and removing a closed the
    // gap, which leaves b before c.
    EXPECT_EQ(map.Entries(), (std::vector<std::pair<std::string, int>>{{"b", 4}, {"c", 3}}));
    EXPECT_EQ(map.Find("zz"), nullptr);
}

}  // namespace
