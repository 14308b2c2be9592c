/*
 * Checks that the vehicle catalogue and its templates fit together, then drives cars built from
 * them in the physics simulation. Build reads a body, a wheel set and an LED kit from the
 * catalogue, hands them to the constructor component and returns the car's control. TestDriver
 * then calls the control's physics step, so a car moves only once a driver is attached and frames
 * are run. Both driving tests read speed and ground contact after a fixed number of frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/audio/GameMixer.h"
#include "app/race/VehicleTemplates.h"
#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "platform/layers/LayerTable.h"
#include "engine/render/Mesh.h"
#include "race/Vehicle/VehicleBody.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "race/Vehicle/VehicleConstructor.h"
#include "race/VehicleEffects/EngineSoundData.h"
#include "race/VehicleEffects/EngineSoundEffect.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleColorDataSO.h"
#include "state/Vehicle/VehicleLedDataSO.h"
#include "state/Vehicle/VehicleWheelDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleCatalogueLoader.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The shipped catalogue with the car templates registered for it, on a flat ground.
class VehicleTemplatesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The catalogue is loaded first because the templates are registered from its entries.
        catalogue = state::VehicleCatalogueLoader::Load(state::VehicleCatalogueLoader::DefaultFolder());
        app::VehicleTemplates::Register(catalogue);
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        // The box is 1 high and centred at -0.5, which puts its top face exactly at height 0.
        ground->AddComponent<BoxCollider>()->SetSize({400.0f, 1.0f, 400.0f});
    }
    void TearDown() override {
        Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }

    // An unknown key gives an empty prefab, which tests as false. That lets the catalogue test
    // report the key by name instead of stopping at a lookup.
    static Prefab Template(const std::string& key) {
        AssetEntry* entry = Addressables::Catalog().Find(key);
        return entry ? entry->prefab : Prefab{};
    }

    // A race car built from one body, wheel set and LED kit of the catalogue.
    race::VehicleBodyControl* Build(size_t bodyIndex, size_t wheelIndex, size_t ledIndex, int level) {
        // The three indices are not checked against the catalogue, so callers must keep them
        // within its lists.
        const state::VehicleBodyDataSO* body = catalogue.body->GetDataBase()[bodyIndex];
        const state::VehicleWheelDataSO* wheel = catalogue.wheel->GetDataBase()[wheelIndex];
        const state::VehicleLedDataSO* led = catalogue.led->GetDataBase()[ledIndex];
        // Spawned 0.4 above the ground's surface, so the car settles onto its wheels once physics
        // runs.
        GameObject* car = Instantiate(Template(app::VehicleTemplates::kRaceCar), Vector3{0.0f, 0.4f, 0.0f},
                                      Quaternion::identity());
        auto* constructor = car->GetComponent<race::VehicleConstructor>();
        // The parts are filled in before Construct, which builds the car from whatever these
        // fields hold at that moment.
        constructor->bodyTemplate = Template(body->BodyTemplate(level));
        constructor->meshWheel = AssetDatabase::Find<Mesh>(wheel->wheelGraphic);
        constructor->color = body->defaultColor;
        constructor->ledTemplate = Template(led->ledTemplate);
        constructor->ledScale = led->inGameScale;
        constructor->Construct(level, true);
        return car->GetComponent<race::VehicleBodyControl>();
    }

    state::VehicleCatalogue catalogue;
};

// Stands in for a driver and the spline following: a drive step and a pull to the ground each physics step.
struct TestDriver : Component {
    // Must be set before the next physics step, since FixedUpdate uses it without a check.
    race::VehicleBodyControl* drive = nullptr;
    void FixedUpdate() override {
        // Acceleration mode leaves mass out, so light and heavy cars are pulled down at the same
        // rate.
        drive->targetRigid->AddForce(Vector3{0.0f, -9.81f, 0.0f}, ForceMode::Acceleration);
        drive->UpdatePhysics();
    }
};

}  // namespace

TEST_F(VehicleTemplatesTest, EveryCatalogueKeyHasItsTemplateOrMesh) {
    for (const state::VehicleBodyDataSO* body : catalogue.body->GetDataBase())
        for (const std::string& key : body->body) EXPECT_TRUE(Template(key)) << key;
    for (const state::VehicleLedDataSO* led : catalogue.led->GetDataBase())
        EXPECT_TRUE(Template(led->ledTemplate)) << led->ledTemplate;
    for (const state::VehicleWheelDataSO* wheel : catalogue.wheel->GetDataBase())
        EXPECT_NE(AssetDatabase::Find<Mesh>(wheel->wheelGraphic), nullptr) << wheel->wheelGraphic;
    AudioMixer& mixer = app::GameMixer::Get();
    EXPECT_NE(mixer.FindGroup(race::EngineSoundEffect::kPlayerGroup), nullptr);
    EXPECT_NE(mixer.FindGroup(race::EngineSoundEffect::kAiGroup), nullptr);
}

TEST_F(VehicleTemplatesTest, EngineSoundComesFromItsFileWithFourLoopsAndEightCurves) {
    // An instance is enough for this test: the sound data hangs on the body template itself, so no
    // whole car is built.
    Prefab body = Template(catalogue.body->GetDataBase()[0]->BodyTemplate(1));
    GameObject* instance = Instantiate(body);
    const race::EngineSoundData* data = instance->GetComponent<race::EngineSoundEffect>()->soundData.Get();
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->maxRPMLimit, 7000.0f);
    // The loop goes over pointers to the references so that the data's own fields are tested
    // without copying them.
    for (const Ref<AudioClip>* clip :
         {&data->idleClip, &data->lowOnClip, &data->medOnClip, &data->highOnClip}) {
        ASSERT_TRUE(*clip);
        EXPECT_FLOAT_EQ((*clip)->length(), 1.0f);
    }
    for (const AnimationCurve* curve :
         {&data->idleVolCurve, &data->idlePitchCurve, &data->lowVolCurve, &data->lowPitchCurve,
          &data->medVolCurve, &data->medPitchCurve, &data->highVolCurve, &data->highPitchCurve})
        EXPECT_GE(curve->length(), 2);
    // The curves take RPM as a share of the 7000 limit, so 800 RPM is looked up at about 0.114.
    EXPECT_GT(data->idleVolCurve.Evaluate(800.0f / 7000.0f), 0.9f) << "idle is nearly full at idle RPM";
    EXPECT_FLOAT_EQ(data->highVolCurve.Evaluate(0.9f), 1.0f) << "high is full at the RPM clamp";
}

TEST_F(VehicleTemplatesTest, CarsFromAnyPartsDriveOnAPlaneUnderThrottleAndBoost) {
    const size_t bodies = catalogue.body->GetDataBase().size();
    // Steps of 7 sample the bodies while mixing the other parts. Body 0 gets level 1, wheels 0 and
    // LED 0; body 7 gets level 2, wheels 1 and LED 2; body 14 gets level 3, wheels 2 and LED 4.
    for (size_t i = 0; i < bodies; i += 7) {
        SCOPED_TRACE(catalogue.body->GetDataBase()[i]->id);
        const int level = static_cast<int>(i % 3) + 1;
        race::VehicleBodyControl* control = Build(i, i % 6, i % 5, level);
        ASSERT_NE(control->body.Get(), nullptr);
        EXPECT_EQ(control->body->currentLevel, level);
        // Attached and linked in one statement, before any frame runs, so the driver never steps
        // without its car.
        control->gameObject()->AddComponent<TestDriver>()->drive = control;
        // Fifty frames let the car drop and settle, so the speed measured later comes from the
        // throttle and not from the landing.
        Frames(50);
        EXPECT_TRUE(control->IsGrounded());
        control->StartRace();
        control->isThrottle = true;
        Frames(100);
        // Kept as the base for the boost check, which asks for more than 5 on top of what the
        // throttle alone reached.
        const float throttleSpeed = control->targetRigid->velocity().z;
        EXPECT_GT(throttleSpeed, 2.0f);
        EXPECT_TRUE(control->led->activeSelf()) << "four wheels down";
        control->UsingNitro();
        Frames(50);
        EXPECT_GT(control->targetRigid->velocity().z, throttleSpeed + 5.0f);
        EXPECT_GT(control->transform()->up().y, 0.95f) << "on its wheels";
        EXPECT_GT(control->body->engineSound->EngineRPM(), 800.0f);
        // Destroyed at once because the next car is built at the same spot and would otherwise
        // start inside this one.
        Object::DestroyImmediate(control->gameObject());
    }
}

TEST_F(VehicleTemplatesTest, AShieldedCarMeetsObstaclesWithItsShieldOnly) {
    // The layer names and their collision rules come from this file, so it is loaded before the
    // car is built and the obstacle layer is looked up by name.
    ASSERT_TRUE(platform::LayerTable::Load(RACER_SOURCE_DIR "/content/layers.json"));
    race::VehicleBodyControl* drive = Build(0, 0, 0, 1);
    drive->SetUpShield(true);
    const race::VehicleBody* body = drive->body.Get();
    const GameObject* shield = body->TriggerShield.Get();
    const GameObject* road = body->Collider_Road.Get();
    const int32_t obstacle = LayerMask::NameToLayer("Obstacle");
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_EQ(shield->tag(), "Car");  // obstacles count only "Car" colliders
    // The getter tells whether a pair of layers is ignored, so false means that the shield does
    // meet obstacles and true that the road collider passes through them.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(shield->layer(), obstacle));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(road->layer(), obstacle));
}

TEST_F(VehicleTemplatesTest, ACarThatLandedOnItsChassisDrivesOffOnItsWheels) {
    // A road built as the levels build theirs, a triangle mesh, two metres over the ground.
    GameObject* road = GameObject::Create("Road");
    road->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    // Two triangles share the diagonal from corner 0 to corner 2. Their index order makes the
    // cross product of the edges point up, towards the car.
    road->AddComponent<MeshCollider>()->SetMesh({{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}},
                                                {0, 2, 1, 0, 3, 2});
    race::VehicleBodyControl* control = Build(0, 0, 0, 1);
    // Flat on the road: the bottom of the car's road collider on the surface, the wheel anchors under it.
    const auto* chassis = control->body->Collider_Road->GetComponent<BoxCollider>();
    // Works out the lowest point of the chassis box in its own space, then converts it to world
    // height. Being a lambda, it gives the current height at each call, before and after the
    // drive.
    const auto bottom = [chassis] {
        return chassis->transform()->TransformPoint(chassis->center() - Vector3{0.0f, chassis->size().y * 0.5f, 0.0f}).y;
    };
    Transform* car = control->targetRigid->transform();
    // Moves the car by the gap between its chassis and the road at 2.0. A bottom at 0.5, for
    // example, would be raised by 1.5.
    car->SetPosition(car->position() + Vector3{0.0f, 2.0f - bottom(), 0.0f});
    control->gameObject()->AddComponent<TestDriver>()->drive = control;
    control->StartRace();
    control->isThrottle = true;
    Frames(100);
    EXPECT_TRUE(control->IsGrounded());
    // The chassis began at exactly 2.0, so passing 2.1 means the wheels have lifted it clear of
    // the road by more than 0.1.
    EXPECT_GT(bottom(), 2.1f) << "on its wheels again";
    EXPECT_GT(control->targetRigid->velocity().z, 1.0f) << "and driving";
}
