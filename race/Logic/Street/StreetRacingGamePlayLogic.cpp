/*
 * Runs a street race in which the player is the only car on the grid and drives through traffic
 * against a clock and a health count. CreateLevel reads the level and the replay flag from the
 * street record, OnLevelCreated checks the map and sets the clock, and IEPlaceVehicles brings in
 * traffic, cash and the player's car. During the race two event channels call CollectCash and
 * EndGame. OnKestrunCompleted then tells the helpers that the race is over, and HandleRankView
 * works out the result from what clock and health still show.
 */
#include "race/Logic/Street/StreetRacingGamePlayLogic.h"

#include "core/EventChannels/Channels.h"
#include "core/GameUtilities/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "flow/ElementScripts/MainMenuStreetRacingElement.h"
#include "flow/ElementScripts/PopupStreetRacingCompletedElement.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"
#include "race/Actors/CarActorManager.h"
#include "race/Actors/CarPlaceInfoManager.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Logic/GarageStep.h"
#include "race/Movement/VehicleMovement.h"
#include "race/Player/PlayerCarController.h"
#include "race/RoadItems/GenerateItemOnRoadSystem.h"
#include "race/Street/CarHeartManager.h"
#include "race/Street/GenerateCashData.h"
#include "race/Street/StreetRacingEffects.h"
#include "race/Street/StreetRacingTimeManager.h"
#include "race/Street/StreetRacingTracking.h"
#include "race/StreetMap/LevelRoadMapStreetRacing.h"
#include "race/StreetMap/StreetRacingCompletedData.h"
#include "race/StreetMap/StreetRacingMap.h"
#include "race/StreetScreens/MainMenuStreetRacingUIHandle.h"
#include "race/StreetTraffic/StreetRacingAIManager.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/StreetRacing/StreetRacingDataSO.h"

