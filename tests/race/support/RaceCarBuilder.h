#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "core/GameUtilities/GameConfig.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "race/Movement/AIMovement.h"
#include "race/Track/RoadSurfaceMesh.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "race/Vehicle/WheelSuspension.h"

// Race cars on wheel colliders with an AI movement, each driven by a stand-in driver, and the road
// surface they drive on.
namespace race_car {

using engine::GameObject;
using engine::Vector3;

// Throttle on, a lateral target from a script, one drive step and one movement step per physics step.
class ScriptedDriver final : public engine::Component {
public:
    void FixedUpdate() override {
        drive->isThrottle = true;
        if (lateral) movement->SetTargetLateralOffsetNormalized(lateral(movement->DistanceVehicleTraveled()));
        drive->UpdatePhysics();
        movement->UpdatePhysics();
    }

    race::VehicleBodyControl* drive = nullptr;
    race::AIMovement* movement = nullptr;
    std::function<float(float)> lateral;  // wanted offset in half widths, by distance travelled
};

struct RaceCar {
    GameObject* root = nullptr;
    engine::Rigidbody* body = nullptr;
    race::VehicleBodyControl* drive = nullptr;
    race::AIMovement* movement = nullptr;
    ScriptedDriver* driver = nullptr;
};

// A 1200 kg car bound to the current track and the fall-out callback, not yet placed.
inline RaceCar Build(const std::string& name, std::function<void()> onFallOut) {
    RaceCar car;
    car.root = GameObject::Create(name);
    car.root->SetLayer(core::GameConfig::CAR_LAYER);
    car.body = car.root->AddComponent<engine::Rigidbody>();
    car.body->SetMass(1200.0f);
    car.body->SetAngularDrag(1.0f);
    car.body->SetUseGravity(false);
    car.body->SetCenterOfMass({0.0f, 0.3f, 0.0f});
    GameObject* shell = GameObject::Create("Collider_Road", car.root->transform());
    shell->SetLayer(core::GameConfig::CAR_LAYER);
    shell->transform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
    shell->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 0.55f, 4.0f});
    car.drive = car.root->AddComponent<race::VehicleBodyControl>();
    const std::array<Vector3, 4> anchors{Vector3{0.8f, 0.3f, 1.3f}, Vector3{-0.8f, 0.3f, 1.3f},
                                         Vector3{0.8f, 0.3f, -1.3f}, Vector3{-0.8f, 0.3f, -1.3f}};
    for (size_t i = 0; i < anchors.size(); ++i) {
        GameObject* wheel = GameObject::Create("Wheel" + std::to_string(i), car.root->transform());
        wheel->transform()->SetLocalPosition(anchors[i]);
        auto* collider = wheel->AddComponent<engine::WheelCollider>();
        collider->SetRadius(0.34f);
        collider->SetSuspensionDistance(0.25f);
        collider->SetSuspensionSpring({120000.0f, 6000.0f, 0.5f});
        collider->SetForwardFriction({1.2f});
        collider->SetSidewaysFriction({1.6f});
        auto* suspension = wheel->AddComponent<race::WheelSuspension>();
        suspension->wheelCollider = collider;
        car.drive->wheelSuspensions[i] = suspension;
        if (i < car.drive->turnWheel.size()) car.drive->turnWheel[i] = collider;
    }
    car.movement = car.root->AddComponent<race::AIMovement>();
    car.movement->vehicleBodyControl = car.drive;
    car.movement->targetBody = car.body;
    car.movement->Initialization(std::move(onFallOut));
    car.movement->ResetState();
    car.driver = car.root->AddComponent<ScriptedDriver>();
    car.driver->drive = car.drive;
    car.driver->movement = car.movement;
    return car;
}

// The road surface of a run of road points as a mesh on the "Road" layer.
inline GameObject* BuildRoad(std::span<const race::RoadPoint> points, std::span<const race::RoadLateral> laterals,
                             const std::string& name = "Road") {
    race::RoadSurfaceMesh surface;
    surface.Add(points, laterals);
    GameObject* road = GameObject::Create(name);
    road->SetLayer(engine::LayerMask::NameToLayer("Road"));
    road->AddComponent<engine::MeshCollider>()->SetMesh(std::move(surface.vertices), std::move(surface.triangles));
    return road;
}

}  // namespace race_car
