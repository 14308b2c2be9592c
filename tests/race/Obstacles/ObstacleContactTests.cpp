/*
 * Exercises the contact reactions of solid obstacles, breakable props and soft stacks against
 * computer cars, bare bodies and a shielded player. The handlers are called by hand with colliders
 * the fixture makes, so each test decides which contact arrives and in what order, instead of
 * leaving that to the physics step. A test places its cars and obstacle, runs one frame, passes in
 * the colliders and then reads back the state left on the car, the shield and the obstacle.
 * Contacts that must be ignored come before the one that counts, since a reaction is often final.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "race/Modules/ShieldModule.h"
#include "race/Obstacles/DestroyCarOnCollision.h"
#include "race/Obstacles/EnableVfxOnCollision.h"
#include "race/Obstacles/SoftObstacleTrigger.h"
#include "race/Player/PlayerCarController.h"
#include "race/support/TriggerRig.h"

using namespace race;
using engine::GameObject;

namespace {

// Cars of the trigger rig, a player's car whose driver carries a shield, and what the obstacles receive
// from them: collisions and trigger contacts.
class ObstacleContactTest : public TriggerRig {
protected:
    // Plain pointers into the scene objects that AddShieldedPlayer creates; the struct owns none
    // of them.
    struct Shielded {
        engine::BoxCollider* road = nullptr;        // the body collider, tagged "Car"
        engine::SphereCollider* trigger = nullptr;  // the shield trigger, tagged "Car"
        PlayerCarController* driver = nullptr;
        ShieldModule* shield = nullptr;
    };

    // Both colliders sit on children of the one object that carries the Rigidbody, with the driver
    // and shield beside that body. An obstacle touched by either collider can therefore reach the
    // driver through the attached body.
    Shielded AddShieldedPlayer() {
        Shielded car;
        GameObject* root = GameObject::Create("Player");
        root->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        GameObject* road = GameObject::Create("Collider_Road", root->transform());
        road->SetTag("Car");
        car.road = road->AddComponent<engine::BoxCollider>();
        GameObject* trigger = GameObject::Create("TriggerShield", root->transform());
        trigger->SetTag("Car");
        car.trigger = trigger->AddComponent<engine::SphereCollider>();
        car.trigger->SetIsTrigger(true);
        car.shield = root->AddComponent<ShieldModule>();
        car.shield->isUsingShield = true;
        car.driver = root->AddComponent<PlayerCarController>();
        car.driver->m_Shield = car.shield;
        // With the pause start at infinity, no game time reached in a test comes to it.
        car.driver->m_TimeStartPause = std::numeric_limits<float>::infinity();
        car.driver->isAlive = car.driver->canControl = true;
        return car;
    }

    static constexpr engine::Vector3 kAway{0.0f, 0.0f,
                                           50.0f};  // clear of the cars, which stand at the origin

    // Fills in just the collider and its body, so a handler tested this way can rely on these two
    // members but gets no contact points from here.
    static engine::Collision From(engine::Collider& collider) {
        engine::Collision collision;
        collision.collider = &collider;
        collision.rigidbody = collider.attachedRigidbody();
        return collision;
    }

    // A collider that belongs to no car.
    engine::BoxCollider* Wall() { return GameObject::Create("Wall")->AddComponent<engine::BoxCollider>(); }

    // A breakable prop: an intact look, a broken look, and its collider (solid unless trigger).
    EnableVfxOnCollision* Breakable(bool trigger, bool destroyCar) {
        GameObject* prop = GameObject::Create("Crate");
        // Moved 50 m along z so that the frame each test runs brings no real contact with the
        // cars, which would break the prop before the handler is called.
        prop->transform()->SetPosition(kAway);
        auto* vfx = prop->AddComponent<EnableVfxOnCollision>();
        vfx->_col = prop->AddComponent<engine::BoxCollider>();
        vfx->_col->SetIsTrigger(trigger);
        vfx->_off = GameObject::Create("Intact", prop->transform());
        vfx->_on = GameObject::Create("Broken", prop->transform());
        // The broken look starts hidden, so finding it active later proves that the prop has
        // reacted.
        vfx->_on->SetActive(false);
        vfx->destroyCar = destroyCar;
        return vfx;
    }
};

}  // namespace

// Three contacts that must be ignored come first, each lacking one thing: a wall has no car, the
// bare body has no actor, and the retagged shell has lost its "Car" tag. Then the same shell gets
// its tag back and kills, which shows that the tag alone made the difference.
TEST_F(ObstacleContactTest, ASolidObstacleKillsTheCarThatHitsIt) {
    auto* obstacle = GameObject::Create("Block")->AddComponent<DestroyCarOnCollision>();
    Car& car = AddCar("Computer", false);
    Car& bare = AddCar("Bare", false, false);
    Frame();
    obstacle->OnCollisionEnter(From(*Wall()));
    obstacle->OnCollisionEnter(From(*bare.shell));  // a body without an actor
    car.shell->gameObject()->SetTag("Untagged");
    obstacle->OnCollisionEnter(From(*car.shell));  // not a car's collider
    EXPECT_TRUE(car.actor->isAlive);

    car.shell->gameObject()->SetTag("Car");
    obstacle->OnCollisionEnter(From(*car.shell));
    EXPECT_FALSE(car.actor->isAlive);
    // The actor is told which obstacle hit it, as the object and not the component.
    EXPECT_EQ(car.actor->hitBy, obstacle->gameObject());
}

// The trigger path spends a shield but kills no one. A computer car's shell carries the right tag
// and still has no effect here, as its body has no PlayerCarController.
TEST_F(ObstacleContactTest, TheShieldTriggerMeetsTheShieldOnly) {
    auto* obstacle = GameObject::Create("Block")->AddComponent<DestroyCarOnCollision>();
    Car& computer = AddCar("Computer", false);
    Shielded player = AddShieldedPlayer();
    Frame();
    obstacle->OnTriggerEnter(*computer.shell);  // no player driver on that body
    obstacle->OnTriggerEnter(*Wall());
    EXPECT_TRUE(computer.actor->isAlive);
    EXPECT_TRUE(player.shield->isUsingShield);

    obstacle->OnTriggerEnter(*player.trigger);
    EXPECT_FALSE(player.shield->isUsingShield);
    // Losing the shield is the whole price of this contact; the driver lives on.
    EXPECT_TRUE(player.driver->isAlive);
}

// Runs the same contacts against three kinds of prop. Breaking is the same for all of them, while
// killing needs both a solid collider and destroyCar.
TEST_F(ObstacleContactTest, ABreakablePropBreaksOnceAndKillsWhenSolid) {
    struct Case {
        const char* name;
        bool trigger, destroyCar;
        bool kills;
    };
    // The last row has destroyCar set and still kills nobody, because its collider is a trigger.
    const Case cases[] = {
        {"solid", false, true, true},
        {"solid, harmless", false, false, false},
        {"trigger", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnableVfxOnCollision* prop = Breakable(c.trigger, c.destroyCar);
        Car& first = AddCar(std::string(c.name) + " first", false);
        Car& second = AddCar(std::string(c.name) + " second", false);
        Frame();
        // Something other than a car must leave the prop whole, with its collider still on for the
        // car that follows.
        prop->OnCollisionEnter(From(*Wall()));
        EXPECT_TRUE(prop->_col->enabled()) << "not a car";

        prop->OnCollisionEnter(From(*first.shell));
        EXPECT_FALSE(prop->_off->activeSelf());
        EXPECT_TRUE(prop->_on->activeSelf());
        EXPECT_FALSE(prop->_col->enabled());
        EXPECT_EQ(first.actor->isAlive, !c.kills);

        // Hiding the broken look by hand makes a second reaction visible: if the prop reacted
        // again, it would switch the look back on and the last check would fail.
        prop->_on->SetActive(false);
        prop->OnCollisionEnter(From(*second.shell));  // a contact of the same step
        EXPECT_TRUE(second.actor->isAlive);
        EXPECT_FALSE(prop->_on->activeSelf()) << "reacted twice";
    }
}

// Both props have destroyCar set and differ only in being solid or a trigger. The trigger prop
// goes first, while the shield is still up, so that its harmlessness can be seen before the solid
// one spends the shield.
TEST_F(ObstacleContactTest, ABreakablePropMeetsTheShieldOfThePlayer) {
    EnableVfxOnCollision* solid = Breakable(false, true);
    EnableVfxOnCollision* open = Breakable(true, true);
    Shielded player = AddShieldedPlayer();
    Frame();
    open->OnTriggerEnter(*player.trigger);
    EXPECT_TRUE(open->_on->activeSelf());
    EXPECT_TRUE(player.shield->isUsingShield) << "a trigger prop harms nobody";
    solid->OnTriggerEnter(*player.trigger);
    EXPECT_TRUE(solid->_on->activeSelf());
    EXPECT_FALSE(player.shield->isUsingShield);
}

TEST_F(ObstacleContactTest, ASoftStackLetsItsPiecesGoAndHarmsNobody) {
    // The collider reference and the child pieces are all in place before EndBuild, so the
    // component finds them when it sets itself up.
    engine::Engine::BeginBuild();
    GameObject* stack = GameObject::Create("SoftStack");
    stack->transform()->SetPosition(kAway);
    auto* box = stack->AddComponent<engine::BoxCollider>();
    std::vector<engine::Rigidbody*> pieces;
    for (int i = 0; i < 3; ++i) {
        GameObject* piece = GameObject::Create("Piece" + std::to_string(i), stack->transform());
        pieces.push_back(piece->AddComponent<engine::Rigidbody>());
        pieces.back()->SetIsKinematic(true);
    }
    auto* soft = stack->AddComponent<SoftObstacleTrigger>();
    soft->coll = box;
    engine::Engine::EndBuild();
    Car& car = AddCar("Computer", false);
    Frame();
    // The test sets neither the layer, the trigger flag nor the list of pieces, so all three
    // checks show work done by the component's own set-up.
    EXPECT_EQ(stack->layer(), 19);
    ASSERT_EQ(soft->rigidbodies.size(), pieces.size());
    EXPECT_TRUE(box->isTrigger());

    // A wall must not release the stack: its collider stays on and the pieces stay kinematic,
    // ready for the car.
    soft->OnTriggerEnter(*Wall());
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(pieces[0]->isKinematic());

    soft->OnTriggerEnter(*car.shell);
    EXPECT_FALSE(box->enabled());
    for (engine::Rigidbody* piece : pieces) EXPECT_FALSE(piece->isKinematic());
    EXPECT_TRUE(car.actor->isAlive);
}

// A list filled in beforehand wins over a search of the children. The loose child has a body that
// a search would find, yet it must stay out of the list and remain kinematic, while the chosen
// body is released although it is no child of the stack.
TEST_F(ObstacleContactTest, ASoftStackKeepsThePiecesItWasGiven) {
    GameObject* stack = GameObject::Create("SoftStack");
    GameObject* loose = GameObject::Create("Loose", stack->transform());
    loose->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* chosen = GameObject::Create("Chosen")->AddComponent<engine::Rigidbody>();
    chosen->SetIsKinematic(true);
    engine::Engine::BeginBuild();
    auto* soft = stack->AddComponent<SoftObstacleTrigger>();
    soft->rigidbodies = {chosen};
    engine::Engine::EndBuild();
    Car& car = AddCar("Computer", false);
    Frame();
    soft->OnTriggerEnter(*car.shell);  // no collider set: the pieces still go
    ASSERT_EQ(soft->rigidbodies.size(), 1u);
    EXPECT_FALSE(chosen->isKinematic());
    EXPECT_TRUE(loose->GetComponent<engine::Rigidbody>()->isKinematic());
}
