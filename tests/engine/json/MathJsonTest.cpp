/*
 * Tests that colours, vectors and rectangles map to JSON as objects of named components, inside a
 * record that lists them like ordinary fields. Reading goes component by component, so a partial
 * object changes just the parts it names.
 */
#include <gtest/gtest.h>

#include "platform/engine/json/JsonUtility.h"

namespace {

struct Placed {
    // Defaults other than zero let the tests see which components a partial read left alone.
    engine::Color tint{1.0f, 0.5f, 0.0f, 1.0f};
    engine::Vector3 position{1.0f, -2.0f, 0.25f};
    engine::Vector2 offset;
    engine::Color32 badge{255, 0, 10, 128};
    engine::Rect area{0.0f, 0.0f, 2.0f, 1.0f};
    ENGINE_JSON_FIELDS(Placed, tint, position, offset, badge, area)
};

TEST(MathJsonTest, MathTypesAreObjectsOfTheirComponents) {
    EXPECT_EQ(engine::JsonUtility::ToJson(Placed{}),
              R"({"tint":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},"position":{"x":1.0,"y":-2.0,"z":0.25},)"
              R"("offset":{"x":0.0,"y":0.0},"badge":{"r":255,"g":0,"b":10,"a":128},)"
              R"("area":{"x":0.0,"y":0.0,"width":2.0,"height":1.0}})");
}

TEST(MathJsonTest, MissingComponentsKeepTheirValues) {
    const auto read =
        engine::JsonUtility::FromJson<Placed>(R"({"tint":{"g":0.25},"position":{"z":3},"badge":{"r":300}})");
    EXPECT_EQ(read.tint.r, 1.0f);
    EXPECT_EQ(read.tint.g, 0.25f);
    EXPECT_EQ(read.position.x, 1.0f);
    // The text holds the integer 3, which a real component accepts.
    EXPECT_EQ(read.position.z, 3.0f);
    EXPECT_EQ(read.badge.r, 255);  // 300 does not fit a byte
}

}  // namespace
