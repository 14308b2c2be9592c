#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "race/Physics/IVehicleRoadIndex.h"
#include "race/Street/CollisionEventChannelSO.h"
#include "race/StreetTraffic/AIStreetBodyControl.h"
#include "race/StreetTraffic/AIStreetMovement.h"
#include "race/StreetTraffic/ExecuteDirection.h"

namespace engine {
struct Collision;
}

namespace race {

// A pooled traffic car: spawned in a lane or across the road, driven each physics step, retired when far
// enough from the player (or off the road, or at the finish), and hitting the player once per life.
class AIStreetManager : public engine::Component {
public:
    static constexpr int32_t kUpAheadRetire = 30;     // an Up car this far ahead of the player retires
    static constexpr int32_t kBehindRetire = 3;       // a lane or crossing car this far behind retires
    static constexpr int32_t kDownBehindRetire = 5;   // an oncoming car this far behind retires
    static constexpr float kWreckLayerDelay = 0.1f;   // seconds until a car that hit the player stops colliding

    using BackToContainer = std::function<void(AIStreetManager& car)>;

    // Binds the pool, the road's cross-sections and the player; deactivates the car and makes its bodies.
    void Initialization(BackToContainer backToContainer, SharedRoadLaterals roadLaterals,
                        IVehicleRoadIndex* playerIndex);
    // A lane car at a road point; false (the car stays in the pool, inactive) outside the road points.
    bool Spawn(SharedRoadPoints roadPoints, int32_t index, int32_t lane, int32_t laneCount, float speed,
               ExecuteDirection direction, bool isBigSize);
    // A crossing car beside the road; false (the car stays in the pool, inactive) outside the road points.
    bool SpawnHorizontal(SharedRoadPoints roadPoints, int32_t index, float offset, float horizontalSpawnDistance,
                         float speed, ExecuteDirection direction, bool isBigSize);
    // Retires the car (the finish line).
    void Finish();

    void FixedUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<AIStreetMovement> vehicleMovement;        // its motion
    engine::Ref<AIStreetBodyControl> vehicleBodyControl;  // its drive and body
    CollisionEventChannelSO* carCollisionChannel = nullptr;  // carries the hit record to the street health
    BackToContainer backToContainer;                      // returns the car to the pool
    bool canBackToContainer = false;                      // it may still return (once per spawn)
    bool canAttack = false;                               // it may still hit the player (once per spawn)
    engine::Ref<IVehicleRoadIndex> playerIndex;           // the player's road position
    ExecuteDirection executeDirection = ExecuteDirection::Up;

private:
    // On the road: active, may return once and hit once, its road collider on the car layer.
    void Activate();
    void SetRoadLayer(int32_t layer) const;
    // Whether the car is far enough from the player, or at the end of its road, to retire.
    bool IsEnd() const;
    // Deactivates the car, which returns it to the pool.
    void Retire();
    // Reports the hit and sends the record.
    void ReportHit(const CollisionData& hit) const;

    int32_t m_Life = 0;  // counts the spawns, so a late layer change skips a later life
};

}  // namespace race
