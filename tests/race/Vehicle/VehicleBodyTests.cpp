/*
 * Builds a car through its constructor and checks what lands on the mounted body: meshes, wheels,
 * paint, lights, sound routing and level-of-detail state. The tests share the rig's `constructor`,
 * which assembles the parts, and `control`, which holds the wheels and LED kit. `Body()` looks up
 * the body now mounted, so a pointer taken from it goes stale once a later build replaces that
 * body. Two tests drive whole frames to check renderer visibility and wheel pose copying, and the
 * last one exercises the level effects on an object of its own, without the car.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "race/Vehicle/CarEffectByLevelController.h"
#include "race/Vehicle/MeshCarVisibleCallback.h"
#include "race/support/CarRig.h"
#include "state/Vehicle/VehicleColorDataSO.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using VehicleBodyTest = CarRig;

}  // namespace

// The body is built before the wheels in each pass, because the wheel positions are expected to
// follow the anchors of the body level just mounted.
TEST_F(VehicleBodyTest, EachBodyLevelSwapsEveryMeshAndPlacesTheWheelsAtItsAnchors) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        std::vector<int> raised;
        constructor->ConstructBody(level, true);
        race::VehicleBody* body = Body();
        ASSERT_NE(body, nullptr);
        body->OnSetBodyLevel.Add([&raised](int32_t l) { raised.push_back(l); });
        constructor->ConstructWheel(level);
        EXPECT_EQ(body->currentLevel, level);
        for (const race::MeshContainer& container : body->meshRenderers)
            EXPECT_EQ(container.meshFilter->sharedMesh(), meshes[static_cast<size_t>(level - 1)]);
        // The anchors are compared in the car's space, so the height at which the body sits has to
        // be added to each of them.
        const Vector3 lift{0.0f, kBodyHeight, 0.0f};
        const Vector3 front = FrontAnchor(level) + lift;
        const Vector3 back = BackAnchor(level) + lift;
        ExpectNear(control->wheelSuspensions[0]->transform()->localPosition(), front);
        // Each axle has a single anchor. The second wheel of the pair takes the same point with x
        // negated, while y and z stay equal.
        ExpectNear(control->wheelSuspensions[1]->transform()->localPosition(), {-front.x, front.y, front.z});
        ExpectNear(control->wheelSuspensions[2]->transform()->localPosition(), back);
        ExpectNear(control->wheelSuspensions[3]->transform()->localPosition(), {-back.x, back.y, back.z});
        // The level scales the rear wheels only: index 3 is 1.1 on each axis, and front wheel 0
        // keeps unit scale.
        ExpectNear(control->wheelSuspensions[3]->transform()->localScale(), {1.1f, 1.1f, 1.1f});
        ExpectNear(control->wheelSuspensions[0]->transform()->localScale(), Vector3::one());
        for (const auto& wheel : control->wheelSuspensions)
            EXPECT_EQ(wheel->meshFilter->sharedMesh(), wheelMesh);
    }
    // The true argument makes the search include inactive objects, so an old body that was merely
    // switched off would still be counted and fail the test.
    EXPECT_EQ(car->GetComponentsInChildren<race::VehicleBody>(true).size(), 1u)
        << "each build replaced the last body";
}

// The second argument of Construct picks the engine's routing. With true the source uses the
// Engine mixer group and plays flat (spatial blend 0); with false it uses the EngineAI child group
// and is fully positional (blend 1).
TEST_F(VehicleBodyTest, MountedBodySetsTheCentreOfMassAndRoutesItsEngine) {
    constructor->Construct(1, true);
    ExpectNear(rigid->centerOfMass(), {0.0f, 0.2f, 0.1f});
    race::EngineSoundEffect* sound = Body()->engineSound;
    EXPECT_EQ(sound->idleAudioSource->outputAudioMixerGroup()->path(), "Master/SFX/Car/Engine");
    EXPECT_FLOAT_EQ(sound->highAudioSource->spatialBlend(), 0.0f);
    constructor->Construct(1, false);
    // The second Construct mounted a new body, so the sound component has to be fetched again
    // before it is read.
    sound = Body()->engineSound;
    EXPECT_EQ(sound->idleAudioSource->outputAudioMixerGroup()->path(), "Master/SFX/Car/Engine/EngineAI");
    EXPECT_FLOAT_EQ(sound->highAudioSource->spatialBlend(), 1.0f);
}

TEST_F(VehicleBodyTest, ColourAndLedApplyAloneOnTheMountedBody) {
    constructor->Construct(2, true);
    race::VehicleBody* body = Body();
    auto* paint = AssetDatabase::Create<state::VehicleColorDataSO>("c_red");
    paint->colorSetting.color = Color::red();
    constructor->color = paint;
    // The shield is switched on by hand so that the check below proves ConstructColor turns it
    // off, rather than finding it off already.
    body->TriggerShield->SetActive(true);
    constructor->ConstructColor();
    EXPECT_FALSE(body->TriggerShield->activeSelf());
    for (const race::MeshContainer& container : body->meshRenderers)
        EXPECT_TRUE(container.mesh->HasPropertyBlock());
    EXPECT_EQ(Body(), body) << "the body stays";

    // This copy of the reference still points at the first kit after `control->led` moves on to
    // the new one. It tests false below once the first kit has been destroyed.
    const Ref<GameObject> firstKit = control->led;
    control->StartRace();
    constructor->ConstructLed();
    EXPECT_EQ(body->ledPosition->childCount(), 1) << "the old kit went";
    EXPECT_FALSE(firstKit);
    ASSERT_TRUE(control->led);
    EXPECT_TRUE(control->createNewLed && control->currentLedActive);
    ExpectNear(control->led->transform()->localScale(), {1.2f, 1.0f, 1.2f});
}

TEST_F(VehicleBodyTest, ContactOffsetIsTheWheelRadiusLessTheBodyAndAnchorHeights) {
    constructor->Construct(1, true);
    // The level 1 anchor lies 0.1 below the body's origin, so the wheel centre is at kBodyHeight -
    // 0.1, and the offset is what remains of the radius after that height.
    EXPECT_NEAR(Body()->GetContactWheelPointOffset(kWheelRadius), kWheelRadius - (kBodyHeight - 0.1f), 1e-6f);
}

TEST_F(VehicleBodyTest, ConstructionToleratesACarWithoutBodyOrLed) {
    // An empty template leaves nothing to mount. The calls after the build have no expectations of
    // their own: they pass by running through with neither a body nor an LED kit present.
    constructor->bodyTemplate = {};
    constructor->Construct(1, true);
    EXPECT_EQ(Body(), nullptr);
    control->UpdatePhysics();
    control->UsingNitro();
    control->SetUpShield(true);
    EXPECT_EQ(control->led.Get(), nullptr);
}

// Level 0 shows everything, level 1 drops the effect and the LED anchor, and level 2 hides all
// parts. The wheel components depend on the path taken: level 1 leaves them as they were, so they
// stay on when coming from 0 and stay off when coming from 2.
TEST_F(VehicleBodyTest, LevelsOfDetailSwitchTheirParts) {
    constructor->Construct(1, true);
    race::VehicleBody* body = Body();
    auto shows = [&](bool shadow, bool effect, bool wheelComponents, bool wheelMeshes) {
        EXPECT_EQ(body->Shadow->activeSelf(), shadow);
        EXPECT_EQ(body->Light->activeSelf(), shadow);
        EXPECT_EQ(body->Effect->activeSelf(), effect);
        EXPECT_EQ(body->ledPosition->gameObject()->activeSelf(), effect);
        for (const auto& wheel : control->wheelSuspensions) {
            EXPECT_EQ(wheel->enabled(), wheelComponents);
            EXPECT_EQ(wheel->meshRender->enabled(), wheelMeshes);
        }
    };
    body->OnLODShow(0);
    shows(true, true, true, true);
    body->OnLODShow(1);
    shows(true, false, true, true);  // from 0 to 1 only the effect and the LED anchor
    body->OnLODShow(0);
    shows(true, true, true, true);
    body->OnLODShow(2);
    shows(false, false, false, false);
    body->OnLODShow(1);
    shows(true, false, false, true);

    // Level 1 normally has the effect off. Turning it on by hand leaves a mark that would be wiped
    // if the repeated call applied the level again.
    body->Effect->SetActive(true);
    body->OnLODShow(1);
    EXPECT_TRUE(body->Effect->activeSelf()) << "showing the same level again changes nothing";
    body->OnLODHide(0);
    EXPECT_EQ(body->currentLODLevel, 1) << "hiding another level changes nothing";
    // Hiding the level that is current drops the body straight to level 2, the hidden state.
    body->OnLODHide(1);
    EXPECT_EQ(body->currentLODLevel, 2);
    shows(false, false, false, false);
    body->Shadow->SetActive(true);
    body->OnLODHide(2);
    EXPECT_TRUE(body->Shadow->activeSelf()) << "a hidden body ignores further hides";
}

TEST_F(VehicleBodyTest, LodMeshesReportTheirVisibilityToTheBody) {
    constructor->Construct(1, true);
    race::VehicleBody* body = Body();
    Engine::BeginBuild();
    // The object gets a mesh, a renderer and the callback, so its visibility comes from actual
    // rendering by the camera below and not from direct calls to the body.
    GameObject* lod = GameObject::Create("Lod0", body->transform());
    lod->AddComponent<MeshFilter>()->SetSharedMesh(meshes[0]);
    lod->AddComponent<MeshRenderer>();
    auto* callback = lod->AddComponent<race::MeshCarVisibleCallback>();
    callback->m_LevelDetail = 0;
    callback->m_VehicleBody = body;
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0.0f, 1.0f, -10.0f});
    eye->AddComponent<Camera>();
    Engine::EndBuild();
    Frame();
    EXPECT_EQ(body->currentLODLevel, 0);
    EXPECT_TRUE(body->Effect->activeSelf());
    // The camera starts behind the car looking along +z, with the car in view. Half a turn puts
    // the car behind it, and the next frame must report the mesh as hidden.
    eye->transform()->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    Frame();
    EXPECT_EQ(body->currentLODLevel, 2);
    EXPECT_FALSE(body->Shadow->activeSelf());
}

// The limit runs on real time. At time scale 20 each 0.005 s frame covers 0.1 s of game time, so a
// limit measured on the game clock would allow a copy in each of the 400 frames.
TEST_F(VehicleBodyTest, WheelModelsTakeTheColliderPoseAtMost24TimesPerRealSecond) {
    constructor->Construct(1, true);
    race::WheelSuspension* wheel = control->wheelSuspensions[0].Get();
    Time::SetFixedDeltaTime(0.02f);
    int copies = 0;
    float last = wheel->lastUpdate;
    Time::SetTimeScale(20.0f);                   // five physics steps in each frame
    for (int frame = 0; frame < 400; ++frame) {  // 2 s of 0.005 s frames
        Frame(0.005);
        if (wheel->lastUpdate != last) {
            ++copies;
            last = wheel->lastUpdate;
            Vector3 position;
            Quaternion rotation;
            wheel->wheelCollider->GetWorldPose(position, rotation);
            ExpectNear(wheel->wheelModel->transform()->position(), position);
        }
    }
    // Two seconds at 24 per second allow 48 copies. Copies can only fall on frame boundaries: 1/24
    // s is about 0.0417 s, which rounds up to 9 frames or 0.045 s, giving roughly 44. The lower
    // bound of 40 catches a limiter that is too strict.
    EXPECT_LE(copies, 48);
    EXPECT_GE(copies, 40);
    wheel->wheelModel = nullptr;
    Frames(20, 0.05);  // a wheel without a model skips the copy
}

TEST_F(VehicleBodyTest, LevelEffectsFollowTheirEntriesAndSkipMissingTransformsWithAWarning) {
    Engine::BeginBuild();
    GameObject* holder = GameObject::Create("Effects");
    auto* effects = holder->AddComponent<race::CarEffectByLevelController>();
    GameObject* flames = GameObject::Create("Flames", holder->transform());
    Engine::EndBuild();
    // Each entry holds a level, a transform, whether to show it, and its local position. Level 2
    // has two entries, the first without a transform, so the test also shows that a bad entry does
    // not stop the ones after it.
    effects->data = {{1, flames->transform(), false, {}},
                     {2, nullptr, true, {}},
                     {2, flames->transform(), true, {0.0f, 0.5f, -2.0f}}};
    ScopedLogCapture log;
    effects->OnCarLevelChange(2);
    EXPECT_TRUE(log->Contains(LogType::Warning, "Car effect entry 1 has no transform"));
    EXPECT_TRUE(flames->activeSelf());
    ExpectNear(flames->transform()->localPosition(), {0.0f, 0.5f, -2.0f});
    effects->OnCarLevelChange(1);
    EXPECT_FALSE(flames->activeSelf());
    // The log is emptied so that the count below covers only OnCarLevelChangeIsNull, which applies
    // the same entries but passes over the missing transform without a warning.
    log->Clear();
    effects->OnCarLevelChangeIsNull(2);
    EXPECT_TRUE(flames->activeSelf());
    EXPECT_EQ(log->Count(LogType::Warning), 0u);
}
