/*
 * Drives street traffic through a full cycle: a rule fires when the player reaches its road index,
 * a car leaves the pool, is placed in a lane, may hit the player, and goes back to the pool. Most
 * tests call StartTraffic first, because it provides the rules and the pool, then set
 * player->index and run a frame, and read the result from Active(), Pooled() and Made(). Lane
 * offsets, slowing down and lane changes are tested on a bare AIStreetMovement, with no manager or
 * pool. Rules that hold across tests are that a rule entry spawns once and that a car enters the
 * pool once per spawn.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/GameUtilities/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "race/Street/StreetRacingTracking.h"
#include "race/StreetTraffic/AIStreetBodyControl.h"
#include "race/StreetTraffic/AIStreetMovement.h"
#include "race/StreetTraffic/AIVehicleBody.h"
#include "race/Triggers/FinishPointTrigger.h"
#include "race/support/TrafficRig.h"

namespace {

using engine::Vector3;
using race::AIStreetManager;
using race::ExecuteDirection;

// Adds spawning and layer helpers to the rig. In the tests with a case table, each row calls
// SpawnOne, which starts traffic afresh, so a row has to clear its own car before the next one
// begins.
class StreetTrafficTest : public TrafficRig {
protected:
    // The one car a rule at index 50 spawns, once the player is there.
    AIStreetManager* SpawnOne(const race::SpawnData& spawn) {
        // The order matters: the rule must exist before the player stands at 50 and the frame
        // runs. Any count other than one gives null, so callers assert on the result before using
        // the car.
        StartTraffic({Rule(50, {spawn})});
        player->index = 50;
        Frame();
        const std::vector<AIStreetManager*> cars = Active();
        return cars.size() == 1 ? cars.front() : nullptr;
    }

    // The road collider's layer of a car's mounted body.
    static int32_t RoadLayer(const AIStreetManager& car) {
        // Needs a mounted body, since currentBody is followed without a check; the tests call it
        // on cars that have been spawned.
        return car.vehicleBodyControl->currentBody->colliderRoad->layer();
    }
};

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance) {
    // The tolerance is a straight-line distance over all three axes and is inclusive, so callers
    // that don't care about height must flatten y first.
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " vs " << expected;
}

}  // namespace

TEST_F(StreetTrafficTest, TwoCarsAtOneIndexSpawnInTheFrameThePlayerReachesIt) {
    // A negative offset puts a same-way car ahead of the trigger: 50 - (-20) = 70, the index
    // checked below. The lanes differ, so the two cars don't share a place.
    StartTraffic({Rule(50, {Car(false, true, -20, 0), Car(false, true, -20, 1)})});
    player->index = 49;
    // One index short of the trigger nothing may spawn, even over two frames.
    Frames(2);
    EXPECT_TRUE(Active().empty());
    player->index = 50;
    Frame();
    const std::vector<AIStreetManager*> cars = Active();
    ASSERT_EQ(cars.size(), 2u);
    std::set<int> lanes;
    for (const AIStreetManager* car : cars) {
        EXPECT_EQ(car->vehicleMovement->GetCurrentIndex(), 70);
        // Lanes are gathered in a set, because the order in which Active() lists the cars is not
        // part of what is tested.
        lanes.insert(car->vehicleMovement->laneIndex);
    }
    EXPECT_EQ(lanes, (std::set<int>{0, 1}));
    EXPECT_EQ(Pooled(), 6);
    // The player still stands at 50, so this frame would spawn two more cars if the entries were
    // not used up.
    Frame();
    EXPECT_EQ(Active().size(), 2u);  // each entry spawns once
}

TEST_F(StreetTrafficTest, EachDirectionIsPlacedOnItsCarriagewayInItsLane) {
    // The expected numbers follow from the rig's road: point 70 lies at z 140, so points are 2 m
    // apart, and two lanes across 12 m have their centres 3 m either side of the middle. The
    // oncoming carriageway is centred on x -12, which gives -15 and -9. Crossing cars start 5 m to
    // one side and drive toward the other, half a point further on at z 141.
    struct Case {
        const char* name;
        race::SpawnData spawn;
        Vector3 position;  // on the road, x and z
        Vector3 forward;
    };
    // Trigger 50: same-way and crossing cars 20 points ahead (z 140), oncoming ones 20 beyond (z 140) on
    // the carriageway 12 m to the left, lanes counted from their own left edge.
    const Case cases[] = {
        {"same way, lane 0", Car(false, true, -20, 0), {-3.0f, 0.0f, 140.0f}, Vector3::forward()},
        {"same way, lane 1", Car(false, true, -20, 1), {3.0f, 0.0f, 140.0f}, Vector3::forward()},
        {"oncoming, lane 0", Car(false, false, 20, 0), {-15.0f, 0.0f, 140.0f}, Vector3::back()},
        {"oncoming, lane 1", Car(false, false, 20, 1), {-9.0f, 0.0f, 140.0f}, Vector3::back()},
        {"crossing to the right", Car(true, true, -20), {-5.0f, 0.0f, 141.0f}, Vector3::right()},
        {"crossing to the left", Car(true, false, -20), {5.0f, 0.0f, 141.0f}, Vector3::left()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIStreetManager* car = SpawnOne(c.spawn);
        ASSERT_NE(car, nullptr);
        const engine::Transform& pose = *car->transform();
        // Height is taken out of the comparison and checked separately, as it depends on the body
        // and its wheels rather than on lane or direction.
        Vector3 flat = pose.position();
        flat.y = 0.0f;
        EXPECT_TRUE(Near(flat, c.position, 0.05f));
        EXPECT_GT(pose.position().y, 0.0f);  // standing on the road found below
        EXPECT_TRUE(Near(pose.forward(), c.forward, 0.01f));
        EXPECT_TRUE(car->canAttack);
        EXPECT_EQ(RoadLayer(*car), core::GameConfig::CAR_LAYER);
        // Retires the car and ends the race, so the next row's SpawnOne finds no car left over to
        // be counted beside its own.
        car->Finish();
        manager->OnRaceCompleted();
    }
}

TEST_F(StreetTrafficTest, LaneOffsetsCountFromTheLeftEdgeAndOncomingCarsFromTheOther) {
    auto* movement = engine::GameObject::Create("Lanes")->AddComponent<race::AIStreetMovement>();
    movement->laneCount = 3;
    // A half width of 6 with three lanes makes each lane 4 m wide, so lane 0 is centred at -6 + 2
    // = -4 and lane 2 at 4. Row 1 is the Down direction, where the signs are mirrored; the
    // comparison in the index below turns the direction into row 0 or 1.
    const float expected[][3] = {{-4.0f, 0.0f, 4.0f}, {4.0f, 0.0f, -4.0f}};
    for (const ExecuteDirection direction : {ExecuteDirection::Up, ExecuteDirection::Down}) {
        movement->direction = direction;
        for (int lane = 0; lane < 3; ++lane)
            EXPECT_FLOAT_EQ(movement->LaneOffset(lane, 6.0f), expected[direction == ExecuteDirection::Down][lane])
                << race::kExecuteDirectionNames.NameOf(direction) << " lane " << lane;
    }
}

TEST_F(StreetTrafficTest, ACarRetiresByItsDirectionsDistanceFromThePlayer) {
    struct Case {
        const char* name;
        race::SpawnData spawn;  // placed at road point 70 (oncoming: beside it)
        int32_t player;
        bool retired;
    };
    // The rows come in pairs on either side of a limit. With the car at 70, a player at 40 is 30
    // points back and keeps a same-way car, while one at 39 loses it. Behind the player the limit
    // is 3 points for same-way and crossing cars and 5 for oncoming ones. An oncoming car 70
    // points ahead stays, since it is still driving toward the player.
    const Case cases[] = {
        {"same way, 30 ahead", Car(false, true, -20), 40, false},
        {"same way, 31 ahead", Car(false, true, -20), 39, true},
        {"same way, 3 behind", Car(false, true, -20), 73, false},
        {"same way, 4 behind", Car(false, true, -20), 74, true},
        {"oncoming, 5 behind", Car(false, false, 20), 75, false},
        {"oncoming, 6 behind", Car(false, false, 20), 76, true},
        {"oncoming, far ahead", Car(false, false, 20), 0, false},
        {"crossing, 3 behind", Car(true, true, -20), 73, false},
        {"crossing, 4 behind", Car(true, false, -20), 74, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIStreetManager* car = SpawnOne(c.spawn);
        ASSERT_NE(car, nullptr);
        // Counted after the spawn, so a retirement shows as exactly one more pooled car.
        const int pooled = Pooled();
        player->index = c.player;
        Frame();  // one physics step
        EXPECT_EQ(!car->gameObject()->activeSelf(), c.retired);
        EXPECT_EQ(Pooled(), pooled + (c.retired ? 1 : 0));
        // Clears the rows where the car stayed on the road; where it has already retired, a second
        // Finish adds nothing to the pool.
        car->Finish();
        manager->OnRaceCompleted();
    }
}

TEST_F(StreetTrafficTest, ASameWayCarSlowsDownThirtyPointsPastItsSpawn) {
    auto* movement = engine::GameObject::Create("Up")->AddComponent<race::AIStreetMovement>();
    movement->direction = ExecuteDirection::Up;
    movement->startIndex = 100;
    // Past 30 points the factor loses 0.2 a point and stops at 0.1. From start 100, index 131
    // gives 1 - 0.2 = 0.8, 133 gives 1 - 0.6 = 0.4, and 135 would reach 0 but is held at 0.1. The
    // factor follows from the index, not from how many steps have run.
    const std::pair<int32_t, float> cases[] = {{100, 1.0f}, {130, 1.0f}, {131, 0.8f}, {133, 0.4f},
                                               {135, 0.1f}, {200, 0.1f}};
    for (const auto& [index, factor] : cases) {
        movement->currentPointIndex = index;
        movement->UpdatePhysic();
        EXPECT_NEAR(movement->speedFactor, factor, 1e-5f) << index;
    }
    movement->direction = ExecuteDirection::Down;
    // The index is still 200 from the last row, where an Up car crawls at 0.1, so resetting the
    // factor shows that the direction alone prevents the slowdown.
    movement->speedFactor = 1.0f;
    movement->UpdatePhysic();
    EXPECT_FLOAT_EQ(movement->speedFactor, 1.0f);  // only same-way cars slow down
}

TEST_F(StreetTrafficTest, ACarHitsThePlayerOncePerLifeThenStopsCollidingWithIt) {
    // One pooled car, so every spawn is its next life.
    StartTraffic({Rule(50, {Car(false, true, -20)}), Rule(60, {Car(false, true, -20)}),
                  Rule(70, {Car(false, true, -20)})},
                 1);
    auto spawnAt = [&](int32_t index) {
        player->index = index;
        Frame();
        return Active().size() == 1 ? Active().front() : nullptr;
    };
    engine::GameObject* playerCar = engine::GameObject::Create("PlayerCar");
    // The hit angle is measured from here. A contact at (1, 131) lies 1 m right and 1 m ahead of
    // (0, 130), which makes 45 degrees; one at (-1, 131) makes -45.
    playerCar->transform()->SetPosition({0.0f, 0.0f, 130.0f});
    engine::GameObject* shell = engine::GameObject::Create("Collider_Road", playerCar->transform());
    auto* playerCollider = shell->AddComponent<engine::BoxCollider>();
    auto contact = [playerCollider](Vector3 point) {
        engine::Collision collision;
        collision.collider = playerCollider;
        collision.contacts.push_back({point, Vector3::back(), 0.0f, nullptr, playerCollider});
        return collision;
    };

    // Tracking is set up before the first contact, since the hit is expected to record exactly one
    // event.
    race::StreetRacingTracking::SetUp(2, "NewYork", "c_1", [] { return 0.5f; });
    AIStreetManager* car = spawnAt(50);
    ASSERT_NE(car, nullptr);
    // A contact refused because of its layer must not use up the life's one hit, or the next
    // contact would go unreported.
    car->OnCollisionEnter(contact({1.0f, 0.0f, 131.0f}));  // the player's body not yet on its street layer
    EXPECT_TRUE(hits.empty());
    shell->SetLayer(core::GameConfig::CAR_STREET_RACING_LAYER);
    car->OnCollisionEnter(contact({1.0f, 0.0f, 131.0f}));  // ahead, to the right
    // A second contact in the same life must add neither a hit nor an event; the angle and point
    // checked below are those of the first.
    car->OnCollisionEnter(contact({-1.0f, 0.0f, 131.0f}));
    ASSERT_EQ(hits.size(), 1u);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].back(), "reason=_hit_car");
    EXPECT_TRUE(Near(hits[0].point, {1.0f, 0.0f, 131.0f}, 1e-5f));
    EXPECT_NEAR(hits[0].angle, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(car->vehicleMovement->speedFactor, race::AIStreetMovement::kSlowSpeedFactor);
    EXPECT_EQ(car->vehicleMovement->startIndex, race::AIStreetMovement::kStoppedStartIndex);
    // The layer change is delayed: after 0.08 s the car still has its normal layer, and by 0.12 s
    // it has the one that no longer collides with the player.
    Frames(2, 0.04);
    EXPECT_EQ(RoadLayer(*car), core::GameConfig::CAR_LAYER);
    Frame(0.04);
    EXPECT_EQ(RoadLayer(*car), core::GameConfig::CAR_STREET_RACING_BOT_LAYER);

    // The next life collides and hits again, to the left this time; retired at once, its late layer
    // change leaves the life after it alone.
    car->Finish();
    // Getting the same pointer back proves this is the same car reused, so its layer, and the hit
    // it may make, must have been reset by the spawn.
    ASSERT_EQ(spawnAt(60), car);
    EXPECT_EQ(RoadLayer(*car), core::GameConfig::CAR_LAYER);
    car->OnCollisionEnter(contact({-1.0f, 0.0f, 131.0f}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[1].angle, -45.0f, 1e-3f);
    car->Finish();
    ASSERT_EQ(spawnAt(70), car);
    Frames(8);
    EXPECT_EQ(RoadLayer(*car), core::GameConfig::CAR_LAYER);
    EXPECT_TRUE(car->canAttack);
}

TEST_F(StreetTrafficTest, ACarReturnsToThePoolOncePerSpawnHoweverItLeaves) {
    struct Case {
        const char* name;
        void (*leave)(AIStreetManager&);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case. Each one
    // leaves by a different route, yet the pool count must come out the same.
    const Case cases[] = {
        {"falls off the road", [](AIStreetManager& car) { car.vehicleMovement->onFallOutOfRoad(); }},
        {"finishes", [](AIStreetManager& car) { car.Finish(); }},
        {"crosses the finish line",
         [](AIStreetManager& car) {
             // The finish line is handed the road collider of the mounted body rather than the car
             // itself, so the trigger has to find its way from that collider back to the car.
             auto* line = engine::GameObject::Create("FinishLine")->AddComponent<race::FinishPointTrigger>();
             line->OnTriggerEnter(*car.vehicleBodyControl->currentBody->colliderRoad->GetComponent<engine::BoxCollider>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIStreetManager* car = SpawnOne(Car(false, true, -20));
        ASSERT_NE(car, nullptr);
        Frame();  // its colliders join the physics world
        const int pooled = Pooled();
        c.leave(*car);
        EXPECT_FALSE(car->gameObject()->activeSelf());
        // The car is already pooled, so this Finish and the fall callback after it must do
        // nothing. If either put it back again, one car would be in the pool twice and could be
        // handed out for two spawns.
        car->Finish();
        car->vehicleMovement->onFallOutOfRoad();
        EXPECT_EQ(Pooled(), pooled + 1);
        manager->OnRaceCompleted();
    }
}

TEST_F(StreetTrafficTest, ACarThatWouldSpawnOutsideTheRoadStaysInThePool) {
    engine::ScopedLogCapture log;
    // 60 points behind the start of the road, and beyond the end of the oncoming carriageway.
    StartTraffic({Rule(50, {Car(false, true, 60)}), Rule(50, {Car(false, false, 360)}),
                  Rule(50, {Car(true, true, 60)})});
    player->index = 50;
    Frame();
    EXPECT_TRUE(Active().empty());
    // All eight cars are back and none was made, so a refused spawn neither loses a car nor makes
    // the pool grow. The three warnings counted below are one for each entry.
    EXPECT_EQ(Pooled(), 8);
    EXPECT_EQ(Made(), 8);
    EXPECT_TRUE(log->Contains(engine::LogType::Warning,
                              "Traffic car outside the road, back to the pool: ActiveIndex: -10_0.5 Index: 50 _ "
                              "Lane: 0 _ Direction: Up _ Speed: 3000"));
    EXPECT_EQ(log->Count(engine::LogType::Warning), 3u);
}

TEST_F(StreetTrafficTest, AnEmptyPoolMakesANewCarAndNeverShrinks) {
    // One pooled car meets three entries, so two more have to be made. Once all three finish, the
    // pool holds 3 and Made() stays at 3.
    StartTraffic({Rule(50, {Car(false, true, -20, 0), Car(false, true, -25, 1), Car(false, false, 20, 0)})}, 1);
    EXPECT_EQ(Made(), 1);
    player->index = 50;
    Frame();
    EXPECT_EQ(Active().size(), 3u);
    EXPECT_EQ(Made(), 3);
    for (AIStreetManager* car : Active()) car->Finish();
    EXPECT_EQ(Pooled(), 3);
    EXPECT_EQ(Made(), 3);
}

TEST_F(StreetTrafficTest, NoSpawnsAfterTheRaceButCarsOnTheRoadDriveOn) {
    StartTraffic({Rule(50, {Car(false, true, -20)}), Rule(60, {Car(false, true, -20)})});
    player->index = 50;
    Frame();
    ASSERT_EQ(Active().size(), 1u);
    AIStreetManager* car = Active().front();
    // Ending the race blocks the rule at 60 but leaves the car from 50 active, which is why the
    // count stays at one after the player moves on.
    manager->OnRaceCompleted();
    player->index = 60;
    Frames(20);
    EXPECT_EQ(Active().size(), 1u);
    // The car was placed at point 70, which is 140 m along the road, so a value above 140.05 means
    // it has moved since.
    EXPECT_GT(car->vehicleMovement->DistanceVehicleTraveled(), 140.05f);  // pushed along its lane
}

TEST_F(StreetTrafficTest, AStreetObstacleMovesALaneCarToANeighbouringLane) {
    auto* movement = engine::GameObject::Create("Lanes")->AddComponent<race::AIStreetMovement>();
    movement->laneCount = 3;
    struct Case {
        int32_t lane;
        std::set<int32_t> next;  // lanes it may move to
    };
    const Case cases[] = {{0, {1}}, {2, {1}}, {1, {0, 2}}};
    for (const Case& c : cases) {
        std::set<int32_t> seen;
        // The middle lane picks a neighbour at random, so many draws are needed to see both; if
        // the two are equally likely, 40 draws miss one with a chance of about 2 in 2^40. The lane
        // is set again before each draw because TriggerObstacle changes it.
        for (int draw = 0; draw < 40; ++draw) {
            movement->laneIndex = c.lane;
            movement->TriggerObstacle();
            seen.insert(movement->laneIndex);
        }
        EXPECT_EQ(seen, c.next) << "lane " << c.lane;
    }
    movement->moveHorizontal = true;
    movement->laneIndex = 0;
    movement->TriggerObstacle();
    EXPECT_EQ(movement->laneIndex, 0);  // crossing cars keep their course
}

TEST_F(StreetTrafficTest, ABodyIsDrawnBySizeAndSwappedOnlyWhenItChanges) {
    StartTraffic({}, 1);
    race::AIStreetBodyControl& body = *manager->aiContainer.front()->vehicleBodyControl;
    // Without the big flag, the draw must stay on bodies 0 and 1; index 2 is the big one.
    for (int draw = 0; draw < 20; ++draw) {
        body.RandomGraphic(false);
        EXPECT_LT(body.currentIndex, 2);
    }
    body.RandomGraphic(true);
    ASSERT_EQ(body.currentIndex, 2);
    race::AIVehicleBody* big = body.currentBody.Get();
    ASSERT_NE(big, nullptr);
    EXPECT_FLOAT_EQ(body.targetBody->mass(), 2400.0f);
    body.RandomGraphic(true);
    EXPECT_EQ(body.currentBody.Get(), big);  // the same body stays mounted
    // Inactive bodies are counted too, so a spare left hidden under the car would show up here.
    EXPECT_EQ(body.gameObject()->GetComponentsInChildren<race::AIVehicleBody>(true).size(), 1u);
    // The wheels stand on the body's anchors, the left ones mirrored.
    const Vector3 front = big->forwardWheel->localPosition();
    EXPECT_TRUE(Near(body.wheelSuspensions[0]->transform()->localPosition(), front, 1e-5f));
    EXPECT_TRUE(Near(body.wheelSuspensions[1]->transform()->localPosition(), {-front.x, front.y, front.z}, 1e-5f));
    // The offset is how far the wheel's lowest point lies below the body's origin. With a radius
    // of 0.4 and an anchor at y 0.1, it would be 0.3.
    EXPECT_FLOAT_EQ(body.GetContactWheelOffset(), body.GetWheelRadius() - front.y);
}

TEST_F(StreetTrafficTest, ASwappedOutBodyWaitsParkedAndComesBackOnTheCarLayer) {
    AIStreetManager* car = SpawnOne(Car(false, true, -20, 0, true));
    ASSERT_NE(car, nullptr);
    race::AIStreetBodyControl& body = *car->vehicleBodyControl;
    // Held as a Ref so the test can ask after the swap whether the body still exists.
    const engine::Ref<race::AIVehicleBody> big = body.currentBody;
    ASSERT_TRUE(big);
    const auto bodiesMade = [this] {
        return manager->gameObject()->GetComponentsInChildren<race::AIVehicleBody>(true).size();
    };
    const size_t made = 8u * 3u;  // each of the eight cars makes each of the three bodies once, at the start
    EXPECT_EQ(bodiesMade(), made);
    // Leaves the body on the layer a hit would give it, so the later check proves that mounting it
    // again restores the car layer.
    big->colliderRoad->SetLayer(core::GameConfig::CAR_STREET_RACING_BOT_LAYER);
    car->Finish();
    // Drawing a small body forces the big one out. It must be switched off and moved out from
    // under this car, but not destroyed.
    body.RandomGraphic(false);
    ASSERT_TRUE(big) << "the body waits, parked";
    EXPECT_FALSE(big->gameObject()->activeSelf());
    EXPECT_FALSE(big->transform()->IsChildOf(body.transform()));
    EXPECT_LT(body.targetBody->mass(), 2400.0f);

    // Spawned directly on the car, since the rule at 50 has already been used. The last argument
    // asks for the big body, which must be the parked one and not a new copy.
    ASSERT_TRUE(car->Spawn(manager->roadPoints, 70, 0, 2, 3000.0f, ExecuteDirection::Up, true));
    EXPECT_EQ(body.currentBody.Get(), big.Get());
    EXPECT_TRUE(big->gameObject()->activeInHierarchy());
    EXPECT_TRUE(big->transform()->IsChildOf(body.transform()));
    EXPECT_FLOAT_EQ(body.targetBody->mass(), 2400.0f);
    EXPECT_EQ(RoadLayer(*car), core::GameConfig::CAR_LAYER);
    EXPECT_EQ(body.gameObject()->GetComponentsInChildren<race::AIVehicleBody>(true).size(), 1u);
    EXPECT_EQ(bodiesMade(), made);
}

TEST_F(StreetTrafficTest, ABodyTemplateWithoutItsBodyIsLoggedAndLeavesNothingBehind) {
    StartTraffic({}, 1);
    race::AIStreetBodyControl& body = *manager->aiContainer.front()->vehicleBodyControl;
    // The three normal templates have indexes 0 to 2, so this one becomes 3. Its builder adds no
    // component, which is the failure under test.
    body.aiBodies.push_back({"Bare", [](engine::GameObject&) {}});
    // Counted before the failed draw, so an object made for the template and not removed would
    // raise the number.
    const int children = body.transform()->childCount();
    engine::ScopedLogCapture log;
    body.RandomBody(3);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Traffic body 3 has no AIVehicleBody."));
    EXPECT_FALSE(body.currentBody);
    EXPECT_EQ(body.transform()->childCount(), children);
}

TEST_F(StreetTrafficTest, TheDistanceDrivenIsThePlayers) {
    // No rules are needed, because the distance comes from the player and not from any car.
    StartTraffic({});
    player->distance = 1.25f;
    EXPECT_FLOAT_EQ(manager->GetDistanceDrive(), 1.25f);
}
