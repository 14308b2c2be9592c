/*
 * Tests wheel colliders by standing a box car on four of them and reading its height, speed and
 * heading along with the wheels' ground hits. The fixture builds the car one metre up and runs no
 * frames, so a test first lets it settle or moves it elsewhere. Expected heights come from
 * balancing spring force against a quarter of the car's weight. Motor, brake and steering inputs
 * are set on the wheels, and their effect is read from the body they carry.
 */
#include <gtest/gtest.h>

#include <array>

#include "PhysicsTestScene.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// Used both to set up the wheels and to compute expected heights, so the two cannot drift apart.
constexpr float kWheelRadius = 0.35f;

// A 1000 kg box car on four wheel colliders, dropped onto a flat ground.
class WheelCarTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MakeGround();
        car = GameObject::Create("Car");
        car->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        body = car->AddComponent<Rigidbody>();
        body->SetMass(1000.0f);
        GameObject* shell = GameObject::Create("Body", car->transform());
        auto* box = shell->AddComponent<BoxCollider>();
        // The chassis box spans y = 0.05 to 0.55 in car space, so its underside lies 5 cm above
        // the wheel anchors. Tests below depend on that gap.
        box->SetSize({1.8f, 0.5f, 4.0f});
        box->SetCenter({0.0f, 0.3f, 0.0f});
        // The order matters to the tests: indices 0 and 1 are the front pair at z = 1.4, with the
        // right wheel first.
        const std::array<Vector3, 4> anchors{Vector3{0.8f, 0.0f, 1.4f}, Vector3{-0.8f, 0.0f, 1.4f},
                                             Vector3{0.8f, 0.0f, -1.4f}, Vector3{-0.8f, 0.0f, -1.4f}};
        for (size_t i = 0; i < anchors.size(); ++i) {
            GameObject* w = GameObject::Create("Wheel", car->transform());
            w->transform()->SetLocalPosition(anchors[i]);
            wheels[i] = w->AddComponent<WheelCollider>();
            wheels[i]->SetRadius(kWheelRadius);
        }
        // Set explicitly, low in the car, so that balance does not depend on a centre derived from
        // the chassis box.
        body->SetCenterOfMass({0.0f, 0.1f, 0.0f});
        // Placed on the object that holds the chassis collider, so it records contacts of the
        // chassis.
        chassisLog = shell->AddComponent<ContactRecorder>();
    }

    void SetMotor(float torque) {
        for (WheelCollider* w : wheels) w->SetMotorTorque(torque);
    }

    GameObject* car = nullptr;
    Rigidbody* body = nullptr;
    std::array<WheelCollider*, 4> wheels{};
    ContactRecorder* chassisLog = nullptr;
};

}  // namespace

TEST_F(WheelCarTest, SettlesOnItsSuspension) {
    Frames(200);
    // Each wheel carries 2452 N: 35000 N/m compresses it 0.07 past the rest point at 0.15 of 0.3.
    const float expectedHeight = kWheelRadius + 0.15f - 1000.0f * 9.81f / 4.0f / 35000.0f;
    // 0.35 + 0.15 - 0.07 gives a height of about 0.43, which leaves the chassis underside at about
    // 0.48, clear of the ground.
    EXPECT_NEAR(car->transform()->position().y, expectedHeight, 0.02f);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
    EXPECT_GT(Vector3::Dot(car->transform()->up(), Vector3::up()), 0.999f);
    EXPECT_EQ(chassisLog->Count("CollisionEnter"), 0) << "the chassis never touches the ground";
    for (WheelCollider* w : wheels) {
        ASSERT_TRUE(w->isGrounded());
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
        EXPECT_GT(hit.normal.y, 0.9999f);
        // In balance the four wheels share the weight equally: 1000 * 9.81 / 4 = 2452.5 N each.
        EXPECT_NEAR(hit.force, 1000.0f * 9.81f / 4.0f, 60.0f);
        Vector3 position;
        Quaternion rotation;
        w->GetWorldPose(position, rotation);
        EXPECT_NEAR(position.y, kWheelRadius, 0.01f) << "the wheel model sits on the ground";
    }
}

