#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "race/Track/RoadPoint.h"

namespace engine {
class Camera;
}

namespace state {
class EconomicDataSO;
class PlayerVehicle;
class VehicleBodyDataSO;
class VehicleColorDataSO;
}  // namespace state

namespace race {

class CarActor;
class CarActorManager;
class GamePlayManager;
class LevelRoadMap;

// Putting a race's cars on the start grid: the start pose, the computer cars' parts drawn from pools
// without the player's body and colour, the grid pose of each car and the hand-over once all are placed.
class GridPlacement {
public:
    static constexpr int32_t kCarLayer = 8;             // the player's body layer once placed
    static constexpr int32_t kStartSearchPoints = 40;   // road points searched for the start, forward
    static constexpr int32_t kFinishSearchPoints = 75;  // and for the finish, backward

    // A grid slot: metres to the right of and ahead of the start road point.
    struct Slot {
        float dx = 0.0f;
        float dy = 0.0f;
    };

    // The start road point and the race length from the map's markers; the key pickup is cleared.
    static RoadPoint LocateStart(GamePlayManager& director, const LevelRoadMap& map);
    // Takes the start pose from the director and fills the body and colour pools.
    void Begin(const GamePlayManager& director, const state::EconomicDataSO* economy,
               state::PlayerVehicle* playerVehicle);
    // The first `active` cars come alive, held, turned to the start, the player's car set up and the
    // computer cars built from the pools.
    void PrepareCars(GamePlayManager& director, CarActorManager& actors, int32_t active);
    // The car at a slot from the start pose, its distance travelled from the slot, snapped to the road; the
    // player's car takes the start view.
    void PlaceOnGrid(GamePlayManager& director, CarActor& actor, Slot slot,
                     std::function<void(engine::Camera*)> setupCamera) const;
    // The cars past `active` leave the race and the player's camera rig starts again.
    static void HideUnused(CarActorManager& actors, int32_t active);
    // The level is done: the fade goes off (when asked) into `loadUI`, and the player's car takes its layer.
    static void Finish(GamePlayManager& director, const CarActorManager* actors, bool fadeOff,
                       std::function<void()> loadUI);
    // The start view: the camera from the start pose, by an offset and angles in degrees. The rig that
    // carries the camera takes the pose when there is one, since the follow steps move the rig.
    void SetupCamera(engine::Camera* camera, engine::Vector3 offset, engine::Vector3 angles) const;

    engine::Vector3 StartPosition() const { return startPosition; }
    engine::Quaternion StartRotation() const { return startRotation; }

private:
    void ConstructAICar(GamePlayManager& director, CarActor& actor);

    const state::EconomicDataSO* economicData = nullptr;
    std::vector<state::VehicleBodyDataSO*> bodies;
    std::vector<state::VehicleColorDataSO*> colors;
    engine::Vector3 startPosition;
    engine::Quaternion startRotation = engine::Quaternion::identity();
};

}  // namespace race
