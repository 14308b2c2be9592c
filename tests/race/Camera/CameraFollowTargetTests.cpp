/*
 * Drives the racing camera rig and a particle effect that follows the main camera through
 * simulated frames, and compares their state with values worked out by hand. Rig and effect are
 * assembled between BeginBuild and EndBuild, so their fields are filled before the components
 * start. The default frame lasts 0.02 s, which turns frame counts into seconds. In the rig tests
 * StartGame and the nitro calls start ramps that Frame advances, while Step moves the rig with
 * whatever speeds those ramps have reached.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/Camera/FollowMainCamera.h"
#include "support/EngineFixture.h"

using namespace engine;
using race::CameraFollowTarget;

namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    if (Vector3::Distance(actual, expected) < tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " vs " << expected;
}

// A rig with its camera (field of view 60) under it; ramps over 1 s (rotation) and 2 s (translation) on
// curves that differ from a straight line.
class CameraRigTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // mainCamera and the curves are assigned after AddComponent, so the rig must not start
        // before EndBuild; the cached view of 60 depends on the camera being set up by then.
        Engine::BeginBuild();
        GameObject* root = GameObject::Create("CameraRig");
        camera = GameObject::Create("Main Camera", root->transform())->AddComponent<Camera>();
        camera->SetFieldOfView(60.0f);
        rig = root->AddComponent<CameraFollowTarget>();
        rig->mainCamera = camera;
        // End slopes of 0 and 2 make this the parabola t², which gives 0.25 half way where a
        // straight line would give 0.5.
        rig->m_AnimationRotationStartGame =
            AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}});
        rig->m_StartRotationDuration = 1.0f;
        // Slopes of 2 and 0 give 2t − t²: steep first, flat at the end, 0.4375 after a quarter of
        // the way.
        rig->m_AnimationStartGame = AnimationCurve({{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
        rig->m_StartDuration = 2.0f;
        rig->nitroFieldOfView = 80.0f;
        rig->timeTransistionStart = 0.5f;
        rig->easeEffectNitro = Ease::Linear;
        Engine::EndBuild();
    }
    // At the full speed of 10 the default 0.018 s closes 0.18 of the gap.
    void Step(Vector3 position, Quaternion rotation, float dt = 0.018f) const {
        rig->UpdateTargetTransform(Vector3::zero(), position, rotation, dt);
    }
    Transform* Rig() const { return rig->transform(); }

    Camera* camera = nullptr;
    CameraFollowTarget* rig = nullptr;
};

}  // namespace

TEST_F(CameraRigTest, TakesItsTransformTheNormalFieldOfViewAndItsTag) {
    EXPECT_EQ(rig->m_Transform.Get(), Rig());
    EXPECT_FLOAT_EQ(rig->cacheFieldOfView, 60.0f);
    EXPECT_EQ(rig->m_InstanceId, rig->GetInstanceID());
}

TEST_F(CameraRigTest, StandsStillBeforeTheStartThenRampsAlongItsCurves) {
    const Quaternion turned = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    for (int i = 0; i < 10; ++i) {
        Step({0.0f, 0.0f, 10.0f}, turned);
        Frame();
    }
    EXPECT_TRUE(Near(Rig()->localPosition(), Vector3::zero())) << "both speeds are 0 before the start";
    EXPECT_TRUE(Rig()->localRotation() == Quaternion::identity());

    rig->StartGame();
    Frames(25);  // half a second
    // The 1 s rotation ramp is half way, 10 · 0.25 = 2.5, and the 2 s translation ramp a quarter
    // through, 10 · 0.4375 = 4.375. One frame adds 0.15 to 0.2 here, so a ramp running a frame
    // late would miss the tolerance.
    EXPECT_NEAR(rig->currentRotateSpeed, 10.0f * rig->m_AnimationRotationStartGame.Evaluate(0.5f), 0.05f);
    EXPECT_NEAR(rig->currentTranslateSpeed, 10.0f * rig->m_AnimationStartGame.Evaluate(0.25f), 0.05f);
    // Now 2.5 s have passed, longer than both ramps.
    Frames(100);
    EXPECT_FLOAT_EQ(rig->currentRotateSpeed, rig->cameraRotateSpeed);
    EXPECT_FLOAT_EQ(rig->currentTranslateSpeed, rig->cameraTranslateSpeed);

    Step({0.0f, 0.0f, 10.0f}, turned);
    EXPECT_TRUE(Near(Rig()->localPosition(), {0.0f, 0.0f, 1.8f})) << "18 % of the gap per step";

    rig->ResetState();
    EXPECT_EQ(rig->currentTranslateSpeed, 0.0f);
    EXPECT_EQ(rig->currentRotateSpeed, 0.0f);
    EXPECT_FALSE(rig->translateSpeedTween.IsActive());
    EXPECT_FALSE(rig->rotateSpeedTween.IsActive());
}

TEST_F(CameraRigTest, ResetDuringTheRampsStopsThemAndANewStartRampsFromWhereTheSpeedsAre) {
    rig->StartGame();
    Frames(10);
    rig->ResetState();
    // The 1 s ramp had run for 0.2 s, so without the kill these frames would lift the speed again.
    Frames(10);
    EXPECT_EQ(rig->currentRotateSpeed, 0.0f) << "a killed ramp writes no more";
    // A ramp from zero would reach about 0.004 after one frame, so a reading of 4 or more shows
    // that it begins at the current speed.
    rig->currentRotateSpeed = 4.0f;
    rig->StartGame();
    Frame();
    EXPECT_GE(rig->currentRotateSpeed, 4.0f);
}

TEST_F(CameraRigTest, FollowFactorIsClampedSoTheRigNeverOvershoots) {
    rig->currentTranslateSpeed = rig->currentRotateSpeed = 10.0f;
    const Quaternion turned = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // Speed 10 over 0.5 s gives a factor of 5; limited to 1, it lands on the target instead of far
    // beyond it.
    Step({3.0f, 1.0f, -4.0f}, turned, 0.5f);
    EXPECT_TRUE(Near(Rig()->localPosition(), {3.0f, 1.0f, -4.0f}));
    EXPECT_TRUE(Rig()->localRotation() == turned);

    // This overload takes no time step, so the follow speeds play no part.
    rig->UpdateTargetTransform({7.0f, 0.0f, 0.0f}, Quaternion::identity());
    EXPECT_TRUE(Near(Rig()->localPosition(), {7.0f, 0.0f, 0.0f})) << "placed at once";
    EXPECT_TRUE(Rig()->localRotation() == Quaternion::identity());
}

TEST_F(CameraRigTest, NitroWideningAndNarrowingReplaceEachOther) {
    // Linear easing puts the view near 60 + 20 · 0.4 = 68 after ten frames.
    rig->StartNitroCameraEffect();
    Frames(10);  // 0.2 of 0.5 s
    const float widening = camera->fieldOfView();
    EXPECT_GT(widening, 60.0f);
    EXPECT_LT(widening, 80.0f);

    // The narrowing starts near 68 and is near 67.2 after 0.1 s; a widening still running would
    // have reached about 72.
    rig->EndNitroCameraEffect(1.0f, Ease::Linear);
    Frames(5);
    EXPECT_LT(camera->fieldOfView(), widening) << "the widening stopped; the narrowing runs alone";

    rig->StartNitroCameraEffect();
    // The widening needs 0.5 of these 0.6 s. The 1 s narrowing would still be running if it had
    // survived, and would pull the view off 80.
    Frames(30);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 80.0f) << "the restart reached the nitro view; the end was killed";

    rig->EndNitroCameraEffect(0.2f, Ease::Linear);
    Frames(20);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f) << "exactly the view the camera had at creation";
}

// ---------------------------------------------------------------------------------------------------
// The effect that follows the main camera

namespace {

// Supplies a tagged main camera turned by 90°, so that its forward axis is +x and cannot be
// confused with world z. Effect is called by each test itself, since the state of the camera at
// that moment matters.
class FollowMainCameraTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
        cameraObject->transform()->SetPosition({1.0f, 2.0f, 3.0f});
        cameraObject->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        camera = cameraObject->transform();
    }
    // A stopped effect that is enabled once built, delay seconds before it plays.
    race::FollowMainCamera* Effect(float delay) const {
        Engine::BeginBuild();
        GameObject* rain = GameObject::Create("Rain");
        auto* particles = rain->AddComponent<ParticleSystem>();
        // A system that plays on awake would start by itself, and Playing would say nothing about
        // the follow component.
        particles->main().playOnAwake = false;
        auto* follow = rain->AddComponent<race::FollowMainCamera>();
        follow->_timeDelay = delay;
        Engine::EndBuild();
        return follow;
    }
    static bool Playing(const race::FollowMainCamera* follow) { return follow->_particleSystem->isPlaying(); }

    Transform* camera = nullptr;
};

}  // namespace

TEST_F(FollowMainCameraTest, WithoutDelayPlaysAtOnceAndSitsAboveAndAheadOfTheCamera) {
    race::FollowMainCamera* follow = Effect(0.0f);
    EXPECT_TRUE(follow->_updateTransform);
    EXPECT_TRUE(Playing(follow));
    Frame();
    // Facing +x, the 25 units ahead are added to the camera's x of 1, while z stays at 3.
    EXPECT_TRUE(Near(follow->transform()->position(), {1.0f + 25.0f, 14.0f, 3.0f}));
    EXPECT_TRUE(follow->transform()->rotation() == camera->rotation());
}

TEST_F(FollowMainCameraTest, PlaysAfterItsDelayUnlessDisabledBefore) {
    race::FollowMainCamera* follow = Effect(0.5f);
    // These 0.4 s fall short of the delay; ten more frames make 0.6 s.
    Frames(20);
    EXPECT_FALSE(Playing(follow));
    Frames(10);
    EXPECT_TRUE(Playing(follow));

    race::FollowMainCamera* cancelled = Effect(0.5f);
    Frames(10);
    cancelled->SetEnabled(false);
    // Together with the 0.2 s before disabling this makes 1 s, well past the delay, so a start
    // still pending would show.
    Frames(40);
    EXPECT_FALSE(Playing(cancelled)) << "disabling cancelled the pending start";
}

TEST_F(FollowMainCameraTest, WithoutAMainCameraItStaysPut) {
    // Switched off before the effect is built, so there is no main camera to find when the effect
    // is enabled, and even a zero delay does not start it.
    camera->gameObject()->SetActive(false);
    race::FollowMainCamera* follow = Effect(0.0f);
    EXPECT_FALSE(follow->_updateTransform);
    EXPECT_FALSE(Playing(follow));
    Frame();
    EXPECT_TRUE(Near(follow->transform()->position(), Vector3::zero()));
}
