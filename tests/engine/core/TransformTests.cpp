/*
 * Compares the world matrix, position and rotation that a Transform keeps with values worked out
 * afresh from the local ones, after a series of moves, turns, scalings and parent changes. The
 * kept values are read before each change, so a stale one would show up in the comparison
 * afterwards. A second test checks who is notified when a subtree moves to a new parent: the
 * components inside it, once each, and not those on the new parent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using TransformTest = EngineFixture;

// World values computed afresh from the local values up the chain, to compare the kept ones against.
Matrix4x4 FreshWorld(const Transform& t) {
    // The parent's matrix goes on the left, so a point passes through the child's local transform
    // first and then up the chain. A root's local matrix is its world matrix, which ends the
    // recursion.
    const Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() ? FreshWorld(*t.parent()) * local : local;
}

// Multiplies rotations only, parent first, so scale in the chain has no part in the result.
Quaternion FreshRotation(const Transform& t) {
    return t.parent() ? FreshRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

void ExpectCurrent(const Transform& t, const std::string& after) {
    // Adds the change and the object's name to failures below, which would otherwise all point at
    // the same lines.
    SCOPED_TRACE(after);
    const Matrix4x4 fresh = FreshWorld(t);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(t.localToWorldMatrix().m[i], fresh.m[i]);
    // Column 3 of the matrix holds the translation, which is the world position.
    const Vector3 p{fresh(0, 3), fresh(1, 3), fresh(2, 3)};
    EXPECT_LT(Vector3::Distance(t.position(), p), 1e-5f);
    EXPECT_LT(Quaternion::Angle(t.rotation(), FreshRotation(t)), 1e-3f);
    // The transform's own world position must map back to its local origin, which tests the
    // inverse direction as well.
    EXPECT_LT(Vector3::Distance(t.InverseTransformPoint(p), Vector3::zero()), 1e-4f);
}

}  // namespace

// The world values each transform keeps are read, then something up or down the chain changes: what is
// read next must be the new placement, for the changed transform and every descendant.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeUpTheChain) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* middle = GameObject::Create("middle")->transform();
    Transform* leaf = GameObject::Create("leaf")->transform();
    Transform* other = GameObject::Create("other")->transform();
    middle->SetParent(root, false);
    leaf->SetParent(middle, false);
    root->SetPosition({10, 0, 0});
    middle->SetLocalPosition({0, 2, 0});
    leaf->SetLocalPosition({1, 0, 3});
    other->SetPosition({-5, 1, 0});

    // The changes run in this order and build on one another: the leaf can go back under middle
    // only because the entry before made it a root. The lambdas capture the transform pointers by
    // reference, so they must run while this scope is alive.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"root moved", [&] { root->SetPosition({3, 4, 5}); }},
        {"root turned", [&] { root->SetRotation(Quaternion::Euler(0, 90, 0)); }},
        {"root scaled", [&] { root->SetLocalScale({2, 2, 2}); }},
        {"middle turned", [&] { middle->Rotate({30, 0, 0}); }},
        {"middle placed", [&] { middle->SetPositionAndRotation({0, 1, 0}, Quaternion::Euler(0, 0, 45)); }},
        {"leaf moved in world", [&] { leaf->SetPosition({7, 7, 7}); }},
        {"middle under another parent", [&] { middle->SetParent(other, true); }},
        {"middle under another parent, local kept", [&] { middle->SetParent(root, false); }},
        {"leaf made a root", [&] { leaf->SetParent(nullptr, true); }},
        {"leaf back under middle", [&] { leaf->SetParent(middle, false); }},
    };
    for (const auto& [name, change] : changes) {
        // Reading makes each transform work out and keep its values before the change. Without
        // these reads the values could be computed for the first time afterwards, and a missed
        // invalidation would go unnoticed.
        for (Transform* t : {root, middle, leaf}) {
            t->localToWorldMatrix();
            t->worldToLocalMatrix();
            t->rotation();
        }
        change();
        // All three are checked whichever one changed, so the transforms above the change must
        // also still be right.
        for (Transform* t : {root, middle, leaf}) ExpectCurrent(*t, name + ": " + t->gameObject()->name());
    }
}

namespace {

// Counts the parent changes it is told of.
class ParentWatcher final : public Component {
public:
    int told = 0;
    void OnTransformParentChanged() override { ++told; }
};

}  // namespace

TEST_F(TransformTest, ReparentingTellsEveryComponentOfTheMovedSubtreeOnce) {
    GameObject* moved = GameObject::Create("moved");
    GameObject* child = GameObject::Create("child");
    GameObject* grandchild = GameObject::Create("grandchild");
    child->transform()->SetParent(moved->transform(), false);
    grandchild->transform()->SetParent(child->transform(), false);
    // The watchers are added after the subtree is built, so the SetParent calls above are not
    // counted. Two sit on the same object to show that each component is told, not just one per
    // object.
    ParentWatcher* watchers[] = {moved->AddComponent<ParentWatcher>(), moved->AddComponent<ParentWatcher>(),
                                 child->AddComponent<ParentWatcher>(), grandchild->AddComponent<ParentWatcher>()};
    ParentWatcher* bystander = GameObject::Create("new parent")->AddComponent<ParentWatcher>();

    moved->transform()->SetParent(bystander->transform(), true);

    // The child and grandchild keep their direct parents, yet they are told too, because the chain
    // above them changed.
    for (const ParentWatcher* watcher : watchers) EXPECT_EQ(watcher->told, 1) << watcher->gameObject()->name();
    // Gaining a child is not a change of the bystander's own parent.
    EXPECT_EQ(bystander->told, 0);
}
