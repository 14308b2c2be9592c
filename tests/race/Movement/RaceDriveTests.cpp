/*
 * Runs whole races in a headless world and judges the cars by what physics made of them: speed,
 * lane, distance and falls. Car() builds a car, places it on a road point and starts its movement
 * and drive; Play() then steps the engine at a fixed frame length. Each car reports falling out
 * into its own counter. The replay test also depends on resetting the engine, the random seed and
 * the fixed step before each race, in that order, so that two runs can be compared bit for bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <deque>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "platform/layers/LayerTable.h"
#include "race/support/FixtureTrack.h"
#include "race/support/RaceCarBuilder.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace race;
using namespace fixture_track;

namespace {

// About 0.0222 s, longer than the physics step, so a frame carries one step and now and then two.
constexpr double kFrame = 1.0 / 45.0;  // the headless race's frame
constexpr float kStep = 0.018f;        // the race's physics step

// Cars on wheel colliders driving a baked track with its road surface, at the race's frame and step.
class RaceDriveTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Fatal in SetUp, so the test body is skipped when the layer names cannot be loaded.
        ASSERT_TRUE(platform::LayerTable::Load(RACER_SOURCE_DIR "/content/layers.json"));
        Time::SetFixedDeltaTime(kStep);
    }

    // A track on a 200 m radius curve, 400 points 2 m apart, with its road surface.
    void BuildCurve() {
        track = MakeTrack(RoadThrough(Curve(400, 200.0f), OnFirstLateral), {Flat(8.0f)});
        race_car::BuildRoad(track->roadPoints, track->roadLaterals);
    }
    // A car standing on road point `index`, `offset` metres to the right, racing.
    race_car::RaceCar Car(int index, float offset, float maxSpeed) {
        // The callback keeps a pointer to this counter. A deque does not move its elements when it
        // grows at the end; a vector could, and the earlier cars would then count into freed
        // memory.
        int* fallOutCount = &fallOuts.emplace_back(0);
        race_car::RaceCar car = race_car::Build("Car" + std::to_string(cars.size()), [fallOutCount] { ++*fallOutCount; });
        // Set before the teleport, which places the car by this offset and clamps it to one metre
        // either side.
        car.movement->currentLateralOffset = offset;
        car.movement->Teleport(index);
        car.movement->SetMaxSpeed(maxSpeed);
        car.movement->StartRace();
        car.drive->StartRace();
        cars.push_back(car);
        return car;
    }
    static void Play(double seconds) {
        // Runs whole frames until the time is reached, so it may overshoot by up to about one
        // frame.
        for (double t = 0.0; t < seconds; t += kFrame) Engine::Step(kFrame);
    }

    MapSplineManager* track = nullptr;
    std::vector<race_car::RaceCar> cars;
    std::deque<int> fallOuts;  // per car
};

}  // namespace

TEST_F(RaceDriveTest, CarsFollowACurveAtTheirCapsAndLateralTargets) {
    BuildCurve();
    race_car::RaceCar left = Car(5, -1.0f, 15.0f);
    race_car::RaceCar right = Car(5, 1.0f, 18.0f);
    left.driver->lateral = [](float) { return -0.4f; };
    right.driver->lateral = [](float) { return 0.4f; };
    // At caps of 15 and 18 the cars could cover 450 m and 540 m, so the 300 m check leaves time to
    // accelerate and neither car reaches the end of the roughly 800 m track.
    Play(30.0);
    for (size_t i = 0; i < cars.size(); ++i) {
        const AIMovement& m = *cars[i].movement;
        EXPECT_EQ(fallOuts[i], 0) << i;
        EXPECT_NEAR(m.surfaceSpeed, m.CurrentMaxSpeed(), 0.5f) << i;
        EXPECT_NEAR(m.currentLateralOffset, m.targetLateralOffset, 0.5f) << i;
        EXPECT_GT(m.DistanceVehicleTraveled(), 300.0f) << i;
        EXPECT_TRUE(cars[i].drive->IsGrounded()) << i;
    }
    // The driver steers in half widths: -0.4 of 8 m is -3.2 m.
    EXPECT_NEAR(left.movement->targetLateralOffset, -3.2f, 1e-4f);
}

TEST_F(RaceDriveTest, CarFallsOutAtAGapAndIsTeleportedBackOntoTheRoad) {
    track = MakeTrack(RoadThrough(Straight(400), OnFirstLateral), {Flat(8.0f)});
    // The road surface ends at point 60 (120 m) and starts again at point 90 (180 m), while the
    // track's own points run on without a break. The car therefore keeps steering across the gap
    // and falls for lack of ground.
    const std::span<const RoadPoint> points(track->roadPoints);
    race_car::BuildRoad(points.subspan(0, 61), track->roadLaterals, "RoadBefore");
    race_car::BuildRoad(points.subspan(90), track->roadLaterals, "RoadAfter");
    race_car::RaceCar car = Car(5, 0.0f, 20.0f);
    // Stops at the first report and gives up after 30 s of race, which the fatal check below then
    // catches.
    for (int frame = 0; frame < 45 * 30 && fallOuts[0] == 0; ++frame) Engine::Step(kFrame);
    ASSERT_GT(fallOuts[0], 0);
    EXPECT_GT(car.root->transform()->position().z, 120.0f) << "over the gap";
    EXPECT_LT(car.root->transform()->position().y, -4.0f);

    car.drive->ResetState();
    // Point 40 lies at 80 m. At no more than 20 m/s the car cannot get back to the gap at 120 m
    // within the second played next.
    car.movement->Teleport(40);
    // Compared with later, so only new falls count.
    const int reported = fallOuts[0];
    Play(1.0);
    EXPECT_EQ(fallOuts[0], reported);
    EXPECT_TRUE(car.drive->IsGrounded());
    EXPECT_GE(car.movement->CurrentPointIndex(), 40);
    EXPECT_NEAR(car.root->transform()->position().y, 0.1f, 0.1f) << "standing on its wheels";
}

namespace {
// Counts the collisions its car starts.
struct HitCounter final : Component {
    void OnCollisionEnter(const Collision&) override { ++*hits; }
    // Not owned, and shared by all the cars of a race. It must be set before the first contact,
    // since the handler does not check for null.
    int* hits = nullptr;
};

// Every car's pose and velocity, compared bit for bit.
struct CarState {
    Vector3 position;
    Quaternion rotation;
    Vector3 velocity;
    float distance = 0.0f;
    bool operator==(const CarState& o) const {
        // Stricter than comparing floats: 0 and -0 differ, and identical NaNs match. It needs a
        // struct without padding, whose bytes have no defined content and could make equal states
        // differ.
        return std::memcmp(this, &o, sizeof(CarState)) == 0;
    }
};

}  // namespace

TEST_F(RaceDriveTest, OneSeedReplaysTheSameRace) {
    int hits = 0;
    auto race = [this, &hits] {
        Engine::Reset(std::make_unique<ManualClock>());
        Random::InitState(1234);
        Time::SetFixedDeltaTime(kStep);
        // Car() names cars by the size of this list and the states are read from it, so cars left
        // from the first race would spoil the second.
        cars.clear();
        fallOuts.clear();
        BuildCurve();
        // Two rows of two: cars 0 and 1 on point 5, cars 2 and 3 on point 9, one metre to either
        // side. Caps rise from 14 to 20, so the rear cars run into the front ones.
        for (int i = 0; i < 4; ++i) {
            // Side by side, close enough to rub.
            race_car::RaceCar car = Car(5 + 4 * (i / 2), i % 2 == 0 ? -1.0f : 1.0f, 14.0f + 2.0f * i);
            // Shifts each car's weave, so they cross lanes at different times and touch. The swing
            // is at most 0.3 half widths, or 2.4 m.
            const float phase = static_cast<float>(i);
            car.root->AddComponent<HitCounter>()->hits = &hits;
            car.driver->lateral = [phase](float distance) { return 0.3f * std::sin(distance / 40.0f + phase); };
        }
        Play(2.0);
        cars[1].movement->UsingNitro([] { return 1.0f; }, true);
        cars[2].movement->SpeedBooster();
        Play(2.0);
        // Car 1's nitro was given a delay of one second, so it turns off during the following two
        // seconds and the delayed call is part of the replay.
        cars[1].movement->OnTop1();
        cars[3].movement->UsingNitro([] { return 0.0f; }, false);
        Play(2.0);
        cars[3].movement->NitroExpires();
        Play(4.0);
        std::vector<CarState> states;
        for (const race_car::RaceCar& car : cars)
            states.push_back({car.root->transform()->position(), car.root->transform()->rotation(),
                              car.body->velocity(), car.movement->DistanceVehicleTraveled()});
        return states;
    };
    const std::vector<CarState> first = race();
    EXPECT_GT(hits, 0) << "the cars rub, so contacts are replayed too";
    // Something else runs in between, leaving its traces in the world if it keeps any.
    for (int i = 0; i < 40; ++i) {
        GameObject* box = GameObject::Create("Box");
        box->transform()->SetPosition({static_cast<float>(i % 5), 2.0f + static_cast<float>(i), 10.0f});
        box->AddComponent<BoxCollider>();
        box->AddComponent<Rigidbody>();
    }
    Play(1.0);
    const std::vector<CarState> second = race();
    // Fatal, because the loop indexes both lists with the size of the first.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(first[i] == second[i]) << "car " << i << ": " << first[i].position << " vs " << second[i].position;
        // Guards against two equal but idle races: 60 m in ten seconds needs only 6 m/s on
        // average.
        EXPECT_GT(first[i].distance, 60.0f) << "car " << i << " raced";
    }
}
