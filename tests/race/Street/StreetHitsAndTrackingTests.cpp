/*
 * Checks how a contact becomes a signed hit angle, how an obstacle treats the player's car and
 * other traffic, and which analytics records a street race sends. An obstacle filters by layer,
 * raises the hit on its channel and reports it through the tracking class. That class is used
 * through static calls, so the fixture sets its level, theme, car and progress source before each
 * test, and the last test clears them to see what remains.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameUtilities/GameConfig.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "race/Street/CollisionEventChannelSO.h"
#include "race/Street/StreetRacingObstacle.h"
#include "race/Street/StreetRacingTracking.h"
#include "race/StreetTraffic/AIStreetMovement.h"
#include "services/support/CatalogueFixture.h"

using namespace race;
using engine::GameObject;
using engine::Vector3;

namespace {

// The street analytics' context for level 4 in "NewYork" with the car "c_3" at 0.46 of the race.
class StreetHitsTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        // Progress is given as a function, so a record can read the value of its own moment rather
        // than the one at set-up.
        StreetRacingTracking::SetUp(4, "NewYork", "c_3", [this] { return progress; });
    }
    float progress = 0.46f;
};

}  // namespace

TEST_F(StreetHitsTest, TheHitAngleIsSignedFromTheCarsHeadingRightPositive) {
    GameObject* car = GameObject::Create("Car");
    // A yaw of 90 degrees turns the heading from +z to +x and puts the car's right at -z, so a
    // contact at (2, 0, -2) from the car is 45 degrees to the right.
    car->transform()->SetPositionAndRotation({10.0f, 0.0f, 10.0f}, engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const struct {
        Vector3 offset;  // of the contact from the car, in world axes; the car heads along +x
        float angle;
    } cases[] = {{{2.0f, 0.0f, 0.0f}, 0.0f},   {{2.0f, 0.0f, -2.0f}, 45.0f}, {{2.0f, 0.0f, 2.0f}, -45.0f},
                 {{0.0f, 0.0f, -1.0f}, 90.0f}, {{-3.0f, 0.0f, 0.0f}, 180.0f}};
    for (const auto& c : cases) {
        const CollisionData hit = CollisionData::Of(Vector3{10.0f, 0.0f, 10.0f} + c.offset, *car->transform());
        EXPECT_NEAR(hit.angle, c.angle, 1e-3f) << c.angle;
        EXPECT_EQ(hit.point, (Vector3{10.0f, 0.0f, 10.0f} + c.offset));
    }
}

TEST_F(StreetHitsTest, AnObstacleHitsThePlayersStreetCarOnceAndIgnoresOtherCars) {
    auto* channel = engine::AssetDatabase::Create<CollisionEventChannelSO>("CarCollision");
    std::vector<CollisionData> heard;
    channel->OnEventRaised.Add([&heard](CollisionData hit) { heard.push_back(hit); });
    GameObject* barrier = GameObject::Create("Barrier");
    auto* obstacle = barrier->AddComponent<StreetRacingObstacle>();
    obstacle->coll = barrier->AddComponent<engine::BoxCollider>();
    obstacle->carCollisionChannel = channel;

    // Builds a car with its rigidbody at the root and its collider on a child. The layer is set on
    // the child alone, so a filter that looked at the root would miss it.
    const auto hitBy = [](int32_t layer) {
        GameObject* car = GameObject::Create("Car");
        car->transform()->SetPosition({0.0f, 0.0f, -5.0f});
        GameObject* body = GameObject::Create("Collider_Road", car->transform());
        body->SetLayer(layer);
        engine::Collision collision;
        collision.collider = body->AddComponent<engine::BoxCollider>();
        collision.rigidbody = car->AddComponent<engine::Rigidbody>();
        collision.contacts.push_back({});
        // From the car at z = -5 the contact is 1 m to the right and 1 m ahead, hence the 45
        // degrees below.
        collision.contacts[0].point = {1.0f, 0.0f, -4.0f};
        return collision;
    };
    obstacle->OnCollisionEnter(hitBy(core::GameConfig::CAR_LAYER));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(obstacle->coll->enabled());

    obstacle->OnCollisionEnter(hitBy(core::GameConfig::CAR_STREET_RACING_LAYER));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].angle, 45.0f, 1e-3f);
    // With its collider off, the obstacle cannot be struck a second time.
    EXPECT_FALSE(obstacle->coll->enabled());
    // The progress of 0.46 is cut to one decimal; rounding would give 0.5.
    EXPECT_EQ(Events(), (std::vector<Event>{{"racing_city", "car_id=c_3", "action_type=_action", "theme=NewYork",
                                             "action_name=_hit", "level=4", "position=0.4", "reason=_hit_obstacle"}}));
}

TEST_F(StreetHitsTest, AnObstaclesTriggerTurnsTrafficIntoAnotherLaneButNotThePlayer) {
    auto* obstacle = GameObject::Create("Barrier")->AddComponent<StreetRacingObstacle>();
    const auto car = [](int32_t layer) {
        GameObject* root = GameObject::Create("Traffic");
        root->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto* movement = root->AddComponent<AIStreetMovement>();
        // With two lanes and a start in lane 0 there is one lane to turn into, so the result does
        // not depend on a choice.
        movement->laneCount = 2;
        GameObject* body = GameObject::Create("Collider_Road", root->transform());
        // Both cars carry this tag, so the layer alone tells them apart.
        body->SetTag("Car");
        body->SetLayer(layer);
        return std::pair{movement, body->AddComponent<engine::BoxCollider>()};
    };
    const auto [traffic, trafficBody] = car(core::GameConfig::CAR_LAYER);
    const auto [player, playerBody] = car(core::GameConfig::CAR_STREET_RACING_LAYER);
    Frame();  // the bodies take their colliders
    obstacle->OnTriggerEnter(*trafficBody);
    EXPECT_EQ(traffic->laneIndex, 1);
    obstacle->OnTriggerEnter(*playerBody);
    EXPECT_EQ(player->laneIndex, 0);
}

TEST_F(StreetHitsTest, TheSendersFillTheirRecordsAndTheMenuEventsAlternate) {
    using Result = StreetRacingTracking::Result;
    // Each row pairs a sender with the exact record it must produce, the order of parameters
    // included. Hits and time-outs carry the position, while start, check point and finish do not.
    // The lose reason is present for a loss and left out for a win.
    EXPECT_TRUE(EachSends({
        {"race start",
         [] { StreetRacingTracking::StartRace(); },
         {{"racing_city", "car_id=c_3", "action_type=_action", "theme=NewYork", "action_name=_start", "level=4"}}},
        {"check point",
         [] { StreetRacingTracking::CheckPoint(2); },
         {{"racing_city", "car_id=c_3", "action_type=_action", "theme=NewYork", "action_name=_check_point",
           "level=4", "check_point_index=2"}}},
        {"car hit",
         [] { StreetRacingTracking::CarHitObstacle(true); },
         {{"racing_city", "car_id=c_3", "action_type=_action", "theme=NewYork", "action_name=_hit", "level=4",
           "position=0.4", "reason=_hit_car"}}},
        {"time up",
         [] { StreetRacingTracking::UserTimeUp(); },
         {{"racing_city", "car_id=c_3", "action_type=_action", "theme=NewYork", "action_name=_time_up",
           "level=4", "position=0.4"}}},
        {"lost by crash",
         [] { StreetRacingTracking::EndLevel(2, 1, Result::Lose, "crash"); },
         {{"racing_city", "car_id=c_3", "action_type=_action", "crash_counts=2", "timeup_counts=1",
           "theme=NewYork", "action_name=_finish", "level=4", "result=_lose", "lose_reason=crash"}}},
        {"won",
         [] { StreetRacingTracking::EndLevel(0, 0, Result::Win, ""); },
         {{"racing_city", "car_id=c_3", "action_type=_action", "crash_counts=0", "timeup_counts=0",
           "theme=NewYork", "action_name=_finish", "level=4", "result=_win"}}},
    }));

    Frames(50);  // the menu opens one second into the game
    // Drops the records of the table above, so that Events holds the menu's alone.
    fakes.backend->ClearCalls();
    StreetRacingTracking::StartRacingMode();
    // A start while the mode is already open sends nothing, and the same goes for the second exit
    // below.
    StreetRacingTracking::StartRacingMode();
    // 75 frames of 0.02 s make the 1.50 in the record.
    Frames(75);
    StreetRacingTracking::ExitRacingMode();
    StreetRacingTracking::ExitRacingMode();
    EXPECT_EQ(Events(), (std::vector<Event>{{"racing_city", "car_id=c_3", "action_type=_start"},
                                            {"racing_city", "car_id=c_3", "action_type=_end", "duration=1.50"}}));
    // After the exit the time goes back to -1, which marks that no session is open.
    EXPECT_FLOAT_EQ(StreetRacingTracking::timeActive(), -1.0f);

    // Without a level the position is left out.
    StreetRacingTracking::Clear();
    EXPECT_EQ(StreetRacingTracking::ProgressToString(), std::nullopt);
    // Clear takes away the progress but keeps the level number given at set-up.
    EXPECT_EQ(StreetRacingTracking::currentLevel(), 4);
}
