#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "race/GameMode/BaseGamePlayLogic.h"
#include "race/Logic/GridPlacement.h"
#include "race/RoadItems/ISetActiveAndTransform.h"

namespace core {
class VoidEventChannelSO;
}

namespace engine {
class Camera;
}

namespace state {
class GamePlayDataSO;
class ILevelRoadMap;
class LevelCollectionSO;
class PlayerVehicle;
class StreetRacingDataSO;
}  // namespace state

namespace race {

class CarActorManager;
class CarHeartManager;
class GamePlayManager;
class GamePlayModeManagerSO;
class GenerateCashData;
class GenerateItemOnRoadSystem;
class LevelRoadMapStreetRacing;
class PlayerCarController;
class StreetRacingAIManager;
class StreetRacingEffects;
class StreetRacingTimeManager;

// Street racing: the player alone on the day's city street through traffic against a countdown, with
// health that hits take and coins to pick up. Builds the street and places the car, starts the traffic and
// lays the coins, starts clock and health with the race, ends the run when either is used up and opens the
// street result.
class StreetRacingGamePlayLogic : public BaseGamePlayLogic {
public:
    static constexpr int32_t kPlacementFrames = 5;  // frames between building the car and placing it
    static constexpr int32_t kTrafficCars = 8;      // the traffic pool before the race
    static constexpr int32_t kPreloadCash = 20;     // coins made before the race
    static constexpr int32_t kPlayerSlot = 4;       // the player's place of the street grid rule
    static constexpr const char* kTheme = "NewYork";

    // A slot of the street grid rule: metres to the right of and ahead of the start road point.
    static GridPlacement::Slot HandleDirection(int32_t slot);

    void Initialization(GamePlayManager* director, CarActorManager* actors) override;

    void CreateLevel(int currentLevel, engine::Camera* mainCamera, bool fadeOff) override;
    GameProgressData* StartRace() override;
    void OnKestrunCompleted() override;
    void HandleRankView() override;
    void HandleGarageView() override;
    std::string GetLogCompleted() override { return "level_street_racing_completed"; }
    std::string GetLogDieFallOut() override { return std::to_string(currentLevelIndex); }
    std::string GetLogAdsDie() override { return "player_die_street_racing"; }
    bool GetAI(std::vector<AIIntelligenceSO*>& brains) override;

    // The start view: the camera from the start road point, by the editor's offset and angles.
    void SetupCamera(engine::Camera* camera) const;
    // The street screen, with the director and whether this is a replay.
    void LoadUI();
    // A coin was collected.
    void CollectCash();
    // Health or time is used up for good: the car explodes and the player's race completes.
    void EndGame();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int32_t CurrentCashCollect() const { return currentCashCollect; }
    int32_t CurrentLevelIndex() const { return currentLevelIndex; }
    bool IsReplay() const { return isReplay; }
    RoadItemPool& CashPool() { return cashPool; }

    // ------------------------------------------------------------------ set in the template
    engine::Ref<GamePlayModeManagerSO> modeManager;
    state::LevelCollectionSO* levelCollection = nullptr;
    state::GamePlayDataSO* gamePlayData = nullptr;
    state::StreetRacingDataSO* streetRacingData = nullptr;
    engine::Vector3 cameraToStartPosition;  // the start camera from the start road point
    engine::Vector3 cameraToStartRotation;  // and its angles, degrees
    core::VoidEventChannelSO* onClickEndGameChannel = nullptr;
    engine::Ref<StreetRacingTimeManager> timeManager;
    engine::Ref<StreetRacingAIManager> aiManager;
    engine::Ref<CarHeartManager> heartManager;
    engine::Ref<StreetRacingEffects> effectManager;
    state::PlayerVehicle* playerVehicle = nullptr;
    engine::Ref<GenerateItemOnRoadSystem> generateCash;
    GenerateCashData* generateCashData = nullptr;
    core::VoidEventChannelSO* collectCash = nullptr;

private:
    PlayerCarController* Player() const;
    void OnLevelCreated(state::ILevelRoadMap* level);
    engine::Routine IEPlaceVehicles(int32_t levelIndex, engine::Ref<LevelRoadMapStreetRacing> map);

    engine::Ref<GamePlayManager> gamePlayManager;  // set by Initialization
    engine::Ref<CarActorManager> carActorManager;
    RoadItemPool cashPool;           // the coins not on the road
    int32_t currentCashCollect = 0;  // coins collected in this run
    int32_t currentLevelIndex = 0;   // the street level raced
    bool isReplay = false;           // the run repeats today's level
    GridPlacement grid;              // the start pose
};

}  // namespace race
