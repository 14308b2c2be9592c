/*
 * Plays the garage's cinematics frame by frame and checks what they hold while running and give
 * back at the end: the input lock, the loading shield, the garage canvas, the cameras and the
 * body's material. SetUp starts the flow before anything else, since the lock and the shield
 * belong to it, then builds the preview rig and hands it to the cinematic. Each test starts one
 * cinematic, advances time with Frame or Run, and compares the state at chosen moments. A counter
 * shows how often the completion ran.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/menus/GarageUpgradeTemplate.h"
#include "app/race/VehicleTemplates.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"
#include "flow/Runtime/Loading/LoadingController.h"
#include "menus/Garage/Preview/GarageTransactionAnimation.h"
#include "menus/Garage/Preview/VehiclePreview.h"
#include "menus/support/MenusFixture.h"
#include "state/Vehicle/VehicleColorDataSO.h"

namespace {

using engine::GameObject;
using menus::GarageTransactionAnimation;

// The flow running, and the garage's preview rig and cinematic built under a garage canvas.
class GarageTransactionAnimationTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        StartFlow();
        // Registered before UpdateVehicle asks for "body_a", so the preview finds a body under
        // that key.
        engine::Addressables::Catalog().AddTemplate("body_a", app::VehicleTemplates::Body(0));
        GameObject* screen = GameObject::Create("Garage");
        GameObject* scene = GameObject::Create("PreviewScene", screen->transform());
        preview = app::menus::GarageUpgradeTemplate::BuildPreviewRig(*scene->transform());
        canvasRoot = GameObject::Create("GarageCanvas", screen->transform());
        canvasRoot->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
        canvasRoot->AddComponent<engine::Canvas>();
        cinematic =
            app::menus::GarageUpgradeTemplate::BuildCinematic(*canvasRoot, *preview, *scene->transform());
        preview->UpdateVehicle("body_a", 1, false);
        Frame();
    }

    static bool Locked() { return Travion::TravionRuntimeController::isLock(); }
    static bool Shielded() { return Travion::LoadingController::instance()->controllers[0]->isShow(); }
    // The cinematic hides its own object when it closes, so the active flag serves as the sign
    // that it is running.
    bool Playing() const { return cinematic->gameObject()->activeSelf(); }
    engine::AnimationState* Clip(const char* name) const {
        return cinematic->m_GarageAnimation->GetState(name);
    }
    void Tap() {
        // The tap is queued for the coming frame, which the next line runs. The point is the
        // middle of the 1080 × 1920 canvas.
        input->Tap(engine::Time::frameCount() + 1, {540, 960});
        Frame();
    }
    // Runs frames until the cinematic's object is hidden, for at most that many seconds; answers the time.
    double RunUntilClosed(double seconds) {
        double t = 0;
        // Time advances in steps of 0.02 s, so a limit of 0.05 allows three frames. The loop also
        // ends at the limit, so callers must check Playing() themselves.
        for (; t < seconds && Playing(); t += 0.02) Frame(0.02);
        return t;
    }
    std::function<void()> Count() {
        // Counting instead of setting a flag lets a test tell a single completion from a repeated
        // one.
        return [this] { ++completions; };
    }

    menus::VehiclePreview* preview = nullptr;
    GameObject* canvasRoot = nullptr;
    GarageTransactionAnimation* cinematic = nullptr;
    int completions = 0;
};

TEST_F(GarageTransactionAnimationTest, TheLevelUpHoldsTheLockAndShieldUntilItsEndAndCompletesOnce) {
    cinematic->PlayUpgradeAnimation(Count());
    // One frame is enough for the whole takeover: lock, shield, cameras and door are checked
    // straight after it.
    Frame();
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(Shielded());
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(cinematic->rootCanvas->enabled()) << "the garage UI is off";
    EXPECT_FALSE(cinematic->m_TextureCamera->enabled());
    EXPECT_TRUE(cinematic->m_AnimationCamera->activeSelf());
    EXPECT_FALSE(preview->RotateEnabled());
    EXPECT_EQ(cinematic->m_Door->anchorMin(), (engine::Vector2{0, 0})) << "the door closes the view";

    // The clip waits at time 0 while the door still covers the view, so none of it plays unseen.
    // By about 0.9 s the door is up and the clip is moving.
    Run(0.7);
    EXPECT_FLOAT_EQ(Clip(GarageTransactionAnimation::kClipUpgrade)->playback.time(), 0.0f)
        << "held on its first frame";
    Run(0.2);
    EXPECT_EQ(cinematic->m_Door->anchorMin(), (engine::Vector2{0, 1})) << "the door has slid up";
    EXPECT_GT(Clip(GarageTransactionAnimation::kClipUpgrade)->playback.time(), 0.0f);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(completions, 0);

    RunUntilClosed(4.0);  // the clip's end event closes it
    // The limit of 4 s may have ended the run instead, so the closing is asserted before the state
    // after it is compared.
    ASSERT_FALSE(Playing());
    EXPECT_EQ(completions, 1);
    // Lock and shield end at different times: the lock goes as the cinematic closes, while the
    // shield stays until the view has wiped in.
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(cinematic->rootCanvas->enabled());
    EXPECT_TRUE(cinematic->m_TextureCamera->enabled());
    EXPECT_TRUE(preview->RotateEnabled());
    // Without closing the garage the view wipes back in over 0.5 s behind the shield.
    ASSERT_TRUE(cinematic->m_Rect->enabled());
    const float width = canvasRoot->GetComponent<engine::RectTransform>()->rect().width;
    // The left padding starts at no more than the canvas width and shrinks to 0 as the view is
    // uncovered.
    EXPECT_GT(cinematic->m_Rect->padding().x, 0.0f);
    EXPECT_LE(cinematic->m_Rect->padding().x, width);
    EXPECT_FLOAT_EQ(cinematic->m_Rect->padding().z, -200.0f);
    EXPECT_TRUE(Shielded());
    // Slightly longer than the wipe of 0.5 s, so its last step and the clean-up after it have run.
    Run(0.55);
    EXPECT_FLOAT_EQ(cinematic->m_Rect->padding().x, 0.0f);
    EXPECT_FALSE(cinematic->m_Rect->enabled());
    EXPECT_FALSE(Shielded());
    EXPECT_FALSE(cinematic->m_AnimationCamera->activeSelf());

    cinematic->CloseAnimation();  // a stray end event
    // The extra time gives a late second completion the chance to show up before the count is
    // compared.
    Run(0.6);
    EXPECT_EQ(completions, 1) << "the completion runs once";
}

struct SkipCase {
    const char* name;
    bool clip;            // the level-up clip, else the colour blend
    // The time is measured from the third Tap() call in the test, which is the second one to have
    // an effect.
    double closedWithin;  // seconds after the second tap
};

class SkipTest : public GarageTransactionAnimationTest, public ::testing::WithParamInterface<SkipCase> {};

INSTANTIATE_TEST_SUITE_P(Cinematics, SkipTest,
                         ::testing::Values(SkipCase{"clip", true, 1.1},
                                           SkipCase{"colour_blend", false, 0.05}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SkipTest, OneTapFadesTheSkipTextInAndTheNextSkips) {
    auto* paint = engine::AssetDatabase::Create<state::VehicleColorDataSO>("green");
    paint->colorSetting.color = engine::Color::green();
    if (GetParam().clip)
        cinematic->PlayUpgradeAnimation(Count());
    else
        cinematic->OpenAnimation(paint, true, Count(), 0.0f);
    Run(1.0);
    // The hint stays invisible until the first tap, however long the cinematic has been playing.
    EXPECT_FLOAT_EQ(cinematic->m_TapToSkip->color().a, 0.0f);

    Tap();
    // The second tap falls within the fade, so it must neither skip nor count towards a skip. The
    // checks after the 0.3 s confirm that the cinematic still plays.
    Tap();  // before the text has faded in: nothing more
    Run(0.3);
    EXPECT_FLOAT_EQ(cinematic->m_TapToSkip->color().a, 1.0f);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(completions, 0);

    Tap();
    RunUntilClosed(GetParam().closedWithin);
    EXPECT_FALSE(Playing()) << "skipped: a clip plays its rest at one length per second";
    // A skip still has to deliver the completion, exactly once, and release the lock.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Locked());
    if (!GetParam().clip) {
        // The skipped blend must end on its final value, 1, and not freeze at the point where the
        // tap came.
        EXPECT_FLOAT_EQ(preview->m_AnimationBodyMaterial->GetFloat(menus::VehiclePreview::Slider()), 1.0f);
    }
}

TEST_F(GarageTransactionAnimationTest, AnInGarageColourPurchaseBlendsForTwoSecondsAndKeepsTheViewOpen) {
    auto* paint = engine::AssetDatabase::Create<state::VehicleColorDataSO>("green");
    engine::Renderer* body = preview->vehicleBodyObjectRenderer.Get();
    // Remembered before the purchase, because the blend swaps the renderer to the animation
    // material.
    engine::Material* own = body->sharedMaterial();
    cinematic->BuyColor(paint);
    Frame();
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(Shielded());
    EXPECT_TRUE(cinematic->m_SkipAnimation->activeSelf());
    EXPECT_TRUE(cinematic->rootCanvas->enabled()) << "the door stays open: the garage UI stays on";
    EXPECT_EQ(body->sharedMaterial(), preview->m_AnimationBodyMaterial);
    Run(1.0);
    // After about 1 s of 2 the blend must lie strictly between its ends, which rules out a jump at
    // the start or the finish.
    const float halfway = preview->m_AnimationBodyMaterial->GetFloat(menus::VehiclePreview::Slider());
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    EXPECT_TRUE(Locked());
    // This brings the total to just over 2.1 s, past the end of the blend.
    Run(1.1);
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(Shielded());
    EXPECT_FALSE(cinematic->m_SkipAnimation->activeSelf());
    EXPECT_EQ(body->sharedMaterial(), own) << "the body's own material is back";
}

}  // namespace
