/*
 * Builds a street barrier from a placed level object: a solid box, a trigger zone in front of it
 * and an obstacle component that refers to the solid box and the collision channel. Register ties
 * this builder to the object type, so it has to run before a level with such barriers is built.
 */
#include "race/StreetMap/StreetObstacleTypes.h"

#include <algorithm>
#include <optional>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "race/Street/CollisionEventChannelSO.h"
#include "race/Street/StreetRacingObstacle.h"
#include "race/Track/BakedLevel.h"
#include "race/Track/LevelObjectBuilders.h"
#include "race/Track/LevelObjectKit.h"

namespace race {
namespace {

using engine::Vector3;
using Kit = LevelObjectKit;

constexpr Vector3 kBarrierSize{2.4f, 1.2f, 1.0f};
constexpr float kLaneChangeDistance = 25.0f;  // metres before the barrier where traffic changes lane
constexpr float kTriggerHeight = 3.0f;

void BuildStreetObstacle(engine::GameObject& root, const LevelObject& object) {
    const std::optional<platform::SettingsFile> settings = Kit::Settings(root, object);
    if (!settings) return;
    engine::GameObject* placed = Kit::Place(root, object, *settings);
    // A negative result for the layer name becomes layer 0.
    placed->SetLayer(std::max(engine::LayerMask::NameToLayer("Obstacle"), 0));
    Vector3 size = kBarrierSize;
    Kit::ReadVector(*settings, settings->Root(), "size", size);
    float laneChange = kLaneChangeDistance;
    settings->Read("laneChangeDistance", laneChange);

    auto* barrier = placed->AddComponent<engine::BoxCollider>();
    // Half the height as centre puts the base at the object's origin: a height of 1.2 spans 0 to
    // 1.2.
    barrier->SetCenter({0.0f, size.y * 0.5f, 0.0f});
    barrier->SetSize(size);
    auto* laneChangeZone = placed->AddComponent<engine::BoxCollider>();
    // With a distance of 25 the zone is centred at z -12.5 and spans -25 to 0, ending at the
    // barrier's middle. Traffic driving along +z enters it before the barrier.
    laneChangeZone->SetCenter({0.0f, kTriggerHeight * 0.5f, -laneChange * 0.5f});
    laneChangeZone->SetSize({size.x, kTriggerHeight, laneChange});
    laneChangeZone->SetIsTrigger(true);
    Kit::AddBlock(*placed, "Barrier", {0.0f, size.y * 0.5f, 0.0f}, size,
                  Kit::Paint("StreetBarrier", engine::Color(0.95f, 0.55f, 0.1f, 1.0f)));

    auto* obstacle = placed->AddComponent<StreetRacingObstacle>();
    obstacle->coll = barrier;
    // Looked up by a fixed name, so the barriers share one channel with whoever listens under it.
    obstacle->carCollisionChannel =
        &engine::AssetDatabase::FindOrCreate<CollisionEventChannelSO>(StreetObstacleTypes::kCollisionChannel);
}

}  // namespace

void StreetObstacleTypes::Register() {
    LevelObjectBuilders::Register(kType, BuildStreetObstacle);
}

}  // namespace race
