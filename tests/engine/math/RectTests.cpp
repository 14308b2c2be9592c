/*
 * Checks the edges, containment and overlap of a rectangle given as x, y, width and height.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"

using namespace engine;

TEST(Rect, EdgesAndEdgeSetters) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 8);
    EXPECT_EQ(r, Rect(1, 2, 4, 6));
    EXPECT_EQ(r.center(), Vector2(3, 5));
    r.SetXMin(0);
    // Moving the top edge from 8 to 10 changes the height from 6 to 8 and leaves y at 2.
    r.SetYMax(10);
    EXPECT_EQ(r, Rect(0, 2, 5, 8));  // the opposite edges stayed
    r.SetCenter({0, 0});
    EXPECT_EQ(r, Rect(-2.5f, -4, 5, 8));
}

TEST(Rect, ContainsIncludesMinEdgesOnly) {
    const Rect r(0, 0, 2, 1);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true}, {{1.9f, 0.9f}, true}, {{2, 0.5f}, false}, {{1, 1}, false}, {{-0.01f, 0.5f}, false}};
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;
    // Starting at (2, 1) with size (-2, -1), the rectangle covers 0 to 2 and 0 to 1.
    EXPECT_TRUE(Rect(2, 1, -2, -1).Contains({1, 0.5f}));  // mirrored size
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    const Rect r(0, 0, 2, 2);
    EXPECT_TRUE(r.Overlaps(Rect(1, 1, 2, 2)));
    EXPECT_TRUE(r.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));  // inside
    EXPECT_FALSE(r.Overlaps(Rect(2, 0, 1, 1)));             // touching edge
    EXPECT_FALSE(r.Overlaps(Rect(0, 3, 1, 1)));
}