TEST_F(WheelCarTest, DrivesForwardUnderMotorTorqueAndStopsOnTheBrakes) {
    Frames(100);
    const Vector3 start = car->transform()->position();
    SetMotor(300.0f);
    Frames(100);
    // Speed is measured in the car's own axes, so z is forward motion and x is sideways slip.
    const Vector3 local = car->transform()->InverseTransformDirection(body->velocity());
    EXPECT_GT(local.z, 3.0f) << "4 x 300 / 0.35 N on 1000 kg for 2 s is about 6.9 m/s";
    EXPECT_LT(std::fabs(local.x), 0.05f);
    EXPECT_GT(car->transform()->position().z, start.z + 3.0f);
    EXPECT_NEAR(car->transform()->position().x, start.x, 0.05f);
    EXPECT_GT(Vector3::Dot(car->transform()->up(), Vector3::up()), 0.99f);
    // 50 rpm on a 0.35 m wheel is about 1.8 m/s at the rim, which is below the forward speed
    // required above, so a rolling wheel passes easily.
    EXPECT_GT(wheels[0]->rpm(), 50.0f);

    // The motor is cut first so that the brakes do not have to work against it.
    SetMotor(0.0f);
    for (WheelCollider* w : wheels) w->SetBrakeTorque(3000.0f);
    Frames(150);
    EXPECT_LT(body->velocity().magnitude(), 0.1f);
}

TEST_F(WheelCarTest, SteeringTurnsTheCar) {
    Frames(100);
    SetMotor(300.0f);
    // Only the front pair is steered; the rear wheels stay straight, so the car follows a curve
    // instead of moving diagonally.
    wheels[0]->SetSteerAngle(20.0f);
    wheels[1]->SetSteerAngle(20.0f);
    Frames(150);
    EXPECT_GT(car->transform()->position().x, 0.5f) << "a positive steer angle turns right";
    EXPECT_GT(car->transform()->eulerAngles().y, 10.0f);
    Vector3 position;
    Quaternion rotation;
    wheels[0]->GetWorldPose(position, rotation);
    EXPECT_NEAR(Vector3::Angle(rotation * Vector3::right(), car->transform()->right()), 20.0f, 0.1f)
        << "the axle turns with the steer angle; the spin leaves it alone";
}

TEST_F(WheelCarTest, ACarLyingOnItsChassisStandsBackOnItsWheels) {
    // A road surface two metres up; the car rests on its chassis with its wheel anchors 5 cm under it.
    GameObject* road = GameObject::Create("Road");
    road->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    // The index order makes each triangle's edge cross product point up, towards the car.
    road->AddComponent<MeshCollider>()->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                                                {0, 2, 1, 0, 3, 2});
    // The chassis underside is now exactly at the road's height of 2.0 and the anchors are at
    // 1.95, below the surface. A ground search starting at the anchor would miss the road, so it
    // has to begin higher up. The suspension must then lift the car by about 0.48.
    car->transform()->SetPosition({0.0f, 1.95f, 0.0f});
    Frames(200);
    const float settled = kWheelRadius + 0.15f - 1000.0f * 9.81f / 4.0f / 35000.0f;
    EXPECT_NEAR(car->transform()->position().y, 2.0f + settled, 0.02f);
    for (WheelCollider* w : wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->gameObject()->name(), "Road");
    }
}

TEST_F(WheelCarTest, AirborneWheelsAreNotGrounded) {
    // Three frames of fall cover only a few centimetres, so the ground stays far beyond the reach
    // of the suspension.
    car->transform()->SetPosition({0.0f, 20.0f, 0.0f});
    Frames(3);
    for (WheelCollider* w : wheels) {
        EXPECT_FALSE(w->isGrounded());
        WheelHit hit;
        EXPECT_FALSE(w->GetGroundHit(hit));
    }
}