namespace race {
namespace {


}  // namespace

// The offset is {dx, dy}, and each higher slot lies 6 further to the side and 0.6 further back.
// Slot 4 is the middle: {0, -(6 * 2.1 + 10)} = {0, -22.6}; slot 3 gives {6, -22} and slot 5 {-6,
// -23.2}.
GridPlacement::Slot StreetRacingGamePlayLogic::HandleDirection(int32_t slot) {
    const auto s = static_cast<float>(slot);
    return {-6.0f * (s - 4.0f), -(6.0f * (0.1f * (s - 3.0f) + 2.0f) + 10.0f)};
}

void StreetRacingGamePlayLogic::Initialization(GamePlayManager* director, CarActorManager* actors) {
    gamePlayManager = director;
    carActorManager = actors;
    // Player() reads carActorManager, so this has to come after the assignment above. Without a
    // player car the hearts are set up with no shield module.
    PlayerCarController* player = Player();
    if (CarHeartManager* heart = heartManager.Get()) heart->SetUp(player ? player->ShieldModule() : nullptr);
}

// Null when there is no manager or no player actor, and also when the player actor is not a
// PlayerCarController.
PlayerCarController* StreetRacingGamePlayLogic::Player() const {
    const CarActorManager* actors = carActorManager.Get();
    return actors ? dynamic_cast<PlayerCarController*>(actors->GetPlayerActor()) : nullptr;
}

// Each handler added here is removed in OnDisable with the same object and method, so a disabled
// logic gets no events and enabling it again does not count a pickup twice. Both channels are
// optional.
void StreetRacingGamePlayLogic::OnEnable() {
    if (collectCash) collectCash->OnEventRaised.Add(this, &StreetRacingGamePlayLogic::CollectCash);
    if (onClickEndGameChannel) onClickEndGameChannel->OnEventRaised.Add(this, &StreetRacingGamePlayLogic::EndGame);
}

void StreetRacingGamePlayLogic::OnDisable() {
    if (collectCash) collectCash->OnEventRaised.Remove(this, &StreetRacingGamePlayLogic::CollectCash);
    if (onClickEndGameChannel)
        onClickEndGameChannel->OnEventRaised.Remove(this, &StreetRacingGamePlayLogic::EndGame);
}

// The tracking was given a callback into this object by CreateLevel, so it is cleared when the
// object goes.
void StreetRacingGamePlayLogic::OnDestroy() {
    if (generateCashData) generateCashData->DestroyMode();
    StreetRacingTracking::Clear();
}

// ---------------------------------------------------------------------- the level

void StreetRacingGamePlayLogic::CreateLevel(int, engine::Camera* mainCamera, bool) {
    GamePlayManager* director = gamePlayManager.Get();
    if (!levelCollection || !streetRacingData) {
        engine::Debug::LogError("The street racing logic has no level collection or street record: no street to build.",
                                this);
        if (director) director->OnLevelLoadFailed();
        return;
    }
    // Read before the level, because the record picks the level by this flag. The value is kept
    // for the whole race, so StartRace, the start screen and the result agree on it.
    isReplay = streetRacingData->IsReplay();
    currentLevelIndex = streetRacingData->CurrentLevel(isReplay);
    // The tracking asks for the progress through this callback whenever it needs it, and gets 0
    // when the logic or the player is gone.
    StreetRacingTracking::SetUp(currentLevelIndex, kTheme, playerVehicle ? playerVehicle->ToString() : std::string(),
                                [self = engine::Ref<StreetRacingGamePlayLogic>(this)] {
                                    const PlayerCarController* player = self ? self->Player() : nullptr;
                                    return player ? player->currentProgress : 0.0f;
                                });
    levelCollection->GetStreetRacingLevel(currentLevelIndex, mainCamera,
                                          [self = engine::Ref<StreetRacingGamePlayLogic>(this)](state::ILevelRoadMap* level, int32_t) {
                                              if (self) self->OnLevelCreated(level);
                                          });
}

void StreetRacingGamePlayLogic::OnLevelCreated(state::ILevelRoadMap* level) {
    GamePlayManager* director = gamePlayManager.Get();
    if (!director) return;
    auto* roadMap = dynamic_cast<LevelRoadMapStreetRacing*>(level);
    auto* street = roadMap ? dynamic_cast<StreetRacingMap*>(roadMap->splineManager) : nullptr;
    // The order of the tests matters: street is null whenever roadMap is, so the later tests never
    // reach through a null roadMap. A street without road points is refused as well, since traffic
    // and cash are laid out from them.
    if (!street || !roadMap->startPoint || !roadMap->finishPoint || street->roadPoints.empty()) {
        engine::Debug::LogError("The level collection gave no street map for street level " +
                                    std::to_string(currentLevelIndex) + ".",
                                this);
        // Cast to the general road map type, so a loaded map of the wrong kind is released too,
        // not only an incomplete street.
        if (auto* other = dynamic_cast<LevelRoadMap*>(level)) other->Release();
        director->OnLevelLoadFailed();
        return;
    }
    director->currentRoadMap = roadMap;
    const RoadPoint start = GridPlacement::LocateStart(*director, *roadMap);
    // The time limit belongs to the map, so the clock can be set only now and not in
    // Initialization.
    if (StreetRacingTimeManager* timer = timeManager.Get()) timer->Initialization(roadMap->TimePlay());
    PlayerCarController* player = Player();
    VehicleMovement* movement = player ? player->vehicleMovement.Get() : nullptr;
    StartCoroutine(IEPlaceVehicles(currentLevelIndex, roadMap));
    // Given here for the player alone; the traffic gets its road data from aiManager in
    // IEPlaceVehicles.
    if (movement) movement->SetStartInfo(start.progress, director->totalSplineLength);
    if (StreetRacingEffects* effects = effectManager.Get(); effects && player) effects->StartRace(player->transform());
}

engine::Routine StreetRacingGamePlayLogic::IEPlaceVehicles(int32_t levelIndex,
                                                          engine::Ref<LevelRoadMapStreetRacing> map) {
    const engine::Ref<GamePlayManager> director = gamePlayManager;
    CarActorManager* actors = carActorManager.Get();
    if (!director || !actors || !map) co_return;
    // Not tested for null, because OnLevelCreated starts this routine only after the same cast has
    // succeeded.
    auto* street = dynamic_cast<StreetRacingMap*>(map->splineManager);
    PlayerCarController* player = Player();
    VehicleMovement* movement = player ? player->vehicleMovement.Get() : nullptr;

    // No economic data is passed, unlike in the level races: the grid prepares a single car here,
    // and the other cars on the road come from aiManager.
    grid.Begin(*director, nullptr, playerVehicle);
    // Traffic for both directions: the street's own road points and the opposite ones go in
    // together with the lane data, and the player's movement is passed along with them.
    if (StreetRacingAIManager* traffic = aiManager.Get())
        traffic->Initialization(kTrafficCars, street->roadPoints, street->oppositeRoadPoints, street->aiData,
                                street->roadLaterals, movement, street->roadLane);
    grid.PrepareCars(*director, *actors, 1);
    // The car has taken the new street's road points.
    if (movement) movement->SetCurrentRoadPointIndex(0);

    co_await engine::WaitForFrames(kPlacementFrames);
    // street belongs to the map, so the map is tested again after the wait before its points are
    // read below.
    if (!director || !map) co_return;

    if (GenerateItemOnRoadSystem* window = generateCash.Get()) {
        // The cash pool is filled before Generate runs, so the pickups it lays out are ready.
        // Without generateCashData the window still generates, only with nothing preloaded.
        if (generateCashData) generateCashData->BeforeGenerate(levelIndex, cashPool, kPreloadCash, window->transform());
        window->Generate(street->roadPoints, street->roadLaterals, movement);
    }
    if (player)
        grid.PlaceOnGrid(*director, *player, HandleDirection(kPlayerSlot),
                         [self = engine::Ref<StreetRacingGamePlayLogic>(this)](engine::Camera* camera) {
                             if (self) self->SetupCamera(camera);
                         });
    // One car is active, so the actors from index 1 on are the unused ones.
    GridPlacement::HideUnused(*actors, 1);
    if (CarPlaceInfoManager* tags = director->carPlaceInfoManager.Get()) tags->LoadStreetRacingLevel();

    // The director is tested once more after this wait, since the scene can be left while the
    // unload runs.
    co_await engine::WaitForOperation(engine::Resources::UnloadUnusedAssets());
    if (!director) co_return;

    // Whatever the load's fade, the street opens on its screen.
    GridPlacement::Finish(*director, carActorManager.Get(), true, [self = engine::Ref<StreetRacingGamePlayLogic>(this)] {
        if (self) self->LoadUI();
    });
    // The player is asked for again after the waits. The layer is set last, when the car stands on
    // the grid and the start has been finished.
    if (PlayerCarController* car = Player()) car->SetUpLayer(core::GameConfig::CAR_STREET_RACING_LAYER);
}

void StreetRacingGamePlayLogic::SetupCamera(engine::Camera* camera) const {
    grid.SetupCamera(camera, cameraToStartPosition, cameraToStartRotation);
}

// The clock is refreshed from the completion callback, because its display can show the time only
// once the screen has been added.
void StreetRacingGamePlayLogic::LoadUI() {
    Travion::GameCommand::Add<Travion::MainMenuStreetRacingElement>()
        .ActiveData(MainMenuStreetRacingUIHandle::SendData{gamePlayManager.Get(), isReplay})
        .OnCompleted([timer = timeManager](engine::GameObject*) {
            if (StreetRacingTimeManager* clock = timer.Get()) clock->UpdateTime();
        })
        .Build();
}

// ---------------------------------------------------------------------- the race

GameProgressData* StreetRacingGamePlayLogic::StartRace() {
    currentCashCollect = 0;
    if (StreetRacingTimeManager* timer = timeManager.Get()) timer->StartRace();
    if (CarHeartManager* heart = heartManager.Get()) heart->StartRace();
    StreetRacingTracking::StartRace();
    if (!isReplay && streetRacingData) streetRacingData->StartRace();
    return nullptr;
}

// Each raised event counts as one pickup; HandleRankView passes the sum to the result.
void StreetRacingGamePlayLogic::CollectCash() {
    ++currentCashCollect;
    if (StreetRacingEffects* effects = effectManager.Get()) effects->CollectCash();
}

void StreetRacingGamePlayLogic::EndGame() {
    PlayerCarController* player = Player();
    // Health and time can both run out; the race ends once.
    if (!player || player->isRaceCompleted) return;
    // Time goes back to normal speed before the explosion and the finish, which would otherwise
    // hang if the game had been slowed or stopped. This comes after the test above, so a second
    // event leaves the time scale alone.
    engine::Time::SetTimeScale(1.0f);
    if (StreetRacingEffects* effects = effectManager.Get()) effects->CarExplosion();
    player->RaceComplete();
}

void StreetRacingGamePlayLogic::OnKestrunCompleted() {
    // Neither the clock nor a late hit may freeze the game after the finish.
    if (StreetRacingTimeManager* timer = timeManager.Get()) timer->OnRaceCompleted();
    if (CarHeartManager* heart = heartManager.Get()) heart->OnRaceCompleted();
    Travion::GameCommand::Release<Travion::MainMenuStreetRacingElement>().Build();
    if (GenerateItemOnRoadSystem* window = generateCash.Get()) window->OnRaceCompleted();
    if (StreetRacingAIManager* traffic = aiManager.Get()) traffic->OnRaceCompleted();
    // Comes last, when clock, hearts, cash and traffic have all been told that the race is over.
    // The street record is not advanced here, unlike the level in a career race.
    if (GamePlayManager* director = gamePlayManager.Get()) StartCoroutine(director->IEHandleCompleted());
}

void StreetRacingGamePlayLogic::HandleRankView() {
    GamePlayManager* director = gamePlayManager.Get();
    if (!director) return;
    StreetRacingCompletedData result;
    result.handleCompletedRacing = director;
    const PlayerCarController* player = Player();
    const VehicleMovement* movement = player ? player->vehicleMovement.Get() : nullptr;
    result.distanceTraveled = movement ? movement->DistanceVehicleTraveled() : 0.0f;
    result.cashCollect = currentCashCollect;
    const CarHeartManager* heart = heartManager.Get();
    const StreetRacingTimeManager* timer = timeManager.Get();
    result.crashTime = heart ? heart->TimeCrash() : 0;
    result.timeUpTime = timer ? timer->TimeUpTime() : 0;
    // A missing heart manager counts as no health left, and a missing clock as time run out, so
    // neither can produce a win.
    const bool healthLeft = heart && heart->IsAlive();
    result.isWin = healthLeft && timer && timer->IsAlive();
    // Health decides the cause. Health left but no time gives isWin false and lostByCrash false, a
    // loss on time; no health gives lostByCrash true even when the time is up as well.
    result.lostByCrash = !healthLeft;
    result.isReplay = isReplay;
    Travion::GameCommand::Add<Travion::PopupStreetRacingCompletedElement>()
        .ActiveData(result)
        .OnCompleted([director = gamePlayManager](engine::GameObject* screen) {
            if (GamePlayManager* live = director.Get()) live->OnStepScreenAdded(screen, "PopupStreetRacingCompletedElement");
        })
        .Build();
}

void StreetRacingGamePlayLogic::HandleGarageView() {
    // The street result may have left street racing already.
    OpenChallengeGarageAfterRace(modeManager.Get(), gamePlayManager);
}

// The empty list and false mean there are no brains to hand out: the traffic takes its aiData from
// the street map instead.
bool StreetRacingGamePlayLogic::GetAI(std::vector<AIIntelligenceSO*>& brains) {
    brains.clear();
    return false;
}

}  // namespace race
