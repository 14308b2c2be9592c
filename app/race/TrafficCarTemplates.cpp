/*
 * Turns the traffic car settings file into a car template for the street AI manager. Read collects
 * the usable bodies and the spawn values, TrafficCar makes a prefab for each body and hands the
 * list to the car's body control, and SetUp gives the manager the finished template. The car root
 * holds the physics, wheels and AI components, while the shapes, road collider and wheel anchors
 * belong to the body prefabs. Meshes and the wheel material are shared through the asset database
 * by name.
 */
#include "app/race/TrafficCarTemplates.h"

#include <array>
#include <optional>
#include <string>

#include "app/race/SceneParts.h"
#include "app/race/VehicleTemplates.h"
#include "core/GameUtilities/GameConfig.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "platform/json/SettingsFile.h"
#include "race/StreetTraffic/AIStreetBodyControl.h"
#include "race/StreetTraffic/AIStreetManager.h"
#include "race/StreetTraffic/AIStreetMovement.h"
#include "race/StreetTraffic/AIVehicleBody.h"
#include "race/StreetTraffic/StreetRacingAIManager.h"
#include "race/Vehicle/WheelSuspension.h"
#include "state/VehicleDatabase/VehicleCatalogueLoader.h"

namespace app {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector3;
using scene::AddMesh;
using scene::Child;

namespace {

constexpr float kWheelInset = 0.15f;  // wheels this far inside the body's sides
constexpr float kAxleInset = 0.8f;    // axles this far inside the body's ends
constexpr float kBodyLift = 0.25f;    // the body's floor above the car's origin

// Accepts an array of exactly three numbers. A false result may leave the first elements of the
// target overwritten, for instance when only the third is not a number, so callers must ignore the
// target then.
bool ReadTriple(const platform::Json& entry, const char* member, std::array<float, 3>& target) {
    const platform::Json* value = platform::JsonText::Member(entry, member);
    if (!value || !value->is_array() || value->size() != 3) return false;
    for (size_t i = 0; i < 3; ++i) {
        if (!(*value)[i].is_number()) return false;
        target[i] = (*value)[i].get<float>();
    }
    return true;
}

// A box mesh made once by name.
Mesh* Box(const std::string& name, Vector3 size) {
    // A known name wins over the size passed in. Names therefore have to be unique per size, which
    // is why the body meshes carry their index.
    if (auto* known = engine::AssetDatabase::Find<Mesh>(name)) return known;
    return Mesh::CreateBox(name, size);
}

engine::Material* WheelMaterial() {
    if (auto* known = engine::AssetDatabase::Find<engine::Material>("TrafficWheel")) return known;
    auto* material = engine::AssetDatabase::Create<engine::Material>("TrafficWheel", "Standard");
    material->SetColor(Color{0.1f, 0.1f, 0.1f, 1.0f});
    return material;
}

// A body: a shell and a cabin, its road collider, centre of mass and wheel anchors.
engine::Prefab BodyTemplate(const TrafficCarTemplates::Body& body, size_t index) {
    // The shell takes 45% of the height and the cabin 55%, so a body 1.4 high gets a shell of 0.63
    // and a cabin of 0.77.
    const std::string prefix = "traffic_body_" + std::to_string(index);
    Mesh* shell = Box(prefix + "_shell", {body.size.x, body.size.y * 0.45f, body.size.z});
    Mesh* cabin = Box(prefix + "_cabin", {body.size.x * 0.9f, body.size.y * 0.55f, body.size.z * 0.6f});
    Mesh* wheel = Box("traffic_wheel", {0.25f, VehicleTemplates::kWheelRadius * 2.0f, VehicleTemplates::kWheelRadius * 2.0f});
    // The body is captured by value, so the prefab doesn't depend on the settings it was made
    // from.
    return {body.name, [body, shell, cabin, wheel](GameObject& root) {
                auto* traffic = root.AddComponent<race::AIVehicleBody>();
                const float shellHeight = body.size.y * 0.45f;
                AddMesh(*Child(root, "Shell", {0.0f, kBodyLift + shellHeight * 0.5f, 0.0f}), shell, body.color);
                // The cabin rests on the shell, and 0.275 is half its 0.55 share. At a height of
                // 1.4 its centre is 0.25 + 0.63 + 0.385 = 1.265 and its top is 1.65, the same as
                // the top of the collider.
                AddMesh(*Child(root, "Cabin", {0.0f, kBodyLift + shellHeight + body.size.y * 0.275f, -0.1f}), cabin,
                        Color{body.color.r * 0.85f, body.color.g * 0.85f, body.color.b * 0.85f, 1.0f});
                GameObject* road = Child(root, "Collider_Road", {0.0f, kBodyLift + body.size.y * 0.5f, 0.0f});
                road->SetLayer(core::GameConfig::CAR_LAYER);
                road->SetTag(core::GameConfig::CAR_TAG);
                road->AddComponent<engine::BoxCollider>()->SetSize(body.size);
                traffic->colliderRoad = road;
                // Placed at the body's floor, well below the middle of the collider, which makes
                // the car harder to tip over.
                traffic->centerOfMass = Child(root, "CenterOfMass", {0.0f, kBodyLift, 0.0f})->transform();
                traffic->mass = body.mass;
                // For a body 1.8 wide and 4.5 long, side is 0.9 - 0.15 = 0.75 and axle is 2.25 -
                // 0.8 = 1.45. The anchors are made for the positive x side alone, one at +1.45 and
                // one at -1.45.
                const float side = body.size.x * 0.5f - kWheelInset;
                const float axle = body.size.z * 0.5f - kAxleInset;
                traffic->forwardWheel = Child(root, "ForwardWheel", {side, VehicleTemplates::kWheelRadius, axle})->transform();
                traffic->backWheel = Child(root, "BackWheel", {side, VehicleTemplates::kWheelRadius, -axle})->transform();
                traffic->wheelMesh = wheel;
                traffic->wheelMaterial = WheelMaterial();
            }};
}

}  // namespace

std::filesystem::path TrafficCarTemplates::DefaultFile() {
    return state::VehicleCatalogueLoader::DefaultFolder() / "TrafficCar.json";
}

TrafficCarTemplates::Settings TrafficCarTemplates::Read(const std::filesystem::path& file) {
    Settings settings;
    const std::optional<platform::SettingsFile> document = platform::SettingsFile::Load(file, "Traffic car");
    // A file that can't be loaded yields the default settings, with no bodies added from it.
    if (!document) return settings;
    document->Read("smallCarSize", settings.smallCarSize);
    document->Read("horizontalSpawnDistance", settings.horizontalSpawnDistance);
    const platform::Json* bodies = document->Array(document->Root(), "bodies");
    if (!bodies) return settings;
    for (size_t i = 0; i < bodies->size(); ++i) {
        const platform::Json& entry = (*bodies)[i];
        std::array<float, 3> size{};
        // The size is the one required member, as the meshes, collider and anchors are derived
        // from it. A bad entry is reported and the rest are still read.
        if (!entry.is_object() || !ReadTriple(entry, "size", size)) {
            document->Skip("body " + std::to_string(i) + " has no [width, height, length] 'size'");
            continue;
        }
        Body body;
        // The fallback name uses the position in the file, not in the result. If entry 1 is
        // skipped, entry 2 is still TrafficBody2 although it becomes the second body in the list.
        body.name = "TrafficBody" + std::to_string(i);
        document->Read(entry, "name", body.name);
        body.size = {size[0], size[1], size[2]};
        document->Read(entry, "mass", body.mass);
        if (std::array<float, 3> rgb{}; ReadTriple(entry, "color", rgb)) body.color = Color{rgb[0], rgb[1], rgb[2], 1.0f};
        settings.bodies.push_back(std::move(body));
    }
    return settings;
}

engine::Prefab TrafficCarTemplates::TrafficCar(const Settings& settings,
                                               race::CollisionEventChannelSO* carCollisionChannel) {
    std::vector<engine::Prefab> bodies;
    // Here the index is the position in the list, which keeps the mesh names distinct even if two
    // bodies share a name.
    for (size_t i = 0; i < settings.bodies.size(); ++i) bodies.push_back(BodyTemplate(settings.bodies[i], i));
    const int32_t smallCarSize = settings.smallCarSize;
    // The prefab list is copied into the builder, but the channel is a plain pointer and has to
    // outlive the template.
    return {kTrafficCar, [bodies, smallCarSize, carCollisionChannel](GameObject& root) {
                root.SetLayer(core::GameConfig::CAR_LAYER);
                auto* rigid = root.AddComponent<engine::Rigidbody>();
                rigid->SetMass(1000.0f);
                rigid->SetDrag(0.1f);
                rigid->SetAngularDrag(1.0f);
                // Crossing cars follow no road, so the world's gravity keeps them on it.
                rigid->SetUseGravity(true);
                auto* drive = root.AddComponent<race::AIStreetBodyControl>();
                drive->targetBody = rigid;
                drive->aiBodies = bodies;
                drive->smallCarSize = smallCarSize;
                // Wheels are created at the origin because no body is built here, and the axle
                // positions are known only from a body's anchors.
                for (size_t i = 0; i < drive->wheelSuspensions.size(); ++i)
                    drive->wheelSuspensions[i] = VehicleTemplates::Wheel(root, static_cast<int>(i), Vector3::zero());
                // The components are added in order of dependence: the movement needs the drive,
                // and the manager needs both.
                auto* movement = root.AddComponent<race::AIStreetMovement>();
                movement->vehicleBodyControl = drive;
                movement->targetBody = rigid;
                auto* traffic = root.AddComponent<race::AIStreetManager>();
                traffic->vehicleMovement = movement;
                traffic->vehicleBodyControl = drive;
                traffic->carCollisionChannel = carCollisionChannel;
            }};
}

void TrafficCarTemplates::SetUp(race::StreetRacingAIManager& manager, const Settings& settings,
                                race::CollisionEventChannelSO* carCollisionChannel) {
    // Only the spawn distance is set on the manager directly; the small car size travels inside
    // the template.
    manager.aiTemplate = TrafficCar(settings, carCollisionChannel);
    manager.horizontalSpawnDistance = settings.horizontalSpawnDistance;
}

}  // namespace app
