/*
 * Runs one heat of the nitro challenge from map to result. CreateLevel asks the level collection
 * for the map; OnLevelCreated checks it and starts IEPlaceVehicles, which prepares the cars
 * through the shared grid code, lays the nitro and at last opens the nitro screen. StartRace wakes
 * the gauge and the flames, OnKestrunCompleted stops them, and the two view handlers add the
 * result and garage screens. Level and heat come from the tournament record. Flames k belong to
 * car k + 1, as the computer cars start at index 1.
 */
#include "race/Logic/Nitro/NitroGamePlayLogic.h"

#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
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
#include "race/Logic/GarageStep.h"
#include "race/Logic/GridPlacement.h"
#include "race/Logic/Normal/NormalGamePlayLogic.h"
#include "race/Movement/VehicleMovement.h"
#include "race/NitroChallenge/ChallengeAINitro.h"
#include "race/NitroChallenge/ChallengeNitro.h"
#include "race/Player/PlayerCarController.h"
#include "race/Track/LevelRoadMapNitro.h"
#include "race/Track/MapSplineManager.h"
#include "services/KestrunTracking/NITRO_BOOST.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/NitroBoost/BoostNitroGamePlayData.h"

namespace race {
namespace {

using Kestrun::Tracking::NITRO_BOOST;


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
    // Capped by the list, so the index loops in IEPlaceVehicles stay in range: a record asking for
    // 6 cars with 4 listed gives 4. Without a record the whole list races.
    return tournament ? std::min(tournament->GetCurrentActiveCar(), listed) : listed;
}

template <class Action>
void NitroGamePlayLogic::ForRacingFlames(const Action& action) const {
    const CarActorManager* actors = m_CarActorManager.Get();
    // The player's car has no entry in m_AINitro, so the count is one less than the active cars: 4
    // cars give flames 0 to 2. PrepareCars sets activeActor, so the count fits the current heat
    // only after that.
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
    // The loop ends with the shorter of the two lists, computer cars or flames. Flames whose car
    // slot is empty are still set up, with null for the car's movement.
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
    // Covers what LocateStart dereferences, along with the type of the map.
    if (!roadMap || !track || !roadMap->startPoint || !roadMap->finishPoint) {
        const state::BoostNitroGamePlayData* tournament = Tournament();
        engine::Debug::LogError("The level collection gave no nitro challenge map for " +
                                    (tournament ? tournament->LevelToString() : std::string("?")) + ".",
                                this);
        // A refused map that is a LevelRoadMap is released before the failure is reported, and the
        // director's currentRoadMap is left as it was.
        if (auto* other = dynamic_cast<LevelRoadMap*>(level)) other->Release();
        director->OnLevelLoadFailed();
        return;
    }
    director->currentRoadMap = roadMap;
    // Has to come before the coroutine, because Begin reads the start road point written here, and
    // the loop below needs the race length.
    const RoadPoint start = GridPlacement::LocateStart(*director, *roadMap);
    StartCoroutine(IEPlaceVehicles(roadMap));
    // The nitro screen draws the computer cars' progress.
    if (const CarActorManager* actors = m_CarActorManager.Get())
        for (size_t i = 1; i < actors->carActors.size(); ++i)
            if (const CarActor* computer = actors->carActors[i].Get())
                if (VehicleMovement* movement = computer->vehicleMovement.Get())
                    movement->SetStartInfo(start.progress, director->totalSplineLength);
}

// Works in stages: the cars are built, placed after a wait of some frames, and handed over once
// unused assets are unloaded. Director and map are held as handles and tested again after the
// wait, as either may be gone by then.
engine::Routine NitroGamePlayLogic::IEPlaceVehicles(engine::Ref<LevelRoadMapNitro> map) {
    const engine::Ref<GamePlayManager> director = m_GamePlayManager;
    CarActorManager* actors = m_CarActorManager.Get();
    if (!director || !actors) co_return;

    grid.Begin(*director, m_EconomicData, _playerVehicle);
    // Read once, so the cars prepared before the wait are the same ones that are placed and kept
    // after it.
    const int32_t active = ActiveCars();
    grid.PrepareCars(*director, *actors, active);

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
    GridPlacement::HideUnused(*actors, active);
    if (CarPlaceInfoManager* tags = director->carPlaceInfoManager.Get())
        if (state::BoostNitroGamePlayData* tournament = Tournament()) tags->LoadNitroLevel(*tournament);

    // The unload is waited for, so that it is over before Finish hands the race on.
    co_await engine::WaitForOperation(engine::Resources::UnloadUnusedAssets());
    if (!director) co_return;

    // Whatever the load's fade, the heat opens on the nitro screen.
    GridPlacement::Finish(*director, m_CarActorManager.Get(), true, [self = engine::Ref<NitroGamePlayLogic>(this)] {
        if (self) self->LoadUI();
    });
}

// The car's index among the active ones becomes a grid position and then a slot by the rules of
// the normal race logic, so a change there moves these cars too. The director is dereferenced here
// and must have been tested by the caller.
void NitroGamePlayLogic::PlaceOnGrid(CarActor& actor, int32_t index, int32_t active) {
    grid.PlaceOnGrid(*m_GamePlayManager.Get(), actor,
                     NormalGamePlayLogic::HandleDirection(NormalGamePlayLogic::HandlePositionIndex(index, active)),
                     [self = engine::Ref<NitroGamePlayLogic>(this)](engine::Camera* camera) {
                         if (self) self->SetupCamera(camera);
                     });
}

void NitroGamePlayLogic::SetupCamera(engine::Camera* camera) const {
    grid.SetupCamera(camera, m_CameraToStartPosition, m_CameraToStartRotation);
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

// Gauge and flames are told of the end before the nitro screen is released; the director's
// completion steps then run as a coroutine started on this component. The offer counter goes up by
// one on each call, whether or not the director is still there.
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
            // The screen is passed on as it came, null included, so the director can tell a failed
            // add from a good one.
            if (GamePlayManager* live = director.Get())
                live->OnStepScreenAdded(screen, "NitroLevelCompletedElement");
        })
        .Build();
}

void NitroGamePlayLogic::HandleGarageView() {
    // The heat result may have left the tournament already.
    OpenChallengeGarageAfterRace(_modeManager, m_GamePlayManager);
}

std::string NitroGamePlayLogic::GetLogDieFallOut() {
    const state::BoostNitroGamePlayData* tournament = Tournament();
    return tournament ? tournament->LevelToString() : std::string();
}

bool NitroGamePlayLogic::GetAI(std::vector<AIIntelligenceSO*>& brains) {
    // Cleared first, so a false return leaves no brains from an earlier heat.
    brains.clear();
    if (!m_LevelDifficulty) return false;
    const state::BoostNitroGamePlayData* tournament = Tournament();
    const int32_t level = tournament ? tournament->CurrentLevel() : 0;
    const int32_t heat = tournament ? tournament->CurrentIndex() : 0;
    // The heats of all levels form one running index: with 3 heats per level, for instance, level
    // 2 and heat 1 give 1 + 2 * 3 = 7. The heat has to stay below kHeatsPerLevel, or it would
    // reach into the next level's entries.
    brains = m_LevelDifficulty->CurrentNitroLevel(heat + level * kHeatsPerLevel);
    return true;
}

}  // namespace race
