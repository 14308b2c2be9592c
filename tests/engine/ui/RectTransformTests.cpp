/*
 * Checks rect layout arithmetic against numbers worked out by hand, first through a table of
 * anchor, pivot and size cases and then through separate tests for resizing, reparenting, edge
 * insets and canvas scaling. A rect made with a null parent is a root centred on the origin, so
 * expected world corners can be read straight from the parent's half size. The table cases run
 * through one parameterised body, which builds a parent and child, applies the case and compares
 * the local rect and world corners. Canvas tests set their own screen resolution over the
 * fixture's 1080 x 1920 before the canvas is made.
 */
#include <array>

#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;

namespace {

// One row of the layout table, filled by position, so the order of the fields must match the
// initialisers in kCases. The meaning of a and b depends on useOffsets.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot;
    bool useOffsets;           // set offsetMin/offsetMax instead of anchoredPosition/sizeDelta
    Vector2 a, b;              // anchoredPosition + sizeDelta, or offsetMin + offsetMax
    // Measured from the pivot, so x is -pivot.x * width and y is -pivot.y * height. With pivot
    // (0.25, 0.75) and size 200 x 100 that gives (-50, -75).
    Rect expectedRect;         // local rect
    Vector2 expectedWorldMin;  // bottom-left world corner
    Vector2 expectedWorldMax;  // top-right world corner
};

// Parent: a root rect of 1000 x 500 centred on the origin.
const RectCase kCases[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     false,
     {0, 0},
     {100, 50},
     {-50, -25, 100, 50},
     {-50, -25},
     {50, 25}},
    {"stretch with inset",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     false,
     {0, 0},
     {-20, -40},
     {-490, -230, 980, 460},
     {-490, -230},
     {490, 230}},
    {"top-left corner",
     {0, 1},
     {0, 1},
     {0, 1},
     false,
     {10, -20},
     {100, 50},
     {0, -50, 100, 50},
     {-490, 180},
     {-390, 230}},
    {"bottom-right corner",
     {1, 0},
     {1, 0},
     {1, 0},
     false,
     {-5, 5},
     {200, 100},
     {-200, 0, 200, 100},
     {295, -245},
     {495, -145}},
    {"bottom half by offsets",
     {0, 0},
     {1, 0.5f},
     {0.5f, 0.5f},
     true,
     {10, 20},
     {-30, -40},
     {-480, -95, 960, 190},
     {-490, -230},
     {470, -40}},
    {"pivot off centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.25f, 0.75f},
     false,
     {100, 0},
     {200, 100},
     {-50, -75, 200, 100},
     {50, -75},
     {250, 25}},
};

}  // namespace

// Adds the table row as a parameter to the UI fixture, so each row runs as its own test with a
// fresh SetUp.
class RectLayoutNumbers : public UiFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectLayoutNumbers, GiveTheHandComputedRects) {
    const RectCase& c = GetParam();
    RectTransform* parent = MakeRect("Parent", nullptr, {1000, 500});
    RectTransform* child = MakeRect("Child", parent);
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    // For "bottom half by offsets" the anchors span (-500, -250) to (500, 0). Offsets (10, 20) and
    // (-30, -40) move those corners to (-490, -230) and (470, -40), a size of 960 x 190. Both
    // offsets are read back after both are set, which shows that setting the maximum leaves the
    // minimum alone.
    if (c.useOffsets) {
        child->SetOffsetMin(c.a);
        child->SetOffsetMax(c.b);
        EXPECT_EQ(child->offsetMin(), c.a);
        EXPECT_EQ(child->offsetMax(), c.b);
    } else {
        // The position places the pivot relative to the anchor. For "top-left corner" the anchor
        // is (-500, 250), so (10, -20) puts the pivot at (-490, 230).
        child->SetAnchoredPosition(c.a);
        child->SetSizeDelta(c.b);
    }
    const Rect r = child->rect();
    EXPECT_NEAR(r.x, c.expectedRect.x, 1e-3f);
    EXPECT_NEAR(r.y, c.expectedRect.y, 1e-3f);
    EXPECT_NEAR(r.width, c.expectedRect.width, 1e-3f);
    EXPECT_NEAR(r.height, c.expectedRect.height, 1e-3f);
    // Corners 0 and 2 are opposite and fix the whole world rect; one coordinate each of corners 1
    // and 3 is then enough to pin the winding order.
    std::array<Vector3, 4> corners;
    child->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, c.expectedWorldMin.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, c.expectedWorldMin.y, 1e-3f);
    EXPECT_NEAR(corners[2].x, c.expectedWorldMax.x, 1e-3f);
    EXPECT_NEAR(corners[2].y, c.expectedWorldMax.y, 1e-3f);
    // Corner order: bottom-left, top-left, top-right, bottom-right.
    EXPECT_NEAR(corners[1].y, c.expectedWorldMax.y, 1e-3f);
    EXPECT_NEAR(corners[3].x, c.expectedWorldMax.x, 1e-3f);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "top-left corner"
