#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/physics/WheelCollider.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// Two 500 kg bodies standing on one wheel each over a ground, its suspension pressed in past its rest
// point; a wheel pushes the nearest body above it.
class WheelOwnerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MakeGround();
        left = Body("Left", -3.0f);
        right = Body("Right", 3.0f);
        GameObject* w = GameObject::Create("Wheel", left->transform());
        wheel = w->AddComponent<WheelCollider>();
        wheel->SetRadius(0.35f);
    }
    static GameObject* Body(const char* name, float x) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({x, 0.45f, 0.0f});
        auto* body = go->AddComponent<Rigidbody>();
        body->SetMass(500.0f);
        body->SetUseGravity(false);
        return go;
    }
    // Upward speed the suspension gave a body over one frame.
    static float Lift(GameObject* go) { return go->GetComponent<Rigidbody>()->velocity().y; }

    GameObject* left = nullptr;
    GameObject* right = nullptr;
    WheelCollider* wheel = nullptr;
};

}  // namespace

TEST_F(WheelOwnerTest, WheelFollowsItsBodyThroughReparentingAndBodyChanges) {
    Frame();
    EXPECT_GT(Lift(left), 0.0f);
    EXPECT_FLOAT_EQ(Lift(right), 0.0f);

    wheel->transform()->SetParent(right->transform(), false);
    left->GetComponent<Rigidbody>()->SetVelocity({});
    Frame();
    EXPECT_FLOAT_EQ(Lift(left), 0.0f) << "moved to the other body";
    EXPECT_GT(Lift(right), 0.0f);

    right->GetComponent<Rigidbody>()->SetEnabled(false);
    right->GetComponent<Rigidbody>()->SetVelocity({});
    Frame();
    EXPECT_FLOAT_EQ(Lift(right), 0.0f) << "a disabled body is not pushed";
    EXPECT_TRUE(wheel->isGrounded());

    // A body made between the wheel and its old one takes the wheel.
    GameObject* hub = GameObject::Create("Hub", right->transform());
    wheel->transform()->SetParent(hub->transform(), false);
    right->GetComponent<Rigidbody>()->SetEnabled(true);
    auto* hubBody = hub->AddComponent<Rigidbody>();
    hubBody->SetUseGravity(false);
    Frame();
    EXPECT_GT(hubBody->velocity().y, 0.0f);
}
