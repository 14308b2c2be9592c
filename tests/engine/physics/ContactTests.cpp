/*
 * Steps the engine frame by frame and checks which trigger and collision callbacks objects
 * receive, in what order and with what data. The trigger tests share one scene in which a ball
 * flies through a static gate, while the collision tests build their own. Recorder components
 * collect the callbacks as they come, so they are added before the contact they should see.
 * Contacts are found while frames run, so a change to a layer, collider or position shows in the
 * logs only after the next frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// A static trigger box at the origin and a sphere body that flies through it along +x at 5 m/s.
class TriggerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gate = MakeBox(Vector3::zero(), false, "Gate");
        gate->GetComponent<Collider>()->SetIsTrigger(true);
        gateLog = gate->AddComponent<ContactRecorder>();
        ball = GameObject::Create("Ball");
        ball->SetTag("Car");
        // Tag and layer differ from the gate's, so the gate's log can identify the ball and the
        // layer pair 0 and 8 can be switched off.
        ball->SetLayer(8);
        ball->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
        ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
        body = ball->AddComponent<Rigidbody>();
        // Without gravity the ball keeps its height and its speed, and so meets the gate.
        body->SetUseGravity(false);
        body->SetVelocity({5.0f, 0.0f, 0.0f});
        ballLog = ball->AddComponent<ContactRecorder>();
    }

    GameObject* gate = nullptr;
    GameObject* ball = nullptr;
    Rigidbody* body = nullptr;
    ContactRecorder* gateLog = nullptr;
    ContactRecorder* ballLog = nullptr;
};

class CollisionTest : public EngineFixture {};

// Writes each collision callback of its object to a list that the whole scene shares.
class OrderLog : public Component {
public:
    void OnCollisionEnter(const Collision& c) override { Add("Enter", c); }
    void OnCollisionStay(const Collision& c) override { Add("Stay", c); }
    void OnCollisionExit(const Collision& c) override { Add("Exit", c); }

    // Not owned. It has to be set before the next frame, because Add writes through it at once.
    std::vector<std::string>* log = nullptr;  // the shared list

private:
    // A line names the receiver, the kind and the other object, such as "A Stay" followed by the
    // ground's name.
    void Add(const char* kind, const Collision& c) {
        log->push_back(gameObject()->name() + " " + kind + " " + c.collider->gameObject()->name());
    }
};

// Destroys whatever enters its trigger.
class Shredder : public Component {
public:
    // The object is gone before this callback returns, while its contact is still being reported,
    // so the reporting must cope with a vanished partner.
    void OnTriggerEnter(Collider& other) override { Object::DestroyImmediate(other.gameObject()); }
};

}  // namespace

TEST_F(TriggerTest, ReportsEnterAndExitOnceEachToBothObjects) {
    Frames(15);
    // From x = -3 the ball has 2.25 m to go before its 0.25 radius touches the gate's face at
    // -0.5, which takes 0.45 s.
    EXPECT_TRUE(gateLog->entries.empty()) << "not there yet";
    Frames(75);
    EXPECT_GT(ball->transform()->position().x, 2.0f) << "a trigger blocks nothing";
    EXPECT_NEAR(body->velocity().x, 5.0f, 1e-4f);
    for (ContactRecorder* log : {gateLog, ballLog}) {
        EXPECT_EQ(log->Count("TriggerEnter"), 1);
        EXPECT_EQ(log->Count("TriggerExit"), 1);
        EXPECT_GT(log->Count("TriggerStay"), 5);
        EXPECT_EQ(log->Count("CollisionEnter"), 0);
        EXPECT_EQ(log->entries.front().kind, "TriggerEnter");
        EXPECT_EQ(log->entries.back().kind, "TriggerExit");
    }
    EXPECT_EQ(gateLog->First("TriggerEnter")->other, ball->GetComponent<Collider>());
    EXPECT_EQ(gateLog->First("TriggerEnter")->otherTag, "Car");
    EXPECT_EQ(gateLog->First("TriggerEnter")->otherLayer, 8);
    EXPECT_EQ(ballLog->First("TriggerEnter")->other, gate->GetComponent<Collider>());
}

TEST_F(TriggerTest, IgnoredLayerPairReportsNothing) {
    Physics::IgnoreLayerCollision(0, 8);
    // The pair is set as (0, 8) and asked for as (8, 0), so the order of the layers does not
    // matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 0));
    Frames(90);
    EXPECT_TRUE(gateLog->entries.empty());
    EXPECT_TRUE(ballLog->entries.empty());
}

TEST_F(TriggerTest, DisabledTriggerLeavesQuietly) {
    Frames(30);
    ASSERT_EQ(gateLog->Count("TriggerEnter"), 1);
    // Switching the collider off in mid-contact drops the pair without an exit callback.
    gate->GetComponent<Collider>()->SetEnabled(false);
    Frames(40);
    EXPECT_EQ(gateLog->Count("TriggerExit"), 0);
    EXPECT_EQ(ballLog->Count("TriggerEnter"), 1);
}

TEST_F(TriggerTest, CallbackMayDestroyTheOtherObject) {
    gate->AddComponent<Shredder>();
    // The Ref turns false once the object is destroyed. The raw ball, body and ballLog pointers
    // are not usable after that, so just the gate's log is read.
    const Ref<GameObject> alive(ball);
    Frames(90);
    EXPECT_FALSE(alive);
    EXPECT_EQ(gateLog->Count("TriggerEnter"), 1) << "the recorder added first still saw it";
    EXPECT_EQ(gateLog->Count("TriggerExit"), 0);
}

TEST_F(TriggerTest, StaticTriggerIgnoresStaticColliders) {
    // With the ball gone, the crate is the sole candidate, and it overlaps half of the gate.
    Object::DestroyImmediate(ball);
    MakeBox({0.5f, 0.0f, 0.0f}, false, "Crate");
    Frames(10);
    EXPECT_TRUE(gateLog->entries.empty());
}

TEST_F(CollisionTest, CallbacksCarryTheOtherCollidersTagLayerAndContacts) {
    GameObject* ground = MakeGround();
    ground->SetTag("Road");
    ground->SetLayer(9);
    auto* groundLog = ground->AddComponent<ContactRecorder>();
    GameObject* car = MakeBox({0.0f, 2.0f, 0.0f}, true, "Car");
    car->SetTag("Car");
    car->SetLayer(8);
    auto* carLog = car->AddComponent<ContactRecorder>();
    Frames(100);

    ASSERT_EQ(carLog->Count("CollisionEnter"), 1);
    // This refers to an entry the recorder holds, so it is read before more frames add entries.
    const ContactRecorder::Entry& hit = *carLog->First("CollisionEnter");
    EXPECT_EQ(hit.otherTag, "Road");
    EXPECT_EQ(hit.otherLayer, 9);
    EXPECT_EQ(hit.collision.gameObject(), ground);
    // The ground has no body, so the car sees null here, while the ground's own entry names the
    // car's body.
    EXPECT_EQ(hit.collision.rigidbody, nullptr);
    ASSERT_GT(hit.collision.contactCount(), 0);
    EXPECT_NEAR(hit.collision.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_GT(hit.collision.GetContact(0).normal.y, 0.99f) << "the ground's normal, towards the car";
    // The box's underside starts 1.5 m above the ground, which gives about 5.4 m/s on landing.
    EXPECT_LT(hit.collision.relativeVelocity.y, -5.0f) << "about sqrt(2 g 1.5) downwards";
    EXPECT_GT(hit.collision.impulse.y, 0.0f);
    EXPECT_GT(carLog->Count("CollisionStay"), 10) << "stay on every step while resting";

    ASSERT_EQ(groundLog->Count("CollisionEnter"), 1);
    const ContactRecorder::Entry& seen = *groundLog->First("CollisionEnter");
    EXPECT_EQ(seen.otherTag, "Car");
    EXPECT_EQ(seen.otherLayer, 8);
    EXPECT_EQ(seen.collision.rigidbody, car->GetComponent<Rigidbody>());
    // Normal and relative velocity are reported from the receiver's side, so both change sign
    // between the two entries.
    EXPECT_LT(seen.collision.GetContact(0).normal.y, -0.99f);
    EXPECT_GT(seen.collision.relativeVelocity.y, 5.0f);

    car->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(carLog->Count("CollisionExit"), 1);
    EXPECT_EQ(groundLog->Count("CollisionExit"), 1);
}

TEST_F(CollisionTest, CallbacksReachTheBodysObjectForAChildCollider) {
    MakeGround();
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    car->AddComponent<Rigidbody>();
    auto* rootLog = car->AddComponent<ContactRecorder>();
    // The collider sits on the child and the body on the parent. Each of the two objects must get
    // the callback once.
    GameObject* shell = GameObject::Create("Collider_Road", car->transform());
    shell->AddComponent<BoxCollider>();
    auto* shellLog = shell->AddComponent<ContactRecorder>();
    Frames(100);
    EXPECT_EQ(rootLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(shellLog->Count("CollisionEnter"), 1);
    EXPECT_NEAR(car->transform()->position().y, 0.5f, 0.03f);
}

TEST_F(CollisionTest, LayerMatrixLetsBodiesPassAndCanBeSwitchedWhileTouching) {
    GameObject* ground = MakeGround();
    ground->SetLayer(9);
    GameObject* car = MakeBox({0.0f, 2.0f, 0.0f});
    car->SetLayer(8);
    auto* log = car->AddComponent<ContactRecorder>();
    Frames(100);
    ASSERT_NEAR(car->transform()->position().y, 0.5f, 0.03f);
    // The car is already resting, so the change has to release an existing contact and not merely
    // prevent new ones.
    Physics::IgnoreLayerCollision(8, 9);
    Frames(30);
    EXPECT_LT(car->transform()->position().y, 0.0f) << "falls through once the layers ignore each other";
    // The count is taken after the fall, so the second drop must add nothing to it.
    const int enters = log->Count("CollisionEnter");
    car->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    Frames(100);
    EXPECT_EQ(log->Count("CollisionEnter"), enters);
    EXPECT_LT(car->transform()->position().y, 0.0f);
}

TEST_F(CollisionTest, KinematicBodyOnStaticGroundReportsNothing) {
    MakeGround();
    // At height 0.4 the box reaches 0.1 into the ground, so the silence does not come from a lack
    // of overlap.
    GameObject* mover = MakeBox({0.0f, 0.4f, 0.0f});
    mover->GetComponent<Rigidbody>()->SetIsKinematic(true);
    auto* log = mover->AddComponent<ContactRecorder>();
    Frames(10);
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(CollisionTest, CallbacksComePairByPairInInstanceIdOrderWithExitsInTheirPlace) {
    std::vector<std::string> log;
    GameObject* ground = MakeGround();
    ground->AddComponent<OrderLog>()->log = &log;
    std::vector<GameObject*> boxes;
    for (const char* name : {"A", "B", "C"}) {
        // Boxes 3 m apart do not touch each other, so each one pairs with the ground alone. At
        // height 0.5 they start at rest on it.
        GameObject* box = MakeBox({static_cast<float>(boxes.size()) * 3.0f, 0.5f, 0.0f}, true, name);
        box->AddComponent<OrderLog>()->log = &log;
        boxes.push_back(box);
    }
    // The pairs in order of their colliders' instance ids, the lower id's side first.
    std::vector<std::pair<GameObject*, GameObject*>> pairs;
    for (GameObject* box : boxes) {
        const bool groundFirst = ground->GetComponent<Collider>()->GetInstanceID() <
                                 box->GetComponent<Collider>()->GetInstanceID();
        pairs.push_back(groundFirst ? std::pair{ground, box} : std::pair{box, ground});
    }
    // Pairs are ordered by the lower id first and then by the higher one.
    std::sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) {
        const auto id = [](GameObject* go) { return go->GetComponent<Collider>()->GetInstanceID(); };
        return std::pair{id(x.first), id(x.second)} < std::pair{id(y.first), id(y.second)};
    });
    // Builds the lines of one step, two for each pair, with the lower id's side first. Pairs that
    // include the lifted object read Exit and the others Stay; nullptr makes them all Stay.
    const auto expected = [&pairs](GameObject* lifted) {
        std::vector<std::string> lines;
        for (const auto& [a, b] : pairs) {
            const std::string kind = a == lifted || b == lifted ? " Exit " : " Stay ";
            lines.push_back(a->name() + kind + b->name());
            lines.push_back(b->name() + kind + a->name());
        }
        return lines;
    };

    Frames(30);
    // The enter callbacks have passed by now, and clearing the list leaves exactly one frame to
    // compare.
    log.clear();
    Frame();
    EXPECT_EQ(log, expected(nullptr));

    GameObject* lifted = boxes[1];
    lifted->transform()->SetPosition({3.0f, 5.0f, 0.0f});
    log.clear();
    Frame();
    // The exit must stand where that pair's stay stood, between the other pairs, and not be
    // gathered at the start or end.
    EXPECT_EQ(log, expected(lifted));
}

struct BounceCase {
    std::optional<PhysicsMaterial> material;  // on the ball
    float minRebound;                         // fastest upward speed after landing, at least
    float maxRebound;                         // and at most
};

// Each case runs as a test of its own with a fresh fixture.
class BounceTest : public EngineFixture, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceTest, BouncinessIsAveragedWithTheGround) {
    MakeGround();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    ball->AddComponent<SphereCollider>()->SetMaterial(GetParam().material);
    auto* body = ball->AddComponent<Rigidbody>();
    float rebound = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frame();
        // Starting from 0 and taking the maximum ignores the fall, whose speed is negative.
        rebound = std::max(rebound, body->velocity().y);
    }
    // A bounciness of 1 averaged with the ground's 0 gives 0.5, so 5.4 m/s returns as about 2.7,
    // inside 2.0 to 3.5. Without a material the ball may rise at 0.3 at most.
    EXPECT_GE(rebound, GetParam().minRebound);
    EXPECT_LE(rebound, GetParam().maxRebound);
}

// The ball lands at about 5.4 m/s.
INSTANTIATE_TEST_SUITE_P(Materials, BounceTest,
                         ::testing::Values(BounceCase{std::nullopt, 0.0f, 0.3f},
                                           BounceCase{PhysicsMaterial{0.6f, 1.0f}, 2.0f, 3.5f}));

TEST_F(CollisionTest, SwitchingToTriggerEndsTheCollisionAndStartsATriggerContact) {
    GameObject* ground = MakeGround();
    auto* groundLog = ground->AddComponent<ContactRecorder>();
    GameObject* box = MakeBox({0.0f, 1.0f, 0.0f});
    Frames(50);
    ASSERT_EQ(groundLog->Count("CollisionEnter"), 1);
    // The switch comes while the box rests on the ground. The same overlap must then close as a
    // collision and open again as a trigger contact.
    ground->GetComponent<Collider>()->SetIsTrigger(true);
    Frames(5);
    EXPECT_EQ(groundLog->Count("CollisionExit"), 1);
    EXPECT_EQ(groundLog->Count("TriggerEnter"), 1);
    EXPECT_LT(box->transform()->position().y, 0.45f) << "the box sinks into the trigger";
}
