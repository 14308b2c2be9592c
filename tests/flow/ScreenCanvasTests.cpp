/*
 * Checks how screens opened through the flow get their canvas order, camera, safe area, banner
 * offset and scaling. Most tests start the flow, build elements, run some frames and then read the
 * components on the resulting instance, because activation takes place over frames rather than
 * inside Build. The static helpers, and the canvas cases that need an exact size, skip the flow
 * and work on objects made by hand. Screen settings are global engine state, so a test sets the
 * resolution, safe area or density it needs before the code that reads it runs.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "flow/Runtime/Components/FlowBannerController.h"
#include "flow/Runtime/Components/FlowUICamera.h"
#include "flow/Runtime/Components/ScreenSafeArea.h"

using namespace flowtest;
using Travion::SafeAreaIgnore;

class ScreenCanvasTest : public FlowFixture {
protected:
    // Reads through runtimeInstance, so the element must have been built and its instance created
    // before this is called.
    engine::Canvas* CanvasOf(Travion::UIFlowElement* element) {
        return element->runtimeInstance->GetComponent<engine::Canvas>();
    }
    // Yields the inner panel that safe area and banner adjustments move, which is a different
    // transform from the screen's own root.
    engine::RectTransform* SafeViewOf(Travion::UIFlowElement* element) {
        return element->runtimeInstance->GetComponent<Travion::TravionUICanvas>()->safeView.Get();
    }
};

TEST_F(ScreenCanvasTest, StackedScreensGetOrdersFiveApartPlusTheCanvasGroupOffset) {
    StartFlow();
    Add<ScreenA>()->Build();
    Add<ScreenB>()->Build();
    auto third = Add<ScreenC>();
    // The offset has to be in place before activation computes the order, so it is set from the
    // completion callback, and the callback is registered before Build.
    third->SetOnCompleted([](engine::GameObject* instance) {
        instance->GetComponent<Travion::TravionUICanvas>()->offsetCanvasGroup = 2;
    });
    third->Build();
    Frames(12);
    EXPECT_EQ(CanvasOf(a)->sortingOrder(), 0);
    EXPECT_EQ(CanvasOf(b)->sortingOrder(), 5);
    // The element keeps the plain stack order, third screen 2 * 5 = 10, while the group offset is
    // added on the canvas alone, giving 10 + 2 = 12.
    EXPECT_EQ(c->currentSortingOrder, 10);
    EXPECT_EQ(CanvasOf(c)->sortingOrder(), 12) << "the completion runs before OnActive sets the order";
    EXPECT_TRUE(CanvasOf(c)->enabled());
    ASSERT_TRUE(Travion::FlowUICamera::instance());
    EXPECT_EQ(CanvasOf(c)->worldCamera(), Travion::FlowUICamera::instance());
}

// Switching the game object on directly is not activation: a preloaded screen has an instance, but
// its canvas stays off until the flow activates the element.
TEST_F(ScreenCanvasTest, CanvasStaysDisabledUntilItsElementIsActivated) {
    StartFlow();
    auto preload = Add<ScreenA>();
    preload->SetPreload(true);
    preload->Build();
    Frames(6);
    a->runtimeInstance->SetActive(true);
    EXPECT_FALSE(CanvasOf(a)->enabled());
}

TEST_F(ScreenCanvasTest, SafeAreaAnchors) {
    struct Case {
        int width, height;
        engine::Rect safe;
        SafeAreaIgnore ignore;
        engine::Vector2 min, max;
    };
    // Anchors are the safe rectangle's edges as fractions of the screen. For a rectangle starting
    // at 60, 80 and measuring 960 by 2240, the right edge is 60 + 960 = 1020 of 1080 and the top
    // edge is 80 + 2240 = 2320 of 2400.
    const float b = 80.0f / 2400.0f, t = 2320.0f / 2400.0f;
    const float l = 60.0f / 1080.0f, r = 1020.0f / 1080.0f;
    // An ignored edge goes to the screen border, 0 or 1, while the others keep the safe value. ALL
    // differs: it leaves the panel's anchors as they were.
    const Case cases[] = {
        {1080, 2400, {0, 80, 1080, 2240}, SafeAreaIgnore::NONE, {0, b}, {1, t}},
        {1080, 2400, {60, 80, 960, 2240}, SafeAreaIgnore::NONE, {l, b}, {r, t}},
        {1080, 2400, {60, 80, 960, 2240}, SafeAreaIgnore::HEIGHT, {l, 0}, {r, 1}},
        {1080, 2400, {60, 80, 960, 2240}, SafeAreaIgnore::WIDTH, {0, b}, {1, t}},
        {1080, 2400, {60, 80, 960, 2240}, SafeAreaIgnore::TOP, {l, b}, {r, 1}},
        {1080, 2400, {60, 80, 960, 2240}, SafeAreaIgnore::BOTTOM, {l, 0}, {r, t}},
        {1080, 2400, {60, 80, 960, 2240}, SafeAreaIgnore::LEFT, {0, b}, {r, t}},
        {1080, 2400, {60, 80, 960, 2240}, SafeAreaIgnore::RIGHT, {l, b}, {1, t}},
        {1080, 2400, {60, 80, 960, 2240}, SafeAreaIgnore::ALL, {0.25f, 0.25f}, {0.75f, 0.75f}},
        {2400, 1080, {80, 0, 2240, 1080}, SafeAreaIgnore::NONE, {80.0f / 2400, 0}, {2320.0f / 2400, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ignore));
        engine::Screen::SetResolution(c.width, c.height);
        auto* panel = engine::GameObject::Create("Panel")->AddComponent<engine::RectTransform>();
        // These starting anchors match no computed result, so the ALL case can tell an untouched
        // panel from one stretched to the full screen.
        panel->SetAnchorMin({0.25f, 0.25f});
        panel->SetAnchorMax({0.75f, 0.75f});
        Travion::ScreenSafeArea::ApplySafeArea(panel, c.safe, c.ignore);
        EXPECT_NEAR(panel->anchorMin().x, c.min.x, 1e-5f);
        EXPECT_NEAR(panel->anchorMin().y, c.min.y, 1e-5f);
        EXPECT_NEAR(panel->anchorMax().x, c.max.x, 1e-5f);
        EXPECT_NEAR(panel->anchorMax().y, c.max.y, 1e-5f);
    }
}

TEST_F(ScreenCanvasTest, ActivatedScreenFitsTheDeviceSafeArea) {
    engine::Screen::SetResolution(1080, 2400);
    // The device area is set before the flow starts so that activation already sees it: 80 / 2400
    // = 0.0333 at the bottom and 2320 / 2400 = 0.9667 at the top.
    engine::Screen::SetSafeArea({0, 80, 1080, 2240});
    StartFlow();
    Add<ScreenA>()->Build();
    Frames(6);
    EXPECT_NEAR(SafeViewOf(a)->anchorMin().y, 0.0333333f, 1e-5f);
    EXPECT_NEAR(SafeViewOf(a)->anchorMax().y, 0.9666667f, 1e-5f);
}

TEST_F(ScreenCanvasTest, BannerLiftsTheSafeViewByItsShareOfTheCanvasHeight) {
    engine::Screen::SetResolution(1080, 2400);
    StartFlow();
    Add<ScreenA>()->Build();
    Frames(6);
    // Banner height is in pixels but offsets are in canvas units, so the expected lift is scaled
    // by the canvas height actually laid out.
    const float canvasHeight = a->runtimeInstance->GetComponent<engine::RectTransform>()->rect().height;
    // The height is given before the banner is switched on, so the status change has a height to
    // apply.
    Travion::FlowBannerController::UpdateBannerHeight(150);
    Travion::FlowBannerController::UpdateBannerStatus(true);
    Frame();
    EXPECT_NEAR(SafeViewOf(a)->offsetMin().y, 150.0f / 2400.0f * canvasHeight, 1e-3f);

    // A screen activated while the banner shows gets the offset at once.
    Add<ScreenB>()->Build();
    Frames(6);
    EXPECT_NEAR(SafeViewOf(b)->offsetMin().y, 150.0f / 2400.0f * canvasHeight, 1e-3f);

    Travion::FlowBannerController::UpdateBannerStatus(false);
    Frame();
    // Hiding the banner resets both stacked screens, not just the top one.
    EXPECT_EQ(SafeViewOf(a)->offsetMin().y, 0.0f);
    EXPECT_EQ(SafeViewOf(b)->offsetMin().y, 0.0f);
}

TEST_F(ScreenCanvasTest, BannerOffsetOfTheDesignExample) {
    // A 150-pixel banner on a 2400-pixel-high screen with a canvas 1920 units high lifts by 120 units.
    engine::Screen::SetResolution(1080, 2400);
    // The view reference is assigned before EndBuild, so the component is completely wired when
    // the build finishes.
    engine::Engine::BeginBuild();
    engine::GameObject* root = engine::GameObject::Create("Screen");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->SetScaleFactor(1.25f);
    auto* view =
        engine::GameObject::Create("SafeView", root->transform())->AddComponent<engine::RectTransform>();
    // Stretched anchors with no size delta make the view fill its parent, so offsetMin.y starts at
    // 0 and afterwards shows only the banner's lift.
    view->SetAnchorMin({0, 0});
    view->SetAnchorMax({1, 1});
    view->SetSizeDelta({0, 0});
    auto* canvas = root->AddComponent<Travion::TravionUICanvas>();
    canvas->safeView = view;
    engine::Engine::EndBuild();
    engine::Canvas::ForceUpdateCanvases();
    // Guards the premise of the example: 2400 / 1.25 = 1920 units. The lift is then 150 / 2400 *
    // 1920 = 120.
    ASSERT_FLOAT_EQ(root->GetComponent<engine::RectTransform>()->rect().height, 1920.0f);
    canvas->OnBannerUpdate(150.0f);
    EXPECT_FLOAT_EQ(view->offsetMin().y, 120.0f);
    canvas->OnBannerUpdate(0.0f);
    EXPECT_FLOAT_EQ(view->offsetMin().y, 0.0f);
}

TEST_F(ScreenCanvasTest, ScalerMatchesWidthOnNarrowScreensAndHeightOtherwise) {
    struct Case {
        int width, height;
        float match;
    };
    // The reference shape is 1080 / 1920 = 0.5625. A 1000x2000 screen is narrower at 0.5, so width
    // decides (0); 1200x1600 is wider at 0.75, so height decides (1).
    for (const Case& c : {Case{1000, 2000, 0.0f}, Case{1200, 1600, 1.0f}}) {
        engine::Screen::SetResolution(c.width, c.height);
        engine::Engine::BeginBuild();
        engine::GameObject* object = engine::GameObject::Create("Screen");
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Canvas>();
        auto* scaler = object->AddComponent<engine::CanvasScaler>();
        // The reference resolution is set before the canvas component is added, as the choice of
        // match depends on it.
        scaler->SetReferenceResolution({1080, 1920});
        object->AddComponent<Travion::TravionUICanvas>();
        engine::Engine::EndBuild();
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;
    }
}

TEST_F(ScreenCanvasTest, DensityConversions) {
    struct Case {
        float dpi, dp, px;
    };
    // Pixels are dp * dpi / 160, so 50 dp at 480 dpi is 150 pixels. The 96 dpi case gives 100 * 96
    // / 160 = 60, which shows that densities below 160 scale down and are not clamped.
    for (const Case& c : {Case{160, 50, 50}, Case{480, 50, 150}, Case{96, 100, 60}}) {
        engine::Screen::SetDpi(c.dpi);
        EXPECT_FLOAT_EQ(Travion::FlowBannerController::Dp2Px(c.dp), c.px);
        EXPECT_FLOAT_EQ(Travion::FlowBannerController::Px2Dp(c.px), c.dp);
    }
}
