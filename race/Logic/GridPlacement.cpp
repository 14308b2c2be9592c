/*
 * Sets a race's cars on the start grid and hands the race over. The order matters: LocateStart
 * writes the start pose to the director, Begin copies it and fills the part pools, PrepareCars
 * builds the cars from those pools, PlaceOnGrid poses them one by one, then HideUnused and Finish
 * close the step. Preparing, placing and the camera view share the copied pose, so they agree on
 * where the grid lies and which way it faces.
 */
#include "race/Logic/GridPlacement.h"

#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "flow/Runtime/GameCommand.h"
#include "race/Actors/CarActor.h"
#include "race/Actors/CarActorManager.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Movement/VehicleMovement.h"
#include "race/Player/PlayerCarController.h"
#include "race/Track/LevelRoadMap.h"
#include "race/Track/MapSplineManager.h"
#include "race/Track/RoadPointUtility.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/Loading/QualityManager.h"
#include "state/Manager/GameManager.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"

namespace race {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr int kFadeOverlay = 2;
constexpr int32_t kMaxAIBodyLevel = 3;  // computer cars draw body levels 1 to 3

// A uniform draw that leaves the pool; an emptied pool starts again from the whole catalogue.
template <class T>
T* TakeFromPool(std::vector<T*>& pool, std::span<T* const> catalogue, const char* what) {
    // A refill takes the whole catalogue, the player's own entry included, so the exclusion made
    // in Begin holds only until the pool first runs dry. With 3 entries in the pool and 5 computer
    // cars, the fourth draw triggers the refill.
    if (pool.empty()) {
        if (catalogue.empty()) return nullptr;
        engine::Debug::LogWarning(std::string("The ") + what +
                                  " catalogue has too few entries for the computer cars: their pool starts "
                                  "again from the whole catalogue.");
        pool.assign(catalogue.begin(), catalogue.end());
    }
    const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(pool.size())));
    T* taken = pool[index];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

// The catalogue without one entry.
template <class T>
std::vector<T*> PoolWithout(std::span<T* const> catalogue, const T* excluded) {
    std::vector<T*> pool;
    for (T* entry : catalogue)
        if (entry != excluded) pool.push_back(entry);
    return pool;
}

bool HasCatalogues(const state::EconomicDataSO* economy) {
    return economy && economy->bodyData && economy->colorData;
}

}  // namespace

// Needs a map with its spline manager and both markers set, as they are used without a check. The
// race length is the gap between the two progress values: a start at 12 and a finish at 812 give
// 800.
RoadPoint GridPlacement::LocateStart(GamePlayManager& director, const LevelRoadMap& map) {
    const MapSplineManager& track = *map.splineManager;
    const RoadPoint start =
        RoadPointUtility::GetClosestRoadPoint(map.startPoint->position(), kStartSearchPoints, true, track);
    const RoadPoint finish =
        RoadPointUtility::GetClosestRoadPoint(map.finishPoint->position(), kFinishSearchPoints, false, track);
    director.startRoadPoint = start;
    director.totalSplineLength = finish.progress - start.progress;
    director.RewardKey.reset();
    return start;
}

void GridPlacement::Begin(const GamePlayManager& director, const state::EconomicDataSO* economy,
                          state::PlayerVehicle* playerVehicle) {
    state::QualityManager::NormalSpeed();
    startPosition = director.startRoadPoint.position;
    startRotation = director.startRoadPoint.rotation;
    economicData = economy;
    bodies.clear();
    colors.clear();
    // The pools are emptied before this check, so a race without catalogues doesn't inherit the
    // parts left from the last one.
    if (!HasCatalogues(economy)) return;
    // Without a player vehicle no body or colour is held back from the computer cars.
    const state::Vehicle* race = playerVehicle ? &playerVehicle->GetCurrentGameplayVehicle() : nullptr;
    bodies = PoolWithout(economy->bodyData->GetDataBase(), race ? race->body : nullptr);
    colors = PoolWithout(economy->colorData->GetDataBase(), race ? race->color : nullptr);
}