// becomes "top_left_corner". Row names must stay distinct after the replacement.
INSTANTIATE_TEST_SUITE_P(Cases, RectLayoutNumbers, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (ch == ' ' || ch == '-') ch = '_';
    return n;
});

using RectTransformTest = UiFixture;

// Growing the parent to 600 x 300 leaves the stretched child 10 short at the left and bottom,
// hence 590 x 290. The corner rect keeps its stored (-5, -5), while its local position is derived
// again from the new top-right anchor: (300, 150) + (-5, -5) = (295, 145).
TEST_F(RectTransformTest, StretchedChildFollowsParentResizeAndKeepsItsOffsets) {
    RectTransform* parent = MakeRect("Parent", nullptr, {400, 200});
    RectTransform* child = MakeFullRect("Child", parent);
    RectTransform* corner = MakeRect("Corner", parent, {10, 10});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetAnchoredPosition({-5, -5});
    child->SetOffsetMin({10, 10});
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(child->rect().size(), Vector2(590, 290));
    EXPECT_EQ(child->offsetMin(), Vector2(10, 10));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-5, -5));
    EXPECT_EQ(corner->localPosition(), Vector3(295, 145, 0));
}

// Position and anchored position are two views of one placement. The bottom-left anchor lies at
// (-200, -100), so local (-150, -50) reads as anchored (50, 50), and anchored (0, 0) goes back to
// that corner. The z of 3 has no anchored counterpart and must survive the second write.
TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* parent = MakeRect("Parent", nullptr, {400, 200});
    RectTransform* child = MakeRect("Child", parent, {10, 10});
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    child->SetLocalPosition({-150, -50, 3});
    EXPECT_EQ(child->anchoredPosition(), Vector2(50, 50));
    child->SetAnchoredPosition({0, 0});
    EXPECT_EQ(child->localPosition(), Vector3(-200, -100, 3));
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredPositionWithLocalValuesOrWorldPlaceWithWorldValues) {
    RectTransform* a = MakeRect("A", nullptr, {400, 200});
    RectTransform* b = MakeRect("B", nullptr, {800, 400});
    b->SetLocalPosition({1000, 0, 0});
    RectTransform* child = MakeRect("Child", a, {10, 10});
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    child->SetAnchoredPosition({20, 30});

    // With false the anchored values are kept and the place is worked out anew: the new parent's
    // bottom-left is (-400, -200), and adding (20, 30) gives (-380, -170).
    child->SetParent(b, false);
    EXPECT_EQ(child->anchoredPosition(), Vector2(20, 30));
    EXPECT_EQ(child->localPosition(), Vector3(-380, -170, 0));

    const Vector3 world = child->position();
    // With true the world point (620, -170) is kept instead. Measured from the old parent's
    // bottom-left at (-200, -100), it becomes anchored (820, -70).
    child->SetParent(a, true);
    EXPECT_EQ(child->position(), world);
    EXPECT_EQ(child->anchoredPosition(), Vector2(1000 - 380 + 200, -170 + 100));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndInsetFromEdge) {
    RectTransform* parent = MakeRect("Parent", nullptr, {400, 200});
    RectTransform* child = MakeRect("Child", parent);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0.5f, 1});
    // The anchors stay put and sizeDelta absorbs the difference. They span half of 400 by all of
    // 200, so a size of 150 x 120 needs a delta of 150 - 200 = -50 and 120 - 200 = -80.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 120);
    EXPECT_EQ(child->rect().size(), Vector2(150, 120));
    EXPECT_EQ(child->sizeDelta(), Vector2(-50, -80));

    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 60);
    std::array<Vector3, 4> corners;
    child->GetWorldCorners(corners);
    EXPECT_NEAR(corners[1].y, 80, 1e-3f);  // 20 below the parent's top edge at 100
    EXPECT_NEAR(corners[0].y, 20, 1e-3f);
}

TEST_F(RectTransformTest, OverlayCanvasCoversTheScreenInPixelsWithItsScaler) {
    Screen::SetResolution(1080, 2400);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(1);
    // Applies the scaler at once, without running a frame. Matching height alone gives 2400 / 1920
    // = 1.25, so the canvas measures 1080 / 1.25 = 864 by 1920 units.
    Canvas::ForceUpdateCanvases();
    auto* rt = dynamic_cast<RectTransform*>(canvas->transform());
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.25f);
    EXPECT_EQ(rt->rect().size(), Vector2(864, 1920));

    RectTransform* panel = MakeFullRect("Panel", rt);
    panel->SetOffsetMin({0, 120});
    std::array<Vector3, 4> corners;
    panel->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].y, 150, 1e-3f);  // 120 canvas units = 150 pixels
    EXPECT_NEAR(corners[2].x, 1080, 1e-3f);

    // Points one pixel either side of the panel's bottom edge at 150 show that the hit test works
    // in pixels, not canvas units. The null camera in the later calls goes with an overlay canvas,
    // whose world coordinates are already screen pixels.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*panel, {540, 151}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*panel, {540, 149}));
    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, {540, 1275}, nullptr, local));
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);  // the panel's centre: (150 + 2400) / 2 pixels
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, panel->position()), Vector2(540, 1275));
    const Vector2 viewport = RectTransformUtility::WorldToViewportPoint(nullptr, panel->position());
    EXPECT_FLOAT_EQ(viewport.x, 0.5f);
    EXPECT_FLOAT_EQ(viewport.y, 1275.0f / 2400.0f);

    // A resolution change is picked up by the next frame with no forced update; the height ratio
    // is now 1920 / 1920, so units and pixels coincide.
    Screen::SetResolution(1080, 1920);
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(rt->rect().size(), Vector2(1080, 1920));
}

// The width ratio is 2 and the height ratio 1. Blending their logarithms at 0.5 gives 2^0.5, about
// 1.414, where a plain average would give 1.5.
TEST_F(RectTransformTest, ScalerMatchesWidthOrHeightInLogSpace) {
    Screen::SetResolution(2160, 1920);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0);
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(), 2.0f);
    scaler->SetMatchWidthOrHeight(0.5f);
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(), std::sqrt(2.0f));
    scaler->SetMatchWidthOrHeight(1);
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(), 1.0f);
}

TEST_F(RectTransformTest, CanvasWithoutRectTransformWarnsAndStaysPut) {
    // Capture starts before the canvas is added, so the warning is caught whether it comes from
    // adding the component or from the forced update.
    ScopedLogCapture log;
    GameObject* go = GameObject::Create("Plain");
    go->AddComponent<Canvas>();
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(log->Contains(LogType::Warning,
                              "Canvas: its object has no RectTransform; add one before the canvas."));
    EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 0));
}
