/*
 * Builds obstacles from their JSON descriptions and checks the components, avoidance ranges and
 * registry entries that result, then lets simulated cars drive into some of them. A shared
 * straight level is made on the first build and reused for later objects in the same test. One
 * test loads the real level files instead and checks order, crossing speed and the presence of
 * each kind. In the driving tests contacts come from the physics engine, so layers, tags and
 * collider sizes matter as much as the obstacle code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "core/GameUtilities/GameConfig.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "platform/json/JsonText.h"
#include "platform/layers/LayerTable.h"
#include "race/Modules/ShieldModule.h"
#include "race/ObstacleLinks/TriggerLinkToAnim.h"
#include "race/ObstacleLinks/TriggerLinkToSplineFollow.h"
#include "race/ObstacleLinks/TriggerLinkToVFX.h"
#include "race/Obstacles/DestroyCarOnCollision.h"
#include "race/Obstacles/EnableVfxOnCollision.h"
#include "race/Obstacles/HorizontalMovableObstacleController.h"
#include "race/Obstacles/ObstacleMoveableSaw.h"
#include "race/Obstacles/ObstacleSystem.h"
#include "race/Obstacles/ObstacleTypes.h"
#include "race/Obstacles/ObstacleWreckingBall.h"
#include "race/Obstacles/SawRadiusMovableObstacleController.h"
#include "race/Obstacles/SoftObstacleTrigger.h"
#include "race/Player/PlayerCarController.h"
#include "race/Track/BakedLevel.h"
#include "race/Track/LevelObjectBuilders.h"
#include "race/Track/LevelRoadMap.h"
#include "race/Track/LevelTemplates.h"
#include "race/Track/RoadPointUtility.h"
#include "race/support/FixtureTrack.h"
#include "race/support/TestActors.h"
#include "support/EngineFixture.h"

using namespace race;
using engine::GameObject;

namespace {

constexpr float kMaxCrossingSpeed = 3.0f;  // metres per second a swing may cross the road at

class ObstacleTypesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The layer table comes from the game's own content, so names such as "Obstacle" resolve
        // and the collisions between layers follow the real set-up. It must be loaded before
        // anything is built.
        ASSERT_TRUE(platform::LayerTable::Load(RACER_SOURCE_DIR "/content/layers.json"));
    }
    // A placed object built on a straight 8 m half-width level.
    template <class T>
    T* Build(const char* json, float offset = 0.0f, float z = 100.0f) {
        // The track and the type registration are set up once, by the first call in a test. Later
        // calls add to the same level, which lets a test look at the registry with several
        // obstacles in it.
        if (!level) {
            ObstacleTypes::Register();
            level = GameObject::Create("Level");
            level->AddComponent<LevelRoadMap>()->splineManager = fixture_track::MakeTrack(
                fixture_track::RoadThrough(fixture_track::Straight(100), fixture_track::OnFirstLateral),
                {fixture_track::Flat(8.0f)});
        }
        // The lateral offset goes in twice, as a number for the builder and as the x of the pose.
        // The track is straight along z, so z is also the expected progress.
        LevelObject object;
        object.settings = platform::Json::parse(json);
        object.type = object.settings["type"].get<std::string>();
        object.offset = offset;
        object.pose.position = {offset, 0.0f, z};
        // The bracket holds the new components back until the builder has set their members.
        engine::Engine::BeginBuild();
        EXPECT_TRUE(LevelObjectBuilders::Build(*level, object));
        engine::Engine::EndBuild();
        // The last object placed, named after its type (the registry is made beside the first).
        const auto& children = level->transform()->children();
        // Searching from the end finds the newest object when several share a type, as with the
        // two blocks in one of the tests. The component may sit on a child or on an inactive
        // object.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->gameObject()->name() == object.type)
                return (*it)->gameObject()->GetComponentInChildren<T>(true);
        return nullptr;
    }

    // A 1200 kg car body without gravity on the car layer, its collider tagged "Car"; Drive keeps it
    // going along +z at 15 m/s.
    struct DrivenCar {
        engine::Rigidbody* body = nullptr;
        GameObject* shell = nullptr;
    };
    static DrivenCar AddCar(const char* name, float z) {
        DrivenCar car;
        GameObject* root = GameObject::Create(name);
        root->transform()->SetPosition({0.0f, 0.0f, z});
        car.body = root->AddComponent<engine::Rigidbody>();
        car.body->SetMass(1200.0f);
        car.body->SetUseGravity(false);
        // Rotation is frozen so that a knock cannot turn the car off its straight line.
        car.body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        car.shell = GameObject::Create("Collider_Road", root->transform());
        car.shell->SetTag("Car");
        car.shell->SetLayer(core::GameConfig::CAR_LAYER);
        car.shell->transform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
        // The box is 4 m long and centred on the body, so its front is 2 m ahead of the body's
        // position.
        car.shell->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 0.6f, 4.0f});
        return car;
    }
    static void Drive(const DrivenCar& car, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The speed is set again before each frame, because a collision would otherwise slow
            // the car and it might stop short of what it should reach or pass.
            car.body->SetVelocity({0.0f, 0.0f, 15.0f});
            Frame();
        }
    }

    // Stays null until the first Build; the fixture makes it anew for each test.
    GameObject* level = nullptr;
};

// The size is asserted first, so a wrong number of ranges ends the check before the loop can index
// past the end. Order matters: the ranges are compared entry by entry.
void ExpectRanges(const AvoidObstacleData& data, std::vector<FloatRange> expected) {
    ASSERT_EQ(data.lateralOffsetNormalizedSafeRanges.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(data.lateralOffsetNormalizedSafeRanges[i].min, expected[i].min, 1e-4f) << i;
        EXPECT_NEAR(data.lateralOffsetNormalizedSafeRanges[i].max, expected[i].max, 1e-4f) << i;
    }
}

}  // namespace

TEST_F(ObstacleTypesTest, BuildersWireTheirMembersAndDefaults) {
    auto* slider = Build<HorizontalMovableObstacleController>(
        R"({"type": "HorizontalMovableObstacle", "lateralOffset": 4, "startLateral": 2, "speed": 0.5})");
    ASSERT_NE(slider, nullptr);
    // A lateralOffset of 4 m over the 8 m half width gives 0.5.
    EXPECT_FLOAT_EQ(slider->lateralRatio, 0.5f);  // the swing over the half width
    EXPECT_FLOAT_EQ(slider->startLateral, 2.0f);
    EXPECT_FLOAT_EQ(slider->progress, 100.0f);
    ASSERT_NE(slider->targetBody.Get(), nullptr);
    EXPECT_TRUE(slider->targetBody->isKinematic());
    EXPECT_EQ(slider->targetBody->gameObject()->layer(), engine::LayerMask::NameToLayer("Obstacle"));
    EXPECT_NE(slider->targetBody->GetComponent<DestroyCarOnCollision>(), nullptr);

    // A 3 m block 2 m right of the centre leaves the road on both sides open.
    auto* block = Build<ObstacleController>(R"({"type": "ObstacleBlock"})", 2.0f);
    ASSERT_NE(block, nullptr);
    // The block spans 0.5 m to 3.5 m, which is 0.0625 to 0.4375 of the half width. Each range
    // stops a further 0.1 short of it: 0.4375 + 0.1 = 0.5375 on the right and 0.0625 - 0.1 =
    // -0.0375 on the left. The right-hand range comes first.
    ExpectRanges(block->avoidData, {{0.5375f, 1.0f}, {-1.0f, -0.0375f}});
    auto* crate = Build<ObstacleController>(R"({"type": "BreakableProp", "safe": [[-1, 0.2]]})", 5.0f);
    ASSERT_NE(crate, nullptr);
    // Ranges given under "safe" are taken as they stand and replace those worked out from the
    // object's width and offset.
    ExpectRanges(crate->avoidData, {{-1.0f, 0.2f}});

    auto* ball =
        Build<ObstacleWreckingBall>(R"({"type": "ObstacleWreckingBall", "length": 8, "maxAngle": 30})");
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(ball->lateralRatio, 0.5f, 1e-5f);  // 8 m × sin 30° over 8 m

    // The registry lists them by progress, whatever the order they are built in.
    auto* earlier = Build<ObstacleController>(R"({"type": "ObstacleBlock"})", 0.0f, 60.0f);
    const auto& listed = ObstacleSystem::current()->obstacles;
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(listed.front().Get(), earlier);
    EXPECT_FLOAT_EQ(earlier->progress, 60.0f);
}

// The second entry holds a single number. It is dropped with a message, while the sound range
// before it is kept and the block is still built.
TEST_F(ObstacleTypesTest, ABadSafeRangeIsLoggedAndSkipped) {
    engine::ScopedLogCapture log;
    auto* block = Build<ObstacleController>(R"({"type": "ObstacleBlock", "safe": [[0.5, 1], [2]]})");
    ASSERT_NE(block, nullptr);
    ExpectRanges(block->avoidData, {{0.5f, 1.0f}});
    EXPECT_TRUE(log->ContainsText("a 'safe' range is not two numbers"));
}

// Goes through the levels of the "normal" collection one by one. Within a level it checks the
// registry and the speed of moving obstacles; over all of them it counts the kinds, so a kind may
// be absent from one level as long as another has it.
TEST_F(ObstacleTypesTest, TheNormalLevelsCarryEveryObstacleAndLinkKindInTrackOrder) {
    engine::ScopedLogCapture log;
    const std::vector<LevelEntry> levels = LevelTemplates::Register(RACER_SOURCE_DIR "/content/levels");
    std::map<std::string, int> kinds;
    for (const LevelEntry& entry : levels) {
        // Levels of other collections are held to none of these checks.
        if (entry.collection != "normal") continue;
        SCOPED_TRACE(entry.id);
        engine::AssetEntry* asset = engine::Addressables::Catalog().Find(LevelTemplates::Key(entry.id));
        ASSERT_NE(asset, nullptr);
        GameObject* root = engine::Instantiate(asset->prefab);
        Frame();
        const MapSplineManager& track = *root->GetComponent<LevelRoadMap>()->splineManager;
        const auto* registry = root->GetComponentInChildren<ObstacleSystem>();
        ASSERT_NE(registry, nullptr);
        EXPECT_EQ(ObstacleSystem::current(), registry);
        // Starts below zero so that an obstacle at the very beginning of the track passes; equal
        // progress is allowed too.
        float previous = -1.0f;
        for (const engine::Ref<ObstacleController>& listed : registry->obstacles) {
            ASSERT_TRUE(listed);
            EXPECT_GE(listed->progress, previous);
            previous = listed->progress;
            // Finds the road point nearest to where the obstacle really stands. Its progress must
            // match the stored one, which ties the list order to the placement in the world.
            const RoadPoint at = RoadPointUtility::GetClosestRoadPoint(
                listed->transform()->position(), static_cast<int32_t>(track.roadPoints.size()) - 1, true,
                track);
            EXPECT_FLOAT_EQ(listed->progress, at.progress) << listed->gameObject()->name();
            // Without a safe range, the lookup would have nothing but a zero range to offer for
            // this obstacle.
            EXPECT_FALSE(listed->avoidData.lateralOffsetNormalizedSafeRanges.empty())
                << listed->gameObject()->name();
        }
        // For a sine swing, amplitude times angular speed is the greatest sideways speed. A swing
        // of 4 m at 0.5 gives 2 m/s, within the limit of 3. The absolute value covers swings that
        // start in the other direction.
        auto crossing = [&](const char* kind, float amplitude, float speed) {
            ++kinds[kind];
            EXPECT_LE(std::abs(amplitude * speed), kMaxCrossingSpeed) << kind;
        };
        for (auto* m : root->GetComponentsInChildren<HorizontalMovableObstacleController>())
            crossing("slider", m->lateralOffset, m->speed);
        for (auto* m : root->GetComponentsInChildren<SawRadiusMovableObstacleController>())
            crossing("arc saw", m->lateralOffset, m->speed);
        for (auto* m : root->GetComponentsInChildren<ObstacleMoveableSaw>())
            crossing("sliding saw", m->lateralOffset, m->speed);
        // The ball stores its swing as a share of the half width, so multiplying by 8 m turns it
        // back into metres.
        for (auto* m : root->GetComponentsInChildren<ObstacleWreckingBall>())
            crossing("wrecking ball", m->lateralRatio * 8.0f, m->angularSpeed);
        kinds["soft"] += static_cast<int>(root->GetComponentsInChildren<SoftObstacleTrigger>().size());
        kinds["breakable"] += static_cast<int>(root->GetComponentsInChildren<EnableVfxOnCollision>().size());
        kinds["clip link"] += static_cast<int>(root->GetComponentsInChildren<TriggerLinkToAnim>().size());
        kinds["follow link"] +=
            static_cast<int>(root->GetComponentsInChildren<TriggerLinkToSplineFollow>().size());
        kinds["effect link"] += static_cast<int>(root->GetComponentsInChildren<TriggerLinkToVFX>().size());
        // Each level is removed before the next one is made, so that its registry and obstacles do
        // not linger among those of the next.
        engine::Object::DestroyImmediate(root);
    }
    // Looking up a kind that was not counted yields zero, which then fails with the name of that
    // kind.
    for (const char* kind : {"slider", "arc saw", "sliding saw", "wrecking ball", "soft", "breakable",
                             "clip link", "follow link", "effect link"})
        EXPECT_GE(kinds[kind], 1) << kind;
    EXPECT_FALSE(log->ContainsText("unknown object type"));
    EXPECT_FALSE(log->ContainsText("Level object"));  // no member read wrong
}

// Drives two cars in turn into the same block. The plain one dies; the shielded one must lose its
// shield, stay alive and come out on the other side.
TEST_F(ObstacleTypesTest, ACarDrivingIntoABlockDiesUnlessItsShieldTakesTheHit) {
    auto* block = Build<ObstacleController>(R"({"type": "ObstacleBlock"})");
    ASSERT_NE(block, nullptr);
    // Starts 20 m short of the block, which stands at z = 100.
    DrivenCar plain = AddCar("Computer", 80.0f);
    plain.body->gameObject()->AddComponent<test_actors::PlainMovement>();
    auto* actor = plain.body->gameObject()->AddComponent<test_actors::TestActor>();
    actor->isAlive = actor->canControl = true;
    Drive(plain, 100);
    EXPECT_FALSE(actor->isAlive);
    EXPECT_EQ(actor->hitBy, block->gameObject());
    // The second car starts from the same place and follows the same line, so the first has to be
    // out of the way.
    engine::Object::DestroyImmediate(plain.body->gameObject());

    // The shield's road collider passes the block; the shield trigger meets it.
    DrivenCar shielded = AddCar("Player", 80.0f);
    // The solid shell moves to the shield layer and the trigger takes the car layer in its place.
    // If the shell stayed on the car layer, it would hit the block as the plain car did.
    shielded.shell->SetLayer(core::GameConfig::SHIELD_LAYER);
    GameObject* trigger = GameObject::Create("TriggerShield", shielded.body->transform());
    trigger->SetTag("Car");
    trigger->SetLayer(core::GameConfig::CAR_LAYER);
    trigger->transform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
    auto* sphere = trigger->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    // A radius of 2.4 m reaches 0.4 m beyond the front of the shell, so the trigger touches the
    // block before the shell gets there.
    sphere->SetRadius(2.4f);
    // The module sits on its own display object, which it hides once the shield is spent.
    auto* shield = GameObject::Create("Shield", shielded.body->transform())->AddComponent<ShieldModule>();
    shield->isUsingShield = true;
    auto* player = shielded.body->gameObject()->AddComponent<PlayerCarController>();
    player->m_Shield = shield;
    player->m_TimeStartPause = std::numeric_limits<float>::infinity();  // game time never slows
    player->isAlive = player->canControl = true;
    Drive(shielded, 100);
    EXPECT_FALSE(shield->isUsingShield);
    EXPECT_TRUE(player->isAlive);
    EXPECT_GT(shielded.body->position().z, 105.0f) << "through the block";
}

// The same approach as with the block, but the stack must give way: the car passes z = 100 alive
// and the pieces are left behind, loose.
TEST_F(ObstacleTypesTest, ACarDrivingIntoASoftStackScattersItUnharmed) {
    auto* stack = Build<SoftObstacleTrigger>(R"({"type": "SoftObstacle"})");
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->rigidbodies.size(), 6u);
    // The position is copied before the drive, so that the distance moved can be measured
    // afterwards.
    const engine::Vector3 before = stack->rigidbodies.front()->position();
    DrivenCar car = AddCar("Computer", 80.0f);
    car.body->gameObject()->AddComponent<test_actors::PlainMovement>();
    auto* actor = car.body->gameObject()->AddComponent<test_actors::TestActor>();
    actor->isAlive = actor->canControl = true;
    Drive(car, 100);
    EXPECT_TRUE(actor->isAlive);
    EXPECT_FALSE(stack->rigidbodies.front()->isKinematic());
    // Being released is not enough, as a piece could simply stay or settle; more than 1 m of
    // travel shows that the car pushed it.
    EXPECT_GT((stack->rigidbodies.front()->position() - before).magnitude(), 1.0f) << "knocked away";
    EXPECT_GT(car.body->position().z, 105.0f);
}