// `active` must not exceed the size of carActors, since the list is indexed without a check.
void GridPlacement::PrepareCars(GamePlayManager& director, CarActorManager& actors, int32_t active) {
    if (auto* player = dynamic_cast<PlayerCarController*>(actors.GetPlayerActor())) player->ResetTimeScale();
    actors.activeActor = active;
    for (int32_t i = 0; i < active; ++i) {
        CarActor* actor = actors.carActors[static_cast<size_t>(i)].Get();
        if (!actor) continue;
        actor->isAlive = true;
        actor->canControl = false;
        if (VehicleMovement* movement = actor->vehicleMovement.Get()) movement->SetStartRotation(startRotation);
        if (actor->isPlayer) {
            director.SetUpPlayerCar();
        } else {
            ConstructAICar(director, *actor);
        }
        actor->ResetState();
        if (VehicleMovement* movement = actor->vehicleMovement.Get()) movement->LocateVehicles();
        // Coroutines still running on a car would carry on into the new race. A car that is
        // inactive in the scene is passed over.
        if (actor->gameObject()->activeInHierarchy()) actor->StopAllCoroutines();
    }
}

// Body and colour leave their pools when drawn, while wheel and led are asked from their
// catalogues for each car, with no pool to prevent repeats. A missing wheel or led catalogue
// passes null on to ConstructVehicle.
void GridPlacement::ConstructAICar(GamePlayManager& director, CarActor& actor) {
    if (!HasCatalogues(economicData)) return;
    state::VehicleBodyDataSO* body = TakeFromPool(bodies, economicData->bodyData->GetDataBase(), "body");
    state::VehicleColorDataSO* color = TakeFromPool(colors, economicData->colorData->GetDataBase(), "colour");
    // The upper bound is left out of the draw, hence the + 1 to reach level 3.
    const int32_t bodyLevel = engine::Random::Range(1, kMaxAIBodyLevel + 1);
    state::VehicleWheelDataSO* wheel =
        economicData->wheelData ? economicData->wheelData->GetRandomWheel() : nullptr;
    state::VehicleLedDataSO* led = economicData->ledData ? economicData->ledData->GetRandomLed() : nullptr;
    director.ConstructVehicle(actor.vehicleBodyControl.Get(), body, bodyLevel, wheel, color, led, false, true);
}

void GridPlacement::PlaceOnGrid(GamePlayManager& director, CarActor& actor, Slot slot,
                                std::function<void(engine::Camera*)> setupCamera) const {
    const Vector3 right = startRotation * Vector3::right();
    const Vector3 forward = startRotation * Vector3::forward();
    const Vector3 up = startRotation * Vector3::up();
    // A slot with dx 2 and dy -6 lies 2 to the right of the start point and 6 behind it, measured
    // along the start rotation's own axes.
    const Vector3 position = startPosition + right * slot.dx + forward * slot.dy;
    // The same dy goes into the distance travelled, which keeps progress in line with the pose:
    // with a start progress of 12 and dy -6, the car begins at 6.
    if (VehicleMovement* movement = actor.vehicleMovement.Get())
        movement->VehicleStartDistanceTraveled(director.startRoadPoint.progress + slot.dy);
    if (actor.isPlayer) director.SetUpPlayerStartPosition(position, startRotation, std::move(setupCamera));
    director.SnapVehicleToGround(&actor, position, startRotation, up);
}

void GridPlacement::HideUnused(CarActorManager& actors, int32_t active) {
    for (size_t i = static_cast<size_t>(active); i < actors.carActors.size(); ++i)
        if (CarActor* actor = actors.carActors[i].Get()) actor->gameObject()->SetActive(false);
    if (auto* player = dynamic_cast<PlayerCarController*>(actors.GetPlayerActor()))
        if (CameraFollowTarget* rig = player->cameraFollowTarget.Get()) rig->ResetState();
}

void GridPlacement::Finish(GamePlayManager& director, const CarActorManager* actors, bool fadeOff,
                           std::function<void()> loadUI) {
    state::GameManager::EnableGC();
    director.LoadLevelDone();
    // Without `fadeOff`, `loadUI` is not run at all, so a caller that keeps the fade has to open
    // its screen itself.
    if (fadeOff) Travion::GameCommand::LoadingOff(kFadeOverlay)->OnCompleted(std::move(loadUI));
    state::QualityManager::LowSpeed();
    if (CarActor* player = actors ? actors->GetPlayerActor() : nullptr) player->SetUpLayer(kCarLayer);
}

void GridPlacement::SetupCamera(engine::Camera* camera, Vector3 offset, Vector3 angles) const {
    if (!camera) return;
    engine::Transform* view = camera->transform();
    if (auto* rig = camera->gameObject()->GetComponentInParent<CameraFollowTarget>())
        if (engine::Transform* rigTransform = rig->m_Transform.Get()) view = rigTransform;
    // The offset is turned by the start rotation, so the view stands in the same relation to the
    // grid whichever way the road runs.
    view->SetLocalPosition(startPosition + startRotation * offset);
    view->SetLocalRotation(startRotation * Quaternion::Euler(angles));
}

}  // namespace race
