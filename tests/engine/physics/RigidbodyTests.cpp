/*
 * Checks rigid body simulation by building small scenes, running frames and then reading
 * transforms, velocities and raycasts. A default frame lasts 0.02 s, which is one physics step at
 * time scale 1, so expected values follow from the frame count: Frames(50) is one second. Tests
 * write to components or transforms, a later step takes the change in, and the result is read back
 * from the same objects. Two parameterised groups run one test body over a table: one of force
 * modes, one of hierarchy changes given as setup, change and check functions. Heights assume a
 * ground surface at y = 0 and boxes one unit wide, which rest with their centre at 0.5.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "PhysicsTestScene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace physics_test;

class RigidbodyTest : public EngineFixture {};

TEST_F(RigidbodyTest, BoxDroppedOnAPlaneComesToRestOnIt) {
    MakeGround();
    GameObject* box = MakeBox({0.0f, 3.0f, 0.0f});
    auto* body = box->GetComponent<Rigidbody>();
    // 20 frames are 0.4 s of free fall: about 0.5 * 9.81 * 0.16 = 0.78 m down and 3.9 m/s, so both
    // bounds below hold well before the box lands.
    Frames(20);
    EXPECT_LT(box->transform()->position().y, 2.9f) << "it falls";
    EXPECT_LT(body->velocity().y, -1.0f);
    Frames(200);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(box->transform()->position().x, 0.0f, 0.01f);
    // Position alone could match by chance during a bounce; the small speed shows that the box has
    // really come to rest.
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
    EXPECT_GT(Vector3::Dot(box->transform()->up(), Vector3::up()), 0.999f) << "it lands flat and stays so";
}

TEST_F(RigidbodyTest, TimeScaleZeroFreezesBodiesAndOneResumesThem) {
    GameObject* box = MakeBox({0.0f, 10.0f, 0.0f});
    auto* body = box->GetComponent<Rigidbody>();
    Frames(10);
    // Position and velocity are both kept, because a body that lost its speed during the pause
    // would still have the right position while frozen.
    const Vector3 position = box->transform()->position();
    const Vector3 velocity = body->velocity();
    Time::SetTimeScale(0.0f);
    Frames(30);
    // The comparison is exact on purpose: at scale 0 no game time passes, so no step may run, not
    // even one that changes little.
    EXPECT_EQ(box->transform()->position(), position);
    EXPECT_EQ(body->velocity(), velocity);
    Time::SetTimeScale(1.0f);
    Frames(5);
    EXPECT_LT(box->transform()->position().y, position.y);
}

TEST_F(RigidbodyTest, StepsFollowScaledTime) {
    GameObject* box = MakeBox({0.0f, 100.0f, 0.0f});
    auto* body = box->GetComponent<Rigidbody>();
    Time::SetTimeScale(0.5f);
    Frames(10);  // 0.1 s of game time: five steps of 0.02
    // Five steps of 0.02 s give 5 * 0.02 * 9.81 = 0.981 m/s. Stepping by unscaled time would run
    // ten steps and give twice that.
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.1f, 0.01f);
}

TEST_F(RigidbodyTest, TransformWriteTeleportsADynamicBody) {
    MakeGround();
    GameObject* box = MakeBox({0.0f, 0.5f, 0.0f});
    Frames(20);
    // The body is simulated and at rest when its transform is written, so the write has to win
    // over the pose held by the physics world. One step from 3.0 falls only about 0.004 m, which
    // keeps y above 2.9.
    box->transform()->SetPosition({5.0f, 3.0f, 0.0f});
    Frame();
    EXPECT_NEAR(box->transform()->position().x, 5.0f, 1e-3f);
    EXPECT_GT(box->transform()->position().y, 2.9f) << "moved from the new place, not back to the old";
    // Three seconds leave ample time for the 2.5 m drop, which takes about 0.7 s, and for
    // settling. The x check then shows that the old position does not come back later.
    Frames(150);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(box->transform()->position().x, 5.0f, 0.01f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicBodies) {
    MakeGround();
    GameObject* pusher = MakeBox({-3.0f, 0.5f, 0.0f});
    auto* kinematic = pusher->GetComponent<Rigidbody>();
    kinematic->SetIsKinematic(true);
    GameObject* box = MakeBox({0.0f, 0.5f, 0.0f});
    Frames(5);
    EXPECT_NEAR(pusher->transform()->position().y, 0.5f, 1e-4f) << "gravity leaves a kinematic body alone";
    for (int i = 0; i < 100; ++i) {
        // Each target builds on the transform's current position, so the loop advances only if the
        // frame has written the previous move back. 100 moves of 0.05 carry the pusher from -3 to
        // 2.
        kinematic->MovePosition(pusher->transform()->position() + Vector3{0.05f, 0.0f, 0.0f});
        Frame();
    }
    EXPECT_NEAR(pusher->transform()->position().x, 2.0f, 1e-3f);
    // 0.05 m per step of 0.02 s is 2.5 m/s. Nothing sets this velocity directly, yet contacts need
    // it to push other bodies properly.
    EXPECT_NEAR(kinematic->velocity().x, 2.5f, 0.01f) << "its velocity comes from its motion";
    // With its centre at 2.0 the pusher's front face is at 2.5, so a box it has pushed must have
    // its centre near 3.0 or further.
    EXPECT_GT(box->transform()->position().x, 2.4f) << "the box is pushed ahead of it";
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxesUntilReleased) {
    GameObject* box = MakeBox({0.0f, 10.0f, 0.0f});
    auto* body = box->GetComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezeAll);
    // The impulse would spin a free body at once. With the rotation axes frozen it must leave the
    // rotation exactly at identity, while the frozen position axes hold the box against gravity.
    body->AddTorque({0.0f, 50.0f, 0.0f}, ForceMode::Impulse);
    Frames(20);
    EXPECT_NEAR(box->transform()->position().y, 10.0f, 1e-4f);
    EXPECT_EQ(box->transform()->rotation(), Quaternion::identity());
    body->SetConstraints(RigidbodyConstraints::None);
    Frames(5);
    EXPECT_LT(box->transform()->position().y, 10.0f);
}

struct ForceCase {
    // One row of the force mode table: the mode to apply and the speed it must produce.
    ForceMode mode;
    float expectedSpeed;  // after one step of 0.02 s, mass 2, argument 2 along x
};

class ForceModeTest : public EngineFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityByItsRule) {
    GameObject* box = MakeBox({0.0f, 0.0f, 0.0f});
    auto* body = box->GetComponent<Rigidbody>();
    // Gravity is off so that the applied force is the sole cause of motion, and the mass of 2
    // separates the modes that divide by mass from those that do not.
    body->SetUseGravity(false);
    body->SetMass(2.0f);
    body->SetAngularDrag(0.0f);
    body->AddForce({2.0f, 0.0f, 0.0f}, GetParam().mode);
    Frame();
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
    // The second frame adds no force. If the first one were still stored, the Force case would
    // read 0.04 here instead of 0.02.
    Frame();
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f) << "forces last one step only";
}

// With argument 2, mass 2 and a step of 0.02 s: Force gives 2 * 0.02 / 2 = 0.02, Acceleration
// ignores mass and gives 2 * 0.02 = 0.04, Impulse ignores time and gives 2 / 2 = 1, and
// VelocityChange ignores both and gives 2. The four results differ, so a mixed-up mode cannot
// pass.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.02f},
                                           ForceCase{ForceMode::Acceleration, 0.04f},
                                           ForceCase{ForceMode::Impulse, 1.0f},
                                           ForceCase{ForceMode::VelocityChange, 2.0f}));

TEST_F(RigidbodyTest, DragSlowsAndVelocityWritesApply) {
    GameObject* box = MakeBox({0.0f, 0.0f, 0.0f});
    auto* body = box->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({0.0f, 0.0f, 10.0f});
    Frames(50);
    EXPECT_NEAR(box->transform()->position().z, 10.0f, 0.01f) << "no drag: 1 s at 10 m/s";
    body->SetDrag(1.0f);
    Frames(50);
    // Drag 1 for one second leaves about 10 * e^-1 = 3.7 m/s, and cutting 2 % per step leaves
    // about 3.6. The wide bounds accept either formula but reject missing or excessive drag.
    EXPECT_LT(body->velocity().z, 6.5f);
    EXPECT_GT(body->velocity().z, 3.0f);
}

TEST_F(RigidbodyTest, ForceAtAnOffsetSpinsTheBody) {
    GameObject* box = MakeBox({0.0f, 0.0f, 0.0f});
    auto* body = box->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->AddForceAtPosition({0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    Frame();
    // An impulse of 1 giving 1 m/s relies on the box having mass 1. The offset adds spin without
    // taking anything from the linear velocity.
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-4f);
    EXPECT_LT(body->angularVelocity().y, -0.1f) << "r x F points down the y axis";
}

TEST_F(RigidbodyTest, CenterOfMassDefaultsToTheCollidersAndCanBeSet) {
    GameObject* root = GameObject::Create("Car");
    // The body is on the root and the collider on a child one unit up, so the default centre of
    // mass has to come from the collider and be expressed in the body's space.
    auto* body = root->AddComponent<Rigidbody>();
    GameObject* part = GameObject::Create("Part", root->transform());
    part->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    part->AddComponent<BoxCollider>();
    // No frame runs in this test, so this call brings the new objects into the physics world
    // before the centre of mass is read.
    Physics::SyncTransforms();
    EXPECT_EQ(body->centerOfMass(), (Vector3{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(part->GetComponent<Collider>()->attachedRigidbody(), body);
    body->SetCenterOfMass({0.0f, -0.5f, 0.0f});
    EXPECT_EQ(body->centerOfMass(), (Vector3{0.0f, -0.5f, 0.0f}));
    // The root stays at the origin without rotation, so the world and local centres coincide.
    EXPECT_EQ(body->worldCenterOfMass(), (Vector3{0.0f, -0.5f, 0.0f}));
}

TEST_F(RigidbodyTest, DeactivatedAndDestroyedObjectsLeaveTheWorld) {
    GameObject* ground = MakeGround();
    GameObject* box = MakeBox({0.0f, 0.5f, 0.0f});
    Frames(30);
    ground->SetActive(false);
    // The box has rested for 0.6 s by now, so losing its support must set it moving even if it has
    // fallen asleep. Another 0.6 s of fall is about 1.8 m, well below zero.
    Frames(30);
    EXPECT_LT(box->transform()->position().y, 0.0f) << "nothing holds the box up";
    // The ray runs down at z = 5, clear of the box, from y = 10 to y = -10, so the ground is the
    // one thing it can hit. The two raycasts further down run without a frame in between:
    // reactivation and destruction must show in queries at once.
    EXPECT_FALSE(Physics::Raycast({0.0f, 10.0f, 5.0f}, Vector3::down(), 20.0f));
    ground->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0.0f, 10.0f, 5.0f}, Vector3::down(), 20.0f));
    Object::DestroyImmediate(ground);
    EXPECT_FALSE(Physics::Raycast({0.0f, 10.0f, 5.0f}, Vector3::down(), 20.0f));
}

TEST_F(RigidbodyTest, SleepStopsTheBodyUntilWoken) {
    GameObject* box = MakeBox({0.0f, 10.0f, 0.0f});
    auto* body = box->GetComponent<Rigidbody>();
    // The body is put to sleep in mid-air, where gravity would move an awake one. Ten frames
    // without motion show that gravity alone does not wake it.
    body->Sleep();
    Frames(10);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_NEAR(box->transform()->position().y, 10.0f, 1e-4f);
    body->WakeUp();
    Frames(10);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_LT(box->transform()->position().y, 10.0f);
}

TEST_F(RigidbodyTest, ResetRestoresWorldSettings) {
    // Both settings are moved away from their defaults first, otherwise the checks after the reset
    // would prove nothing.
    Physics::SetGravity({0.0f, -30.0f, 0.0f});
    Physics::IgnoreLayerCollision(8, 9);
    Engine::Reset(std::make_unique<ManualClock>());
    EXPECT_EQ(Physics::gravity(), (Vector3{0.0f, -9.81f, 0.0f}));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
}

TEST_F(RigidbodyTest, GravityChangeAppliesToBodiesInTheWorld) {
    GameObject* box = MakeBox({0.0f, 0.0f, 0.0f});
    // This body has gravity turned off and acts as the control: the new gravity must reach the
    // first box and leave this one at exactly zero velocity.
    auto* floating = MakeBox({5.0f, 0.0f, 0.0f})->GetComponent<Rigidbody>();
    floating->SetUseGravity(false);
    Physics::SetGravity({0.0f, 0.0f, 10.0f});
    Frames(10);
    // Ten steps of 0.02 s at 10 m/s^2 give 2.0 m/s. Gravity along z also shows that its direction
    // is used, not just its strength.
    EXPECT_NEAR(box->GetComponent<Rigidbody>()->velocity().z, 2.0f, 1e-3f);
    EXPECT_EQ(floating->velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, ColliderJoinsALaterBodyAndTurnsStaticWhenTheBodyGoes) {
    // Passing false makes a box with a collider but no body. It is static and hangs at exactly 5.0
    // until a body is added.
    GameObject* box = MakeBox({0.0f, 5.0f, 0.0f}, false);
    Frames(5);
    EXPECT_EQ(box->transform()->position().y, 5.0f);
    auto* body = box->AddComponent<Rigidbody>();
    Frames(10);
    EXPECT_LT(box->transform()->position().y, 5.0f);
    EXPECT_EQ(box->GetComponent<Collider>()->attachedRigidbody(), body);
    Object::DestroyImmediate(body);
    // The height is read after the body is destroyed, so the exact comparison below covers just
    // the frames in which the collider should be static.
    const float y = box->transform()->position().y;
    Frames(10);
    EXPECT_EQ(box->transform()->position().y, y);
    EXPECT_EQ(box->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    // No ground exists here, so a hit proves that the collider is still in the world after losing
    // its body.
    EXPECT_TRUE(Physics::Raycast({0.0f, 20.0f, 0.0f}, Vector3::down(), 30.0f));
}

TEST_F(RigidbodyTest, DisabledChildColliderStopsHoldingTheBodyUp) {
    MakeGround();
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({0.0f, 0.5f, 0.0f});
    // The body's object has no collider of its own; the child's box is all that can hold it up.
    car->AddComponent<Rigidbody>();
    GameObject* shell = GameObject::Create("Shell", car->transform());
    auto* collider = shell->AddComponent<BoxCollider>();
    Frames(20);
    // An assert, because the fall below means nothing unless the car stood on the ground first. It
    // then drops about 0.78 m in 0.4 s, from 0.5 to below zero.
    ASSERT_NEAR(car->transform()->position().y, 0.5f, 0.03f);
    collider->SetEnabled(false);
    Frames(20);
    EXPECT_LT(car->transform()->position().y, 0.0f);
}

namespace {

// A floating body at the origin, a static holder at the origin and a unit crate at x = 5.
struct HierarchyScene {
    GameObject* body = nullptr;
    GameObject* holder = nullptr;
    GameObject* crate = nullptr;
};

// A change of hierarchy, components or scale that reaches the physics world only through its next step.
struct HierarchyCase {
    const char* name;
    // The functions run in this order on one scene: setup, a few frames, change, a few frames,
    // check. They are plain function pointers, so the lambdas in the table cannot capture and must
    // work through the scene.
    void (*setup)(HierarchyScene& scene);
    void (*change)(HierarchyScene& scene);
    void (*check)(const HierarchyScene& scene);
};

// GoogleTest finds this overload through the argument's namespace and prints the name in failure
// messages; otherwise it would print the struct's raw bytes.
void PrintTo(const HierarchyCase& c, std::ostream* os) {
    *os << c.name;
}

// Returns the body that the crate's collider is attached to, or null when the collider counts as
// static.
Rigidbody* CrateBody(const HierarchyScene& scene) {
    return scene.crate->GetComponent<Collider>()->attachedRigidbody();
}

class HierarchyChangeTest : public EngineFixture, public ::testing::WithParamInterface<HierarchyCase> {};

}  // namespace

TEST_P(HierarchyChangeTest, TheNextStepResolvesTheCollider) {
    HierarchyScene scene;
    scene.body = GameObject::Create("Body");
    // Without gravity the body stays at the origin, so a crate parented to it moves only when a
    // case changes something.
    scene.body->AddComponent<Rigidbody>()->SetUseGravity(false);
    scene.holder = GameObject::Create("Holder");
    scene.crate = MakeBox({5.0f, 0.0f, 0.0f}, false, "Crate");
    GetParam().setup(scene);
    // These frames let the physics world settle on the state made by setup, so the change has to
    // replace a link that is already in place.
    Frames(3);
    GetParam().change(scene);
    Frames(2);
    GetParam().check(scene);
}

// The first two cases move the crate into and out of a body's hierarchy. The next two put a
// disabled body on the crate itself: it hides the outer body and leaves the collider static, and
// destroying it lets the outer one take over. The last case has no body and tests that a parent's
// scale reaches a static collider.
INSTANTIATE_TEST_SUITE_P(
    Changes, HierarchyChangeTest,
    ::testing::Values(
        HierarchyCase{
            "static collider moved under a body", [](HierarchyScene&) {},
            [](HierarchyScene& s) { s.crate->transform()->SetParent(s.body->transform()); },
            [](const HierarchyScene& s) { EXPECT_EQ(CrateBody(s), s.body->GetComponent<Rigidbody>()); }},
        HierarchyCase{"collider taken out of its body",
                      [](HierarchyScene& s) { s.crate->transform()->SetParent(s.body->transform()); },
                      [](HierarchyScene& s) { s.crate->transform()->SetParent(nullptr); },
                      [](const HierarchyScene& s) { EXPECT_EQ(CrateBody(s), nullptr); }},
        HierarchyCase{
            "disabled body added on the collider's object",
            [](HierarchyScene& s) { s.crate->transform()->SetParent(s.body->transform()); },
            [](HierarchyScene& s) { s.crate->AddComponent<Rigidbody>()->SetEnabled(false); },
            [](const HierarchyScene& s) { EXPECT_EQ(CrateBody(s), nullptr) << "the nearer body counts"; }},
        HierarchyCase{
            "disabled nearer body destroyed",
            [](HierarchyScene& s) {
                s.crate->transform()->SetParent(s.body->transform());
                s.crate->AddComponent<Rigidbody>()->SetEnabled(false);
            },
            [](HierarchyScene& s) { Object::DestroyImmediate(s.crate->GetComponent<Rigidbody>()); },
            [](const HierarchyScene& s) { EXPECT_EQ(CrateBody(s), s.body->GetComponent<Rigidbody>()); }},
        HierarchyCase{"static parent scaled",
                      [](HierarchyScene& s) { s.crate->transform()->SetParent(s.holder->transform()); },
                      [](HierarchyScene& s) {
                          s.holder->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
                      },
                      [](const HierarchyScene& s) {
                          RaycastHit hit;
                          // Scaling the holder by 2 moves the crate's centre from x = 5 to 10 and
                          // its half width from 0.5 to 1, so it spans 9 to 11. The ray at 10.8
                          // would miss a crate that moved but kept its size, since that one ends
                          // at 10.5.
                          ASSERT_TRUE(Physics::Raycast({10.8f, 5.0f, 0.0f}, Vector3::down(), hit));
                          EXPECT_EQ(hit.collider, s.crate->GetComponent<Collider>());
                          EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f)
                              << "a box twice the size at twice the distance";
                      }}),
    [](const ::testing::TestParamInfo<HierarchyCase>& info) {
        // GoogleTest names may not contain spaces or punctuation, so only letters and digits are
        // kept. Case names must still differ once stripped. The cast to unsigned char is needed
        // because isalnum is undefined for negative values.
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });
