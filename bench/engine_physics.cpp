// One physics step (at the race step of 0.018 s) of 8 cars on wheel colliders driving on a road, among
// 40 kinematic obstacles that move every step, plus the ground rays the race logic casts per car; the
// same beside a level's static props; and a step of resting boxes and trigger zones that report contacts
// every step. Each counts allocations.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "bench/support/CountingAllocator.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace {

using namespace engine;

constexpr float kStep = 0.018f;

// Slides its kinematic body from side to side across the road.
class Mover final : public Component {
public:
    void FixedUpdate() override {
        m_Time += kStep;
        Rigidbody* body = GetComponent<Rigidbody>();
        body->MovePosition(m_Start + Vector3::right() * (4.0f * std::cos(m_Time + m_Start.z)));
        body->MoveRotation(Quaternion::AngleAxis(m_Time * 90.0f, Vector3::up()));
    }
    void Start() override { m_Start = transform()->position(); }

private:
    Vector3 m_Start;      // pose at start
    float m_Time = 0.0f;  // seconds of motion
};

// Drives its car up to 20 m/s, asks for the road below it as the race logic does each step, and sends
// the car back to the start line at the end of the road.
class Driver final : public Component {
public:
    void Start() override {
        m_Start = transform()->position();
        m_Wheels = gameObject()->GetComponentsInChildren<WheelCollider>();
    }
    void FixedUpdate() override {
        Rigidbody* body = GetComponent<Rigidbody>();
        const float torque = body->velocity().z < 20.0f ? 300.0f : 0.0f;
        for (WheelCollider* wheel : m_Wheels) wheel->SetMotorTorque(torque);
        RaycastHit hit;
        benchmark::DoNotOptimize(
            Physics::Raycast(transform()->position() + Vector3::up() * 2.0f, Vector3::down(), hit, 20.0f));
        if (transform()->position().z > 600.0f || transform()->position().y < -5.0f) {
            transform()->SetPositionAndRotation(m_Start, Quaternion::identity());
            body->SetVelocity({0.0f, 0.0f, 10.0f});
            body->SetAngularVelocity(Vector3::zero());
        }
    }

private:
    Vector3 m_Start;                       // grid position
    std::vector<WheelCollider*> m_Wheels;  // the car's wheels, found once as the race logic does
};

// Receives every contact callback and does nothing with it.
class ContactSink final : public Component {
public:
    void OnCollisionStay(const Collision& collision) override {
        benchmark::DoNotOptimize(collision.contacts.data());
    }
    void OnTriggerStay(Collider& other) override { benchmark::DoNotOptimize(&other); }
};

// Steps after the settling ones, with the allocations per step.
void RunSteps(benchmark::State& state) {
    for (int i = 0; i < 60; ++i) Engine::Step(kStep);  // settle
    const long before = bench::Allocations();
    for (auto _ : state) Engine::Step(kStep);
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
    Engine::Reset(std::make_unique<ManualClock>());
}

void BuildCar(Vector3 position) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition(position);
    auto* body = car->AddComponent<Rigidbody>();
    body->SetMass(1000.0f);
    GameObject* shell = GameObject::Create("Collider_Road", car->transform());
    auto* box = shell->AddComponent<BoxCollider>();
    box->SetSize({1.8f, 0.5f, 4.0f});
    box->SetCenter({0.0f, 0.3f, 0.0f});
    const std::array<Vector3, 4> anchors{Vector3{0.8f, 0.0f, 1.4f}, Vector3{-0.8f, 0.0f, 1.4f},
                                         Vector3{0.8f, 0.0f, -1.4f}, Vector3{-0.8f, 0.0f, -1.4f}};
    for (const Vector3& anchor : anchors) {
        GameObject* wheel = GameObject::Create("Wheel", car->transform());
        wheel->transform()->SetLocalPosition(anchor);
        wheel->AddComponent<WheelCollider>()->SetRadius(0.35f);
    }
    body->SetCenterOfMass({0.0f, 0.1f, 0.0f});
    car->AddComponent<Driver>();
}

// The road, 8 cars and 40 moving kinematic obstacles.
void BuildRace() {
    Debug::SetConsoleEnabled(false);
    Engine::Reset(std::make_unique<ManualClock>());
    Time::SetFixedDeltaTime(kStep);
    GameObject* road = GameObject::Create("Road");
    road->transform()->SetPosition({0.0f, -0.5f, 500.0f});
    road->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 1200.0f});
    for (int i = 0; i < 8; ++i)
        BuildCar({static_cast<float>(i % 4) * 4.0f - 6.0f, 1.0f, static_cast<float>(i / 4) * 8.0f});
    for (int i = 0; i < 40; ++i) {
        GameObject* obstacle = GameObject::Create("Obstacle");
        obstacle->transform()->SetPosition({0.0f, 1.0f, 30.0f + static_cast<float>(i) * 12.0f});
        auto* body = obstacle->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        if (i % 2 == 0) {
            obstacle->AddComponent<BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
        } else {
            obstacle->AddComponent<SphereCollider>()->SetRadius(1.0f);
        }
        obstacle->AddComponent<Mover>();
    }
}

void BM_PhysicsStepCarsAndKinematics(benchmark::State& state) {
    BuildRace();
    RunSteps(state);
}
BENCHMARK(BM_PhysicsStepCarsAndKinematics)->Unit(benchmark::kMicrosecond);

// The same race beside 300 static props placed as a level places them: in 30 groups under one root.
void BM_PhysicsStepCarsAmongStaticProps(benchmark::State& state) {
    BuildRace();
    GameObject* level = GameObject::Create("Level");
    for (int g = 0; g < 30; ++g) {
        GameObject* group = GameObject::Create("Group", level->transform());
        group->transform()->SetLocalPosition(
            {g % 2 == 0 ? -25.0f : 25.0f, 0.0f, static_cast<float>(g) * 40.0f});
        for (int i = 0; i < 10; ++i) {
            GameObject* prop = GameObject::Create("Prop", group->transform());
            prop->transform()->SetLocalPosition({0.0f, 1.0f, static_cast<float>(i) * 4.0f});
            prop->AddComponent<BoxCollider>()->SetSize({1.0f, 2.0f, 1.0f});
        }
    }
    RunSteps(state);
}
BENCHMARK(BM_PhysicsStepCarsAmongStaticProps)->Unit(benchmark::kMicrosecond);

// 32 boxes resting on the ground report a collision stay every step, 16 of them also inside trigger zones.
void BM_PhysicsStepRestingContacts(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset(std::make_unique<ManualClock>());
    Time::SetFixedDeltaTime(kStep);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
    ground->AddComponent<ContactSink>();
    for (int i = 0; i < 32; ++i) {
        const Vector3 position{static_cast<float>(i % 8) * 3.0f, 0.5f, static_cast<float>(i / 8) * 3.0f};
        GameObject* box = GameObject::Create("Box");
        box->transform()->SetPosition(position);
        box->AddComponent<BoxCollider>();
        box->AddComponent<Rigidbody>();
        box->AddComponent<ContactSink>();
        if (i % 2 != 0) continue;
        GameObject* zone = GameObject::Create("Zone");
        zone->transform()->SetPosition(position);
        auto* trigger = zone->AddComponent<BoxCollider>();
        trigger->SetSize({2.0f, 2.0f, 2.0f});
        trigger->SetIsTrigger(true);
        zone->AddComponent<ContactSink>();
    }
    RunSteps(state);
}
BENCHMARK(BM_PhysicsStepRestingContacts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
