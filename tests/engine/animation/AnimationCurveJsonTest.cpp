/*
 * Round-trips animation curves through JsonUtility, alone and as a record's field, and checks how
 * badly formed or unsorted input is read.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/animation/AnimationCurve.h"
#include "platform/engine/json/JsonUtility.h"

namespace engine {
namespace {

// Authored data holds curves in its records' fields.
struct FocusLike {
    float time = 0.0f;
    // The value a record keeps when its JSON gives no usable curve.
    AnimationCurve shape = AnimationCurve::Linear(0, 0, 1, 1);
    ENGINE_JSON_FIELDS(FocusLike, time, shape)
};

TEST(AnimationCurveJsonTest, KeysTravelWithTheirFourReals) {
    // Keyframe takes time, value, in tangent and out tangent, the order in which they are written
    // out.
    const FocusLike record{2.0f, AnimationCurve({Keyframe(0, 0, 0, 0.5f), Keyframe(1.5f, -2, 3, 0)})};
    const std::string text = JsonUtility::ToJson(record);
    EXPECT_EQ(text,
              R"({"time":2.0,"shape":{"keys":[{"time":0.0,"value":0.0,"inTangent":0.0,"outTangent":0.5},)"
              R"({"time":1.5,"value":-2.0,"inTangent":3.0,"outTangent":0.0}]}})");
    const auto read = JsonUtility::FromJson<FocusLike>(text);
    EXPECT_EQ(read.shape, record.shape);
    EXPECT_EQ(JsonUtility::FromJson<AnimationCurve>(JsonUtility::ToJson(record.shape)), record.shape);
}

TEST(AnimationCurveJsonTest, AuthoredKeysAreSortedAndGapsKeepDefaults) {
    const auto read = JsonUtility::FromJson<AnimationCurve>(
        R"({"keys":[{"time":2,"value":4},{"time":1,"value":1,"outTangent":2},"broken"]})");
    // The entry "broken" is not an object but still yields a key, with defaults throughout; at
    // time 0 it sorts to the front.
    EXPECT_EQ(read.Keys(), (std::vector<Keyframe>{Keyframe(0, 0), Keyframe(1, 1, 0, 2), Keyframe(2, 4)}));
}

TEST(AnimationCurveJsonTest, MalformedCurveKeepsTheFieldsDefault) {
    // Three ways to fail: keys that are no array, a shape that is no object, and an object without
    // keys.
    for (const char* text : {R"({"shape":{"keys":7}})", R"({"shape":[1,2]})", R"({"shape":{}})"}) {
        EXPECT_EQ(JsonUtility::FromJson<FocusLike>(text).shape, AnimationCurve::Linear(0, 0, 1, 1)) << text;
    }
}

}  // namespace
}  // namespace engine
