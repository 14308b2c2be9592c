/*
 * Checks how a box grows, contains and overlaps, and how a ray measures distance. A box is built
 * from its centre and full size, so a size of 2 reaches 1 to each side.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"

using namespace engine;

TEST(Bounds, GrowsToHoldPointsAndBoxesAndTestsOverlap) {
    Bounds box({1.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    EXPECT_EQ(box.min(), (Vector3{0.0f, -1.0f, -1.0f}));
    EXPECT_EQ(box.max(), (Vector3{2.0f, 1.0f, 1.0f}));
    box.Encapsulate(Vector3{0.0f, 3.0f, 0.0f});
    EXPECT_EQ(box.max(), (Vector3{2.0f, 3.0f, 1.0f}));
    EXPECT_EQ(box.center, (Vector3{1.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(box.Contains({2.0f, 3.0f, 1.0f})) << "the faces belong to the box";
    EXPECT_FALSE(box.Contains({2.1f, 0.0f, 0.0f}));
    const Bounds far({10.0f, 0.0f, 0.0f}, Vector3::one());
    EXPECT_FALSE(box.Intersects(far));
    box.Encapsulate(far);
    EXPECT_TRUE(box.Intersects(far));
    // The far box spans 9.5 to 10.5 on x, so the union runs from 0 to 10.5.
    EXPECT_EQ(box.size(), (Vector3{10.5f, 4.0f, 2.0f}));
}

TEST(Ray, DirectionIsNormalised) {
    const Ray ray({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f});
    EXPECT_EQ(ray.direction, Vector3::forward());
    EXPECT_EQ(ray.GetPoint(2.0f), (Vector3{1.0f, 0.0f, 2.0f}));
}
