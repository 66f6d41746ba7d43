/*
 * Pins down how rectangles and boxes treat their borders, which differs between the two: a
 * rectangle leaves out its upper edges, while a box includes its faces. The expected values also
 * show that a rectangle is given by corner and size, and a box by centre and full size.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"

namespace engine {
namespace {

TEST(RectTest, ContainsIncludesTheLowerEdgesOnly) {
    const Rect r{0.0f, 0.0f, 10.0f, 5.0f};
    EXPECT_TRUE(r.Contains(Vector2{0.0f, 0.0f}));
    EXPECT_TRUE(r.Contains(Vector2{9.99f, 4.99f}));
    EXPECT_FALSE(r.Contains(Vector2{10.0f, 2.0f}));
    EXPECT_FALSE(r.Contains(Vector2{5.0f, 5.0f}));
    EXPECT_TRUE(r.Contains(Vector3{5.0f, 2.0f, 100.0f}));
    EXPECT_EQ(r.Center(), (Vector2{5.0f, 2.5f}));
    EXPECT_EQ(r.Max(), (Vector2{10.0f, 5.0f}));
}

TEST(RectTest, NegativeSizesNeedAllowInverse) {
    // Starts at (10, 5) and extends backwards, so it covers 0 to 10 by 0 to 5. The point and the
    // small rectangle below lie inside that area, yet count only when inverse sizes are allowed.
    const Rect flipped{10.0f, 5.0f, -10.0f, -5.0f};
    EXPECT_FALSE(flipped.Contains(Vector2{5.0f, 2.0f}));
    EXPECT_TRUE(flipped.Contains(Vector2{5.0f, 2.0f}, true));
    EXPECT_FALSE(flipped.Overlaps({4.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(flipped.Overlaps({4.0f, 1.0f, 1.0f, 1.0f}, true));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect r = Rect::MinMaxRect(0.0f, 0.0f, 2.0f, 2.0f);
    EXPECT_EQ(r, (Rect{0.0f, 0.0f, 2.0f, 2.0f}));
    EXPECT_TRUE(r.Overlaps({1.0f, 1.0f, 2.0f, 2.0f}));
    // This rectangle begins at x = 2, exactly where r ends, so the two share an edge but no area.
    EXPECT_FALSE(r.Overlaps({2.0f, 0.0f, 2.0f, 2.0f}));
}

TEST(BoundsTest, ContainsIncludesTheFaces) {
    const Bounds box{Vector3::zero, {2.0f, 4.0f, 6.0f}};
    EXPECT_EQ(box.extents, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(box.Contains({1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(box.Contains({-1.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(box.Contains({1.01f, 0.0f, 0.0f}));
}

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
    // A box of zero size still holds its centre, so the origin stays inside after the first
    // growth.
    Bounds box{Vector3::zero, Vector3::zero};
    box.Encapsulate(Vector3{2.0f, -2.0f, 0.0f});
    EXPECT_EQ(box.Min(), (Vector3{0.0f, -2.0f, 0.0f}));
    EXPECT_EQ(box.Max(), (Vector3{2.0f, 0.0f, 0.0f}));
    // The added box spans 4 to 6 in x and -1 to 1 in y and z; only the sides that stick out move.
    box.Encapsulate(Bounds{{5.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}});
    EXPECT_EQ(box.Min(), (Vector3{0.0f, -2.0f, -1.0f}));
    EXPECT_EQ(box.Max(), (Vector3{6.0f, 1.0f, 1.0f}));
    box.Encapsulate(Vector3{1.0f, 0.0f, 0.0f});
    EXPECT_EQ(box.Max(), (Vector3{6.0f, 1.0f, 1.0f}));
    // Expand adds to the full size, so each face moves out by 1 and x now runs from -1 to 7. A
    // unit box centred at 7 starts at 6.5 and touches it, while one centred at 9 starts at 8.5 and
    // does not.
    box.Expand(2.0f);
    EXPECT_EQ(box.Size(), (Vector3{8.0f, 5.0f, 4.0f}));
    EXPECT_TRUE(box.Intersects(Bounds{{7.0f, 0.0f, 0.0f}, Vector3::one}));
    EXPECT_FALSE(box.Intersects(Bounds{{9.0f, 0.0f, 0.0f}, Vector3::one}));
}

}  // namespace
}  // namespace engine
