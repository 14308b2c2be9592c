/*
 * Checks the physics queries: rays, lines, sphere casts and overlaps against boxes, capsules and
 * meshes, with their layer masks and trigger settings. Most tests place unit boxes on the z axis
 * and cast from the origin, so the expected distances follow from the box centres less half a
 * unit. A parameterised test moves a box in several ways between two queries, with no simulation
 * step, and expects the next answer to reflect it. The last test covers the layer names and masks
 * that the queries are filtered by.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// Two static boxes on the +z axis: "Near" on layer 8 at z = 5, "Far" on layer 0 at z = 10.
class RaycastTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        nearBox = MakeBox({0.0f, 0.0f, 5.0f}, false, "Near");
        nearBox->SetLayer(8);
        nearBox->SetTag("Wall");
        farBox = MakeBox({0.0f, 0.0f, 10.0f}, false, "Far");
    }

    GameObject* nearBox = nullptr;
    GameObject* farBox = nullptr;
};

class ShapeQueryTest : public EngineFixture {};

}  // namespace

TEST_F(RaycastTest, MaskSelectsWhatTheRayCanHit) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->gameObject(), nearBox);
    // The unit box centred at z = 5 has its near face at 4.5, and the normal there points back at
    // the ray's origin.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_EQ(hit.point, (Vector3{0.0f, 0.0f, 4.5f}));
    EXPECT_EQ(hit.normal, Vector3::back());
    EXPECT_EQ(hit.transform(), nearBox->transform());

    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, ~(1 << 8)));
    EXPECT_EQ(hit.collider->gameObject(), farBox) << "the mask excludes layer 8";
    // No object is on layer 9, so the ray passes through both boxes.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 100.0f, 1 << 9));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 4.4f)) << "too short";
}

TEST_F(RaycastTest, IgnoreRaycastLayerIsSkippedByDefault) {
    // Layer 2 is the built-in "Ignore Raycast" layer. The default mask leaves it out, while
    // AllLayers includes it.
    nearBox->SetLayer(2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->gameObject(), farBox);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, Physics::AllLayers));
    EXPECT_EQ(hit.collider->gameObject(), nearBox);
}

TEST_F(RaycastTest, TriggersFollowTheQueryTriggerSetting) {
    // The casts below go through the four combinations in turn: an explicit Ignore, the global
    // setting while on, the global setting while off, and an explicit Collide, which wins over the
    // global setting.
    nearBox->GetComponent<Collider>()->SetIsTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject(), farBox);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, Physics::AllLayers));
    EXPECT_EQ(hit.collider->gameObject(), nearBox) << "queries hit triggers by default";
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, Physics::AllLayers));
    EXPECT_EQ(hit.collider->gameObject(), farBox);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject(), nearBox);
}

TEST_F(RaycastTest, RaycastAllListsHitsNearestFirst) {
    const auto hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 100.0f, Physics::AllLayers);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject(), nearBox);
    EXPECT_EQ(hits[1].collider->gameObject(), farBox);
    // With layer 8 masked out only the far box remains in the list.
    EXPECT_EQ(Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 100.0f, ~(1 << 8)).size(), 1u);
}

TEST_F(RaycastTest, LinecastStopsAtItsEnd) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast(Vector3::zero(), {0.0f, 0.0f, 20.0f}, hit));
    EXPECT_EQ(hit.collider->tag(), "Wall");
    // The line ends at z = 4, half a unit before the near box's face.
    EXPECT_FALSE(Physics::Linecast(Vector3::zero(), {0.0f, 0.0f, 4.0f}));
}

TEST_F(RaycastTest, QueriesSeeATransformMovedThisFrame) {
    // No engine step follows the move, so the query itself has to pick up the new position; the
    // near face is now at 1.5.
    nearBox->transform()->SetPosition({0.0f, 0.0f, 2.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
}

TEST_F(RaycastTest, QueriesOfAnUnmovedWorldWriteNoTransformAndAnswerAlike) {
    RaycastHit first;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), first));
    // Read after the first query, so that any writes made while the new boxes are first taken up
    // are not counted against the later ones.
    const uint64_t writes = Transform::WriteCount();
    for (int i = 0; i < 3; ++i) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
        EXPECT_EQ(hit.collider, first.collider);
        EXPECT_EQ(hit.point, first.point);
    }
    EXPECT_EQ(Transform::WriteCount(), writes);
    // Puts the far box's face at z = 2.5, in front of the near box's at 4.5, so an answer from
    // outdated placements would name the wrong box.
    farBox->transform()->SetPosition({0.0f, 0.0f, 3.0f});
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), first));
    EXPECT_EQ(first.collider->gameObject(), farBox) << "a move after skipped syncs is still seen";
}

// None leaves the box a static collider; the other two give it a Rigidbody, kinematic or not.
enum class BoxBody { None, Kinematic, Dynamic };

// A placement change made between two queries of one frame, and how to undo it.
struct MoveCase {
    const char* name;
    BoxBody body;      // what moves: a static collider or a body
    bool underHolder;  // the box starts as a child of a holder at the origin
    // Plain function pointers, so the lambdas in the case list must not capture; whatever a case
    // needs comes in through these three transforms.
    void (*move)(Transform& box, Transform& holder, Transform& shifted);
    void (*undo)(Transform& box, Transform& holder, Transform& shifted);
    float movedDistance;  // the ray's hit distance once moved
};

// GoogleTest finds this by overload when it prints a parameter; without it a failing case would be
// shown as raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

// GoogleTest makes a new fixture object for each MoveCase, so every case builds its scene afresh.
class MovedBetweenQueriesTest : public EngineFixture, public ::testing::WithParamInterface<MoveCase> {};

// Each case's move brings the unit box's near face from z = 4.5 to z = 2, or turns it off the ray (a far
// wall at z = 9.5 then stops it); the ray is cast before the move, after it and after its undo.
TEST_P(MovedBetweenQueriesTest, TheNextQuerySeesEveryPlacementChange) {
    const MoveCase& c = GetParam();
    MakeBox({0.0f, 0.0f, 10.0f}, false, "Far");
    Transform& holder = *GameObject::Create("Holder")->transform();
    Transform& shifted = *GameObject::Create("Shifted")->transform();
    // A box that keeps its local z of 5 under this parent stands at world z = 2.5, which puts its
    // near face at 2.
    shifted.SetPosition({0.0f, 0.0f, -2.5f});
    GameObject* box = MakeBox({0.0f, 0.0f, 5.0f}, c.body != BoxBody::None);
    if (auto* body = box->GetComponent<Rigidbody>()) {
        body->SetIsKinematic(c.body == BoxBody::Kinematic);
        body->SetUseGravity(false);
    }
    // Keeps the world placement, so the box is still at z = 5 and the first ray is the same for
    // every case.
    if (c.underHolder) box->transform()->SetParent(&holder, true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    // Fatal on failure, since the distances after the move mean nothing if the start is wrong.
    ASSERT_NEAR(hit.distance, 4.5f, 1e-3f);

    c.move(*box->transform(), holder, shifted);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, c.movedDistance, 1e-3f) << c.name;
    // Nothing has moved since the last query, so this one must give the same answer from whatever
    // state that query left behind.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, c.movedDistance, 1e-3f) << c.name << ", asked again";

    // Moving back is a second change, which shows that updates are noticed more than once.
    c.undo(*box->transform(), holder, shifted);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f) << c.name << ", undone";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MovedBetweenQueriesTest,
    ::testing::Values(
        MoveCase{"own position", BoxBody::None, false,
                 [](Transform& box, Transform&, Transform&) {
                     box.SetPosition({0.0f, 0.0f, 2.5f});
                 },
                 [](Transform& box, Transform&, Transform&) {
                     box.SetPosition({0.0f, 0.0f, 5.0f});
                 },
                 2.0f},
        MoveCase{"parent position", BoxBody::None, true,
                 [](Transform&, Transform& holder, Transform&) {
                     // The box's own local position stays at 5; only its parent moves, giving
                     // world z = 5 - 2.5 = 2.5.
                     holder.SetPosition({0.0f, 0.0f, -2.5f});
                 },
                 [](Transform&, Transform& holder, Transform&) { holder.SetPosition(Vector3::zero()); },
                 2.0f},
        MoveCase{
            "parent rotation", BoxBody::None, true,
            [](Transform&, Transform& holder, Transform&) {
                // A quarter turn about y swings the box from the z axis onto the x axis, out of
                // the ray's way. The far wall's face at 9.5 is then the first hit.
                holder.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
            },
            [](Transform&, Transform& holder, Transform&) { holder.SetRotation(Quaternion::identity()); },
            9.5f},
        MoveCase{"new parent, same local placement", BoxBody::None, false,
                 [](Transform& box, Transform&, Transform& shifted) { box.SetParent(&shifted, false); },
                 [](Transform& box, Transform&, Transform&) { box.SetParent(nullptr, false); }, 2.0f},
        MoveCase{"kinematic body moved by MovePosition", BoxBody::Kinematic, false,
                 [](Transform& box, Transform&, Transform&) {
                     // The query must see the position given to MovePosition although no
                     // simulation step runs in between.
                     box.GetComponent<Rigidbody>()->MovePosition({0.0f, 0.0f, 2.5f});
                 },
                 [](Transform& box, Transform&, Transform&) {
                     box.GetComponent<Rigidbody>()->MovePosition({0.0f, 0.0f, 5.0f});
                 },
                 2.0f},
        MoveCase{"dynamic body's transform", BoxBody::Dynamic, false,
                 [](Transform& box, Transform&, Transform&) {
                     // The box has a dynamic body here, but it is placed through its transform, so
                     // the query must take the transform's position over the one the body had.
                     box.SetPosition({0.0f, 0.0f, 2.5f});
                 },
                 [](Transform& box, Transform&, Transform&) {
                     box.SetPosition({0.0f, 0.0f, 5.0f});
                 },
                 2.0f}),
    [](const ::testing::TestParamInfo<MoveCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names and needs them to
        // be unique. Spaces and punctuation are dropped, so "own position" becomes "ownposition";
        // a new case must still differ from the others after that.
        std::string name;
        // The cast is needed because isalnum is undefined for negative char values.
        for (const char* p = info.param.name; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

TEST_F(RaycastTest, ZeroDirectionHitsNothing) {
    // A zero vector gives no direction to cast along; both forms must report no hit instead of
    // failing.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::zero()));
    EXPECT_TRUE(Physics::RaycastAll(Vector3::zero(), Vector3::zero()).empty());
}

TEST_F(RaycastTest, SphereCastAndOverlapSphereUseMasks) {
    RaycastHit hit;
    // The sphere's lowest point is at y = 0.8 - 0.5 = 0.3, below the box's top at 0.5. The plain
    // ray at y = 0.8 passes over both boxes.
    ASSERT_TRUE(Physics::SphereCast({0.0f, 0.8f, 0.0f}, 0.5f, Vector3::forward(), hit, 100.0f));
    EXPECT_EQ(hit.collider->gameObject(), nearBox) << "the sphere grazes the box the ray would miss";
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.8f, 0.0f}, Vector3::forward(), 100.0f));

    // The near box ends at z = 5.5 and the far one starts at 9.5, both 2.0 from the centre. A
    // radius of 2.2 therefore touches both, and a radius of 1.0 neither.
    auto found = Physics::OverlapSphere({0.0f, 0.0f, 7.5f}, 2.2f);
    EXPECT_EQ(found.size(), 2u);
    found = Physics::OverlapSphere({0.0f, 0.0f, 7.5f}, 2.2f, ~(1 << 8));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject(), farBox);
    EXPECT_TRUE(Physics::OverlapSphere({0.0f, 0.0f, 7.5f}, 1.0f).empty());
}

TEST_F(ShapeQueryTest, ScaledAndRotatedShapesAreHitWhereTheyStand) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    wall->transform()->SetLocalScale({1.0f, 1.0f, 4.0f});
    auto* box = wall->AddComponent<BoxCollider>();
    // The centre is in local units and is scaled with the object: -0.5 times 4 moves the box by
    // -2, so it spans z = 6 to 10.
    box->SetCenter({0.0f, 0.0f, -0.5f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-3f) << "centre 10 - 2, half depth 2";
    const Bounds bounds = box->bounds();
    EXPECT_EQ(bounds.min(), (Vector3{-0.5f, -0.5f, 6.0f}));
    EXPECT_EQ(bounds.max(), (Vector3{0.5f, 0.5f, 10.0f}));

    GameObject* pillar = GameObject::Create("Pillar");
    pillar->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    // Turning by 90 degrees about z lays the capsule's long axis along x. With height 4, caps
    // included, it spans x = 3 to 7, and its top is one radius above the axis.
    pillar->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    auto* capsule = pillar->AddComponent<CapsuleCollider>();
    capsule->SetHeight(4.0f);
    capsule->SetRadius(0.5f);
    ASSERT_TRUE(Physics::Raycast({5.0f, 5.0f, 0.0f}, Vector3::down(), hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f) << "the capsule lies along x";
    ASSERT_TRUE(Physics::Raycast({8.0f, 0.0f, 0.0f}, Vector3::left(), hit));
    EXPECT_NEAR(hit.point.x, 7.0f, 1e-3f);
}

TEST_F(ShapeQueryTest, MeshColliderIsHitOnItsTriangles) {
    GameObject* road = GameObject::Create("Road");
    auto* mesh = road->AddComponent<MeshCollider>();
    // A flat 10 by 10 square at y = 0, wound so that the edge cross products point up towards the
    // rays. Its edge at x = 5 is why the ray at x = 6 misses.
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1.0f, 3.0f, 1.0f}, Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_FALSE(Physics::Raycast({6.0f, 3.0f, 1.0f}, Vector3::down()));

    ScopedLogCapture log;
    // Indices 1 and 2 point past the single vertex, so the call is refused with an error.
    mesh->SetMesh({{0, 0, 0}}, {0, 1, 2});
    EXPECT_TRUE(log->Contains(LogType::Error,
                              "MeshCollider: the triangle list is malformed; the mesh is not changed."));
    // The square from the first SetMesh is still in place, as this ray hits it again.
    EXPECT_TRUE(Physics::Raycast({1.0f, 3.0f, 1.0f}, Vector3::down()));
}

TEST(LayerMask, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    ASSERT_TRUE(LayerMask::SetLayerName(9, "Road"));
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Car"));
    EXPECT_EQ(LayerMask::NameToLayer("Road"), 9);
    // The mask has one bit per named layer, whatever the order of the names: 256 + 512 = 768 here.
    EXPECT_EQ(LayerMask::GetMask("Road", "Car"), (1 << 8) | (1 << 9));
    // An unknown name adds no bit, so the known layers in the list still count.
    EXPECT_EQ(LayerMask::GetMask("Road", "Nope"), 1 << 9);
    const LayerMask mask = LayerMask::GetMask("Road");
    EXPECT_EQ(mask.value, 1 << 9);

    // Must be switched back on at the end. The EXPECT_ checks in between do not leave the test on
    // failure, so that line is still reached.
    Debug::SetConsoleEnabled(false);
    ScopedLogCapture log;
    // Layer 0 has a fixed name, and 32 lies past the last bit of a 32-bit mask; both are refused,
    // and "Default" stays as it was.
    EXPECT_FALSE(LayerMask::SetLayerName(0, "Mine"));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Mine"));
    EXPECT_TRUE(log->Contains(LogType::Error, "LayerMask: only layers 3 and 6 to 31 can be named."));
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    Debug::SetConsoleEnabled(true);
}
