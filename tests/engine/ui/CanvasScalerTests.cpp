/*
 * Tests how a canvas gets its scale from a scaler and its sorting order from the canvases above
 * it. The first test sets screen sizes and reads the match the scaler picks. The second changes
 * parents, enabled states and components in turn and checks after each change that the canvas
 * looks up its root, order or scaler afresh. Scale factors are read after ForceUpdateCanvases.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"

using namespace engine;

namespace {

class CanvasScalerTest : public UiFixture {};

TEST_F(CanvasScalerTest, MatchesTheWidthOnlyOnScreensNarrowerThanTheReference) {
    struct Case {
        int width, height;
        float match;
    };
    auto* scaler = MakeCanvas()->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    // As width over height the reference is 0.5625. 1080x2400 gives 0.45, which is narrower, so
    // the match is 0 for width; an equal ratio and the wider 0.75 both give 1 for height.
    for (const Case c : {Case{1080, 2400, 0.0f}, Case{1080, 1920, 1.0f}, Case{1536, 2048, 1.0f}}) {
        Screen::SetResolution(c.width, c.height);
        scaler->MatchWidthOrHeightToScreen();
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;
    }
}

TEST_F(CanvasScalerTest, CanvasesFindTheirParentAndScalerAgainAfterChanges) {
    Canvas* root = MakeCanvas("Root", 3);
    RectTransform* middle = MakeFullRect("Middle", root->transform());
    RectTransform* inner = MakeFullRect("Inner", middle);
    // The canvas above it sits two levels up, past a plain rect, and still counts as its parent.
    auto* nested = inner->gameObject()->AddComponent<Canvas>();
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->effectiveSortingOrder(), 3);

    inner->SetParent(nullptr);
    EXPECT_TRUE(nested->isRootCanvas());
    inner->SetParent(middle);
    EXPECT_EQ(nested->rootCanvas(), root);
    root->SetEnabled(false);
    // A disabled canvas is passed over, so the nested one becomes a root itself until the other is
    // enabled again.
    EXPECT_TRUE(nested->isRootCanvas());
    root->SetEnabled(true);
    EXPECT_FALSE(nested->isRootCanvas());

    auto* between = middle->gameObject()->AddComponent<Canvas>();
    between->SetOverrideSorting(true);
    between->SetSortingOrder(7);
    // The nearest canvas that overrides sorting decides the order, so 7 hides the root's 3 until
    // that canvas is destroyed.
    EXPECT_EQ(nested->effectiveSortingOrder(), 7);
    Object::DestroyImmediate(between);
    EXPECT_EQ(nested->effectiveSortingOrder(), 3);

    // The root canvas follows whichever scaler its object holds now.
    const auto addScaler = [&](Vector2 reference) {
        auto* scaler = root->gameObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(reference);
        return scaler;
    };
    CanvasScaler* scaler = addScaler({540, 960});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(root->scaleFactor(), 2.0f);
    Object::DestroyImmediate(scaler);
    Screen::SetResolution(2160, 3840);
    Canvas::ForceUpdateCanvases();
    // Against a 540 wide reference the new screen would give 4. The factor stays at 2 because the
    // destroyed scaler no longer takes part.
    EXPECT_FLOAT_EQ(root->scaleFactor(), 2.0f);
    addScaler({1080, 1920});
    Screen::SetResolution(540, 960);
    Canvas::ForceUpdateCanvases();
    // The new scaler is in charge: 540 over 1080 is 0.5.
    EXPECT_FLOAT_EQ(root->scaleFactor(), 0.5f);
}

}  // namespace
