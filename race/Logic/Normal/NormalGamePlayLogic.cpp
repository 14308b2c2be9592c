#include "race/Logic/Normal/NormalGamePlayLogic.h"

#include <algorithm>
#include <array>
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
#include "flow/ElementScripts/LevelCompletedElement.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/PopupKnockOutCompletedElement.h"
#include "flow/ElementScripts/PopupStartKnockOutElement.h"
#include "flow/ElementScripts/UIInGameElement.h"
#include "flow/Runtime/GameCommand.h"
#include "race/Actors/CarActor.h"
#include "race/Actors/CarActorManager.h"
#include "race/Actors/CarPlaceInfoManager.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/GamePlay/LevelCompletedActiveData.h"
#include "race/Player/PlayerCarController.h"
#include "race/Track/LevelRoadMap.h"
#include "race/Track/RoadPointUtility.h"
#include "services/KestrunTracking/GAME_PLAY.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/GarageActiveData.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/Loading/QualityManager.h"
#include "state/Manager/GameManager.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"

namespace race {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Kestrun::Tracking::GAME_PLAY;

constexpr int kFadeOverlay = 2;
constexpr int32_t kFirstLevel = 1;      // raced without AI pressure
constexpr int32_t kFirstRaceLevel = 2;  // raced with the first-race profile
constexpr int32_t kMaxAIBodyLevel = 3;  // computer cars draw body levels 1 to 3
constexpr int32_t kDuelSlot = 10;       // the two cars of a knock-out take slots 10 and 11
constexpr int32_t kPlayerSlot = 4;      // the player's slot among eight
constexpr int32_t kSwappedActor = 4;    // that actor takes the player's slot 0

// The grid's front rows: for slots 0 to 5, dx = -6 C, dy = -(6 (A + B) + 10).
constexpr std::array<float, 6> kRowA{0.0f, 0.0f, 0.1f, 0.84f, 0.1f, 0.84f};
constexpr std::array<float, 6> kRowB{4.0f, 1.0f, 1.0f, 2.0f, 2.0f, 2.0f};
constexpr std::array<float, 6> kRowC{0.0f, -0.5f, 0.5f, -1.0f, 0.0f, 1.0f};
constexpr float kDuelB = 1.85f;  // slots 10 and 11: A = 0, B = 1.85, C = -0.2 and 0.2
constexpr float kDuelC = 0.2f;
constexpr float kLaneWidth = 6.0f;
constexpr float kGridBack = 10.0f;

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

void NormalGamePlayLogic::Initialization(GamePlayManager* director, CarActorManager* actors) {
    gamePlayManager = director;
    carActorManager = actors;
}

int32_t NormalGamePlayLogic::CurrentLevel() const {
    return m_GamePlayData ? m_GamePlayData->CurrentLevel() : kFirstLevel;
}

CarActor* NormalGamePlayLogic::Player() const {
    const CarActorManager* actors = carActorManager.Get();
    return actors ? actors->GetPlayerActor() : nullptr;
}

// ---------------------------------------------------------------------- the level

void NormalGamePlayLogic::CreateLevel(int currentLevel, engine::Camera* mainCamera, bool fadeOff) {
    if (!m_LevelCollection) {
        engine::Debug::LogError("The level race logic has no level collection: no level to build.", this);
        if (GamePlayManager* director = gamePlayManager.Get()) director->OnLevelLoadFailed();
        return;
    }
    const int32_t knockOutLevel = m_GamePlayData ? m_GamePlayData->CurrentKnockOutLevel() : 0;
    m_LevelCollection->GetLevel(
        currentLevel, knockOutLevel, mainCamera,
        [self = engine::Ref<NormalGamePlayLogic>(this), fadeOff](state::ILevelRoadMap* level,
                                                                 bool isKnockOut) {
            if (self) self->OnLevelCreated(level, isKnockOut, fadeOff);
        },
        this);
}

void NormalGamePlayLogic::OnLevelCreated(state::ILevelRoadMap* level, bool isKnockOut, bool fadeOff) {
    GamePlayManager* director = gamePlayManager.Get();
    if (!director) return;
    auto* roadMap = dynamic_cast<LevelRoadMap*>(level);
    MapSplineManager* track = roadMap ? roadMap->splineManager : nullptr;
    if (!roadMap || !track || !roadMap->startPoint || !roadMap->finishPoint) {
        engine::Debug::LogError(
            "The level collection gave no level for level " + std::to_string(CurrentLevel()) + ".", this);
        if (roadMap) roadMap->Release();
        director->OnLevelLoadFailed();
        return;
    }
    isKnockOutMode = isKnockOut;
    Travion::PopupStartKnockOutElement::SetCheckShowPopup(isKnockOut);
    director->currentRoadMap = roadMap;
    director->SetIsKnockOutMode(isKnockOut);
    const RoadPoint start = RoadPointUtility::GetClosestRoadPoint(roadMap->startPoint->position(),
                                                                  kStartSearchPoints, true, *track);
    const RoadPoint finish = RoadPointUtility::GetClosestRoadPoint(roadMap->finishPoint->position(),
                                                                   kFinishSearchPoints, false, *track);
    director->startRoadPoint = start;
    director->totalSplineLength = finish.progress - start.progress;
    director->RewardKey.reset();
    StartCoroutine(IEPlaceVehicles(fadeOff));
}

engine::Routine NormalGamePlayLogic::IEPlaceVehicles(bool fadeOff) {
    const engine::Ref<GamePlayManager> director = gamePlayManager;
    const engine::Ref<CarActorManager> actors = carActorManager;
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
    const auto listed = static_cast<int32_t>(actors->carActors.size());
    const int32_t active = isKnockOutMode ? std::min(kKnockOutCars, listed) : listed;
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
    if (!director || !actors) co_return;

    for (int32_t i = 0; i < active; ++i)
        if (CarActor* actor = actors->carActors[static_cast<size_t>(i)].Get()) PlaceOnGrid(*actor, i, active);
    for (size_t i = static_cast<size_t>(active); i < actors->carActors.size(); ++i)
        if (CarActor* actor = actors->carActors[i].Get()) actor->gameObject()->SetActive(false);
    if (auto* player = dynamic_cast<PlayerCarController*>(Player()))
        if (CameraFollowTarget* rig = player->cameraFollowTarget.Get()) rig->ResetState();
    if (CarPlaceInfoManager* tags = director->carPlaceInfoManager.Get()) {
        if (isKnockOutMode) {
            tags->Load1vs1Level();
        } else {
            tags->LoadNormalLevel();
        }
    }

    co_await engine::WaitForOperation(engine::Resources::UnloadUnusedAssets());
    if (!director) co_return;

    state::GameManager::EnableGC();
    director->LoadLevelDone();
    if (fadeOff)
        Travion::GameCommand::LoadingOff(kFadeOverlay)
            ->OnCompleted([self = engine::Ref<NormalGamePlayLogic>(this)] {
                if (self) self->LoadUI();
            });
    state::QualityManager::LowSpeed();
    if (CarActor* player = Player()) player->SetUpLayer(kCarLayer);
}

void NormalGamePlayLogic::ConstructAICar(CarActor& actor, std::vector<state::VehicleBodyDataSO*>& bodies,
                                         std::vector<state::VehicleColorDataSO*>& colors) const {
    GamePlayManager* director = gamePlayManager.Get();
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

void NormalGamePlayLogic::PlaceOnGrid(CarActor& actor, int32_t index, int32_t active) {
    GamePlayManager* director = gamePlayManager.Get();
    const Slot slot = HandleDirection(HandlePositionIndex(index, active));
    const Vector3 right = m_StartRotation * Vector3::right();
    const Vector3 forward = m_StartRotation * Vector3::forward();
    const Vector3 up = m_StartRotation * Vector3::up();
    const Vector3 position = m_StartPosition + right * slot.dx + forward * slot.dy;
    if (VehicleMovement* movement = actor.vehicleMovement.Get()) {
        movement->VehicleStartDistanceTraveled(director->startRoadPoint.progress + slot.dy);
        movement->SetStartInfo(director->startRoadPoint.progress, director->totalSplineLength);
    }
    if (actor.isPlayer)
        director->SetUpPlayerStartPosition(
            position, m_StartRotation,
            [self = engine::Ref<NormalGamePlayLogic>(this)](engine::Camera* camera) {
                if (self) self->SetupCamera(camera);
            });
    director->SnapVehicleToGround(&actor, position, m_StartRotation, up);
}

int32_t NormalGamePlayLogic::HandlePositionIndex(int32_t index, int32_t active) {
    if (active == kKnockOutCars) return index + kDuelSlot;
    if (index == 0) return kPlayerSlot;
    if (index == kSwappedActor) return 0;
    return index;
}

NormalGamePlayLogic::Slot NormalGamePlayLogic::HandleDirection(int32_t slot) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    if (slot >= 0 && slot < static_cast<int32_t>(kRowA.size())) {
        const auto s = static_cast<size_t>(slot);
        a = kRowA[s];
        b = kRowB[s];
        c = kRowC[s];
    } else if (slot == kDuelSlot || slot == kDuelSlot + 1) {
        b = kDuelB;
        c = slot == kDuelSlot ? -kDuelC : kDuelC;
    } else {
        // The back row, slots 6 to 9.
        const auto s = static_cast<float>(slot);
        return {-kLaneWidth * (s - 6.5f), -(kLaneWidth * (0.1f * (s - 2.0f) + 3.0f) + kGridBack)};
    }
    return {-kLaneWidth * c, -(kLaneWidth * (a + b) + kGridBack)};
}

void NormalGamePlayLogic::SetupCamera(engine::Camera* camera) const {
    if (!camera) return;
    engine::Transform* view = camera->transform();
    if (auto* rig = camera->gameObject()->GetComponentInParent<CameraFollowTarget>())
        if (engine::Transform* rigTransform = rig->m_Transform.Get()) view = rigTransform;
    view->SetLocalPosition(m_StartPosition + m_StartRotation * m_CameraToStartPosition);
    view->SetLocalRotation(m_StartRotation * Quaternion::Euler(m_CameraToStartRotation));
}

void NormalGamePlayLogic::LoadUI() const {
    Travion::GameCommand::Add<Travion::MainMenuElement>().ActiveData(gamePlayManager.Get()).Build();
}

// ---------------------------------------------------------------------- the race

GameProgressData* NormalGamePlayLogic::StartRace() {
    if (isKnockOutMode && featureData)
        if (state::KnockOutData* knockOut = featureData->KnockOutData()) knockOut->StartRace();
    const int32_t level = CurrentLevel();
    GAME_PLAY::_START(level);
    if (level == kFirstLevel) return nullptr;
    if (level == kFirstRaceLevel) return m_First;
    if (!m_LevelDifficulty) return nullptr;
    m_LevelDifficulty->StartNormalRace();
    return m_LevelDifficulty->CurrentNormalProgress();
}

void NormalGamePlayLogic::OnKestrunCompleted() {
    if (m_GameInfoData && m_GameInfoData->Data())
        m_GameInfoData->Data()->SetCountTriggerOffer2(m_GameInfoData->Data()->CountTriggerOffer2() + 1);
    if (m_GamePlayData && m_GamePlayData->Data()) {
        state::GamePlayData& data = *m_GamePlayData->Data();
        data.SetLevel(data.Level() + 1);
        if (isKnockOutMode) data.SetKnockOutLevel(data.KnockOutLevel() + 1);
    }
    Travion::GameCommand::Release<Travion::UIInGameElement>().Build();
    if (GamePlayManager* director = gamePlayManager.Get()) StartCoroutine(director->IEHandleCompleted());
    const CarActor* player = Player();
    GAME_PLAY::_FINISH(CurrentLevel() - 1, player ? player->rank : 0);
}

void NormalGamePlayLogic::HandleRankView() {
    GamePlayManager* director = gamePlayManager.Get();
    if (!director) return;
    GAME_PLAY::_OPEN_RANKING_SCREEN(CurrentLevel() - 1);
    auto onAdded = [director = gamePlayManager](const char* name) {
        return [director, name](engine::GameObject* screen) {
            if (GamePlayManager* live = director.Get()) live->OnStepScreenAdded(screen, name);
        };
    };
    if (isKnockOutMode) {
        const CarActor* player = Player();
        LevelCompletedActiveData result;
        result.isWin = player && player->rank == 1;
        result.next = [director = gamePlayManager] {
            if (GamePlayManager* live = director.Get()) live->HandleCompleted();
        };
        if (!result.isWin)
            result.resetLevel = [self = engine::Ref<NormalGamePlayLogic>(this)] {
                if (self) self->ReplayLevel();
            };
        Travion::GameCommand::Add<Travion::PopupKnockOutCompletedElement>()
            .ActiveData(std::move(result))
            .OnCompleted(onAdded("PopupKnockOutCompletedElement"))
            .Build();
        return;
    }
    Travion::GameCommand::Add<Travion::LevelCompletedElement>()
        .ActiveData(director)
        .OnCompleted(onAdded("LevelCompletedElement"))
        .Build();
}

void NormalGamePlayLogic::ReplayLevel() {
    if (!m_GamePlayData || !m_GamePlayData->Data()) return;
    state::GamePlayData& data = *m_GamePlayData->Data();
    data.SetLevel(data.Level() - 1);
    data.SetKnockOutLevel(data.KnockOutLevel() - 1);
}

void NormalGamePlayLogic::HandleGarageView() {
    state::GarageActiveData view;
    view.viewType = state::GarageActiveData::ViewType::UpgradeGamePlay;
    view.tutorialType = state::GarageActiveData::TutorialType::None;
    Travion::GameCommand::Add<Travion::GarageElement>()
        .ActiveData(view)
        .OnCompleted([director = gamePlayManager](engine::GameObject* screen) {
            if (screen) {
                engine::SceneManager::SetActiveScene(screen->scene());
            } else if (GamePlayManager* live = director.Get()) {
                live->OnStepScreenAdded(screen, "GarageElement");
            }
        })
        .Build();
}

std::string NormalGamePlayLogic::GetLogDieFallOut() {
    return std::to_string(CurrentLevel());
}

bool NormalGamePlayLogic::GetAI(std::vector<AIIntelligenceSO*>& brains) {
    brains.clear();
    if (!m_LevelDifficulty) return false;
    brains = isKnockOutMode ? m_LevelDifficulty->CurrentKnockOutAI() : m_LevelDifficulty->CurrentNormalAI();
    return true;
}

}  // namespace race
