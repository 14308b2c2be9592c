#include "race/Logic/Nitro/NitroGamePlayLogic.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/NitroLevelCompletedElement.h"
#include "flow/ElementScripts/NitroMainMenuElement.h"
#include "flow/Runtime/GameCommand.h"
#include "race/Actors/CarActor.h"
#include "race/Actors/CarActorManager.h"
#include "race/Actors/CarPlaceInfoManager.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Logic/Normal/NormalGamePlayLogic.h"
#include "race/Movement/VehicleMovement.h"
#include "race/NitroChallenge/ChallengeAINitro.h"
#include "race/NitroChallenge/ChallengeNitro.h"
#include "race/Player/PlayerCarController.h"
#include "race/Track/LevelRoadMapNitro.h"
#include "race/Track/MapSplineManager.h"
#include "race/Track/RoadPointUtility.h"
#include "services/KestrunTracking/NITRO_BOOST.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/GarageActiveData.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/Loading/QualityManager.h"
#include "state/Manager/GameManager.h"
#include "state/NitroBoost/BoostNitroGamePlayData.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"

namespace race {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Kestrun::Tracking::NITRO_BOOST;

constexpr int kFadeOverlay = 2;
constexpr int32_t kMaxAIBodyLevel = 3;  // computer cars draw body levels 1 to 3

// A uniform draw that leaves the pool; an emptied pool starts again from the whole catalogue.
template <class T>
T* TakeFromPool(std::vector<T*>& pool, std::span<T* const> catalogue, const char* what) {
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

}  // namespace

void NitroGamePlayLogic::Initialization(GamePlayManager* director, CarActorManager* actors) {
    m_GamePlayManager = director;
    m_CarActorManager = actors;
}

state::BoostNitroGamePlayData* NitroGamePlayLogic::Tournament() const {
    const state::GamePlayData* data = m_GamePlayData ? m_GamePlayData->Data().get() : nullptr;
    return data ? data->BoostNitroGamePlayData().get() : nullptr;
}

CarActor* NitroGamePlayLogic::Player() const {
    const CarActorManager* actors = m_CarActorManager.Get();
    return actors ? actors->GetPlayerActor() : nullptr;
}

int32_t NitroGamePlayLogic::ActiveCars() const {
    const CarActorManager* actors = m_CarActorManager.Get();
    const state::BoostNitroGamePlayData* tournament = Tournament();
    if (!actors) return 0;
    const auto listed = static_cast<int32_t>(actors->carActors.size());
    return tournament ? std::min(tournament->GetCurrentActiveCar(), listed) : listed;
}

template <class Action>
void NitroGamePlayLogic::ForRacingFlames(const Action& action) const {
    const CarActorManager* actors = m_CarActorManager.Get();
    const int32_t racing = actors ? std::max(actors->activeActor - 1, 0) : 0;
    for (size_t k = 0; k < std::min(static_cast<size_t>(racing), m_AINitro.size()); ++k)
        if (ChallengeAINitro* flames = m_AINitro[k].Get()) action(*flames);
}

// ---------------------------------------------------------------------- the level

void NitroGamePlayLogic::CreateLevel(int, engine::Camera* mainCamera, bool) {
    const state::BoostNitroGamePlayData* tournament = Tournament();
    if (!m_LevelCollection || !tournament) {
        engine::Debug::LogError(
            "The nitro challenge logic has no level collection or tournament record: no map "
            "to build.",
            this);
        if (GamePlayManager* director = m_GamePlayManager.Get()) director->OnLevelLoadFailed();
        return;
    }
    m_LevelCollection->GetChallengeLevel(
        tournament->CurrentLevel(), tournament->CurrentIndex(), mainCamera,
        [self = engine::Ref<NitroGamePlayLogic>(this)](state::ILevelRoadMap* level) {
            if (self) self->OnLevelCreated(level);
        });
    auto* player = dynamic_cast<PlayerCarController*>(Player());
    if (ChallengeNitro* gauge = m_ChallengeNitro.Get()) gauge->SetUp(player);
    const CarActorManager* actors = m_CarActorManager.Get();
    VehicleMovement* playerMovement = player ? player->vehicleMovement.Get() : nullptr;
    for (size_t k = 0; actors && k + 1 < actors->carActors.size() && k < m_AINitro.size(); ++k) {
        const CarActor* computer = actors->carActors[k + 1].Get();
        if (ChallengeAINitro* flames = m_AINitro[k].Get())
            flames->SetUp(playerMovement, computer ? computer->vehicleMovement.Get() : nullptr);
    }
}

void NitroGamePlayLogic::OnLevelCreated(state::ILevelRoadMap* level) {
    GamePlayManager* director = m_GamePlayManager.Get();
    if (!director) return;
    auto* roadMap = dynamic_cast<LevelRoadMapNitro*>(level);
    MapSplineManager* track = roadMap ? roadMap->splineManager : nullptr;
    if (!roadMap || !track || !roadMap->startPoint || !roadMap->finishPoint) {
        const state::BoostNitroGamePlayData* tournament = Tournament();
        engine::Debug::LogError("The level collection gave no nitro challenge map for " +
                                    (tournament ? tournament->LevelToString() : std::string("?")) + ".",
                                this);
        if (auto* other = dynamic_cast<LevelRoadMap*>(level)) other->Release();
        director->OnLevelLoadFailed();
        return;
    }
    director->currentRoadMap = roadMap;
    const RoadPoint start = RoadPointUtility::GetClosestRoadPoint(roadMap->startPoint->position(),
                                                                  kStartSearchPoints, true, *track);
    const RoadPoint finish = RoadPointUtility::GetClosestRoadPoint(roadMap->finishPoint->position(),
                                                                   kFinishSearchPoints, false, *track);
    director->startRoadPoint = start;
    director->totalSplineLength = finish.progress - start.progress;
    director->RewardKey.reset();
    StartCoroutine(IEPlaceVehicles(roadMap));
    // The nitro screen draws the computer cars' progress.
    if (const CarActorManager* actors = m_CarActorManager.Get())
        for (size_t i = 1; i < actors->carActors.size(); ++i)
            if (const CarActor* computer = actors->carActors[i].Get())
                if (VehicleMovement* movement = computer->vehicleMovement.Get())
                    movement->SetStartInfo(start.progress, director->totalSplineLength);
}

engine::Routine NitroGamePlayLogic::IEPlaceVehicles(engine::Ref<LevelRoadMapNitro> map) {
    const engine::Ref<GamePlayManager> director = m_GamePlayManager;
    CarActorManager* actors = m_CarActorManager.Get();
    if (!director || !actors) co_return;

    state::QualityManager::NormalSpeed();
    m_StartPosition = director->startRoadPoint.position;
    m_StartRotation = director->startRoadPoint.rotation;
    std::vector<state::VehicleBodyDataSO*> bodies;
    std::vector<state::VehicleColorDataSO*> colors;
    if (m_EconomicData && m_EconomicData->bodyData && m_EconomicData->colorData) {
        const state::Vehicle* race = _playerVehicle ? &_playerVehicle->GetCurrentGameplayVehicle() : nullptr;
        bodies = PoolWithout(m_EconomicData->bodyData->GetDataBase(), race ? race->body : nullptr);
        colors = PoolWithout(m_EconomicData->colorData->GetDataBase(), race ? race->color : nullptr);
    }
    if (auto* player = dynamic_cast<PlayerCarController*>(Player())) player->ResetTimeScale();
    const int32_t active = ActiveCars();
    actors->activeActor = active;

    for (int32_t i = 0; i < active; ++i) {
        CarActor* actor = actors->carActors[static_cast<size_t>(i)].Get();
        if (!actor) continue;
        actor->isAlive = true;
        actor->canControl = false;
        if (VehicleMovement* movement = actor->vehicleMovement.Get())
            movement->SetStartRotation(m_StartRotation);
        if (actor->isPlayer) {
            director->SetUpPlayerCar();
        } else {
            ConstructAICar(*actor, bodies, colors);
        }
        actor->ResetState();
        if (VehicleMovement* movement = actor->vehicleMovement.Get()) movement->LocateVehicles();
        if (actor->gameObject()->activeInHierarchy()) actor->StopAllCoroutines();
    }

    co_await engine::WaitForFrames(kPlacementFrames);
    if (!director || !map) co_return;

    CarActor* player = Player();
    if (VehicleMovement* movement = player ? player->vehicleMovement.Get() : nullptr)
        movement->SetCurrentRoadPointIndex(0);
    if (ChallengeNitro* gauge = m_ChallengeNitro.Get())
        if (const MapSplineManager* track = map->splineManager)
            gauge->GenerateNitro(map->nitroIndex, track->roadPoints, track->roadLaterals);
    for (int32_t i = 0; i < active; ++i)
        if (CarActor* actor = actors->carActors[static_cast<size_t>(i)].Get()) PlaceOnGrid(*actor, i, active);
    for (size_t i = static_cast<size_t>(active); i < actors->carActors.size(); ++i)
        if (CarActor* actor = actors->carActors[i].Get()) actor->gameObject()->SetActive(false);
    if (auto* driver = dynamic_cast<PlayerCarController*>(player))
        if (CameraFollowTarget* rig = driver->cameraFollowTarget.Get()) rig->ResetState();
    if (CarPlaceInfoManager* tags = director->carPlaceInfoManager.Get())
        if (state::BoostNitroGamePlayData* tournament = Tournament()) tags->LoadNitroLevel(*tournament);

    co_await engine::WaitForOperation(engine::Resources::UnloadUnusedAssets());
    if (!director) co_return;

    state::GameManager::EnableGC();
    director->LoadLevelDone();
    // Whatever the load's fade, the heat opens on the nitro screen.
    Travion::GameCommand::LoadingOff(kFadeOverlay)
        ->OnCompleted([self = engine::Ref<NitroGamePlayLogic>(this)] {
            if (self) self->LoadUI();
        });
    state::QualityManager::LowSpeed();
    if (CarActor* placed = Player()) placed->SetUpLayer(kCarLayer);
}

void NitroGamePlayLogic::ConstructAICar(CarActor& actor, std::vector<state::VehicleBodyDataSO*>& bodies,
                                        std::vector<state::VehicleColorDataSO*>& colors) const {
    GamePlayManager* director = m_GamePlayManager.Get();
    if (!director || !m_EconomicData || !m_EconomicData->bodyData || !m_EconomicData->colorData) return;
    state::VehicleBodyDataSO* body = TakeFromPool(bodies, m_EconomicData->bodyData->GetDataBase(), "body");
    state::VehicleColorDataSO* color =
        TakeFromPool(colors, m_EconomicData->colorData->GetDataBase(), "colour");
    const int32_t bodyLevel = engine::Random::Range(1, kMaxAIBodyLevel + 1);
    state::VehicleWheelDataSO* wheel =
        m_EconomicData->wheelData ? m_EconomicData->wheelData->GetRandomWheel() : nullptr;
    state::VehicleLedDataSO* led =
        m_EconomicData->ledData ? m_EconomicData->ledData->GetRandomLed() : nullptr;
    director->ConstructVehicle(actor.vehicleBodyControl.Get(), body, bodyLevel, wheel, color, led, false,
                               true);
}

void NitroGamePlayLogic::PlaceOnGrid(CarActor& actor, int32_t index, int32_t active) {
    GamePlayManager* director = m_GamePlayManager.Get();
    const NormalGamePlayLogic::Slot slot =
        NormalGamePlayLogic::HandleDirection(NormalGamePlayLogic::HandlePositionIndex(index, active));
    const Vector3 right = m_StartRotation * Vector3::right();
    const Vector3 forward = m_StartRotation * Vector3::forward();
    const Vector3 up = m_StartRotation * Vector3::up();
    const Vector3 position = m_StartPosition + right * slot.dx + forward * slot.dy;
    if (VehicleMovement* movement = actor.vehicleMovement.Get())
        movement->VehicleStartDistanceTraveled(director->startRoadPoint.progress + slot.dy);
    if (actor.isPlayer)
        director->SetUpPlayerStartPosition(
            position, m_StartRotation,
            [self = engine::Ref<NitroGamePlayLogic>(this)](engine::Camera* camera) {
                if (self) self->SetupCamera(camera);
            });
    director->SnapVehicleToGround(&actor, position, m_StartRotation, up);
}

void NitroGamePlayLogic::SetupCamera(engine::Camera* camera) const {
    if (!camera) return;
    engine::Transform* view = camera->transform();
    if (auto* rig = camera->gameObject()->GetComponentInParent<CameraFollowTarget>())
        if (engine::Transform* rigTransform = rig->m_Transform.Get()) view = rigTransform;
    view->SetLocalPosition(m_StartPosition + m_StartRotation * m_CameraToStartPosition);
    view->SetLocalRotation(m_StartRotation * Quaternion::Euler(m_CameraToStartRotation));
}

void NitroGamePlayLogic::LoadUI() const {
    Travion::GameCommand::Add<Travion::NitroMainMenuElement>().ActiveData(m_GamePlayManager.Get()).Build();
}

// ---------------------------------------------------------------------- the race

GameProgressData* NitroGamePlayLogic::StartRace() {
    state::BoostNitroGamePlayData* tournament = Tournament();
    const int32_t level = tournament ? tournament->CurrentLevel() : 0;
    const int32_t heat = tournament ? tournament->CurrentIndex() : 0;
    if (tournament) tournament->SetIsPlaying(true);
    NITRO_BOOST::_START_RACING(level, heat);
    if (ChallengeNitro* gauge = m_ChallengeNitro.Get()) gauge->StarRace();
    ForRacingFlames([](ChallengeAINitro& flames) { flames.StarRace(); });
    return m_LevelDifficulty ? m_LevelDifficulty->StartNitroRace(level, heat) : nullptr;
}

void NitroGamePlayLogic::OnKestrunCompleted() {
    if (ChallengeNitro* gauge = m_ChallengeNitro.Get()) gauge->OnRaceComplete();
    ForRacingFlames([](ChallengeAINitro& flames) { flames.OnRaceComplete(); });
    Travion::GameCommand::Release<Travion::NitroMainMenuElement>().Build();
    if (GamePlayManager* director = m_GamePlayManager.Get()) StartCoroutine(director->IEHandleCompleted());
    if (gameInfoData && gameInfoData->Data())
        gameInfoData->Data()->SetCountTriggerOffer2(gameInfoData->Data()->CountTriggerOffer2() + 1);
}

void NitroGamePlayLogic::HandleRankView() {
    GamePlayManager* director = m_GamePlayManager.Get();
    if (!director) return;
    Travion::GameCommand::Add<Travion::NitroLevelCompletedElement>()
        .ActiveData(director)
        .OnCompleted([director = m_GamePlayManager](engine::GameObject* screen) {
            if (GamePlayManager* live = director.Get())
                live->OnStepScreenAdded(screen, "NitroLevelCompletedElement");
        })
        .Build();
}

void NitroGamePlayLogic::HandleGarageView() {
    if (_modeManager && _modeManager->IsDefaultMode()) {
        // The heat result has left the tournament already.
        Travion::GameCommand::LoadingOn(kFadeOverlay)->OnCompleted([director = m_GamePlayManager] {
            if (GamePlayManager* live = director.Get()) live->HandleCompleted();
        });
        return;
    }
    state::GarageActiveData view;
    view.viewType = state::GarageActiveData::ViewType::UpgradeGamePlay;
    view.tutorialType = state::GarageActiveData::TutorialType::None;
    Travion::GameCommand::Add<Travion::GarageElement>()
        .ActiveData(view)
        .OnCompleted([director = m_GamePlayManager](engine::GameObject* screen) {
            if (screen) {
                engine::SceneManager::SetActiveScene(screen->scene());
            } else if (GamePlayManager* live = director.Get()) {
                live->OnStepScreenAdded(screen, "GarageElement");
            }
        })
        .Build();
}

std::string NitroGamePlayLogic::GetLogDieFallOut() {
    const state::BoostNitroGamePlayData* tournament = Tournament();
    return tournament ? tournament->LevelToString() : std::string();
}

bool NitroGamePlayLogic::GetAI(std::vector<AIIntelligenceSO*>& brains) {
    brains.clear();
    if (!m_LevelDifficulty) return false;
    const state::BoostNitroGamePlayData* tournament = Tournament();
    const int32_t level = tournament ? tournament->CurrentLevel() : 0;
    const int32_t heat = tournament ? tournament->CurrentIndex() : 0;
    brains = m_LevelDifficulty->CurrentNitroLevel(heat + level * kHeatsPerLevel);
    return true;
}

}  // namespace race
