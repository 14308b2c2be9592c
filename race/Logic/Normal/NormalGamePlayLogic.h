#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "race/GameMode/BaseGamePlayLogic.h"
#include "race/Logic/GridPlacement.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace state {
class EconomicDataSO;
class FeatureDataSO;
class GameInfoDataSO;
class GamePlayDataSO;
class ILevelRoadMap;
class LevelCollectionSO;
class PlayerVehicle;
}  // namespace state

namespace race {

class CarActor;
class CarActorManager;
class GamePlayManager;
class GameProgressData;
class LevelDifficultySO;

// The level races of the career, eight cars on a track, and the one-against-one knock-out against a boss
// car on the knock-out maps: builds the level and the starting grid, starts the race with a difficulty
// profile, raises the player's level at the finish and opens the results screen or the knock-out result.
class NormalGamePlayLogic : public BaseGamePlayLogic {
public:
    static constexpr int32_t kKnockOutCars = 2;         // the player and the boss
    static constexpr int32_t kPlacementFrames = 10;     // frames between building the cars and the grid
    using Slot = GridPlacement::Slot;

    void Initialization(GamePlayManager* director, CarActorManager* actors) override;

    void CreateLevel(int currentLevel, engine::Camera* mainCamera, bool fadeOff) override;
    GameProgressData* StartRace() override;
    void OnKestrunCompleted() override;
    void HandleRankView() override;
    void HandleGarageView() override;
    std::string GetLogCompleted() override { return "level_completed"; }
    std::string GetLogDieFallOut() override;
    std::string GetLogAdsDie() override { return "player_die"; }
    bool GetAI(std::vector<AIIntelligenceSO*>& brains) override;

    // The start view: the camera from the start road point, by the editor's offset and angles. The rig that
    // carries the camera takes the pose when there is one, since the follow steps move the rig.
    void SetupCamera(engine::Camera* camera) const;
    // The home screen, with the director.
    void LoadUI() const;
    // The grid slot of actor i among `active` racing cars.
    static int32_t HandlePositionIndex(int32_t index, int32_t active);
    static Slot HandleDirection(int32_t slot);
    // A lost knock-out is raced again: the finish's level and knock-out counter go back.
    void ReplayLevel();

    bool IsKnockOutMode() const { return isKnockOutMode; }

    // ------------------------------------------------------------------ set in the template
    state::GamePlayDataSO* m_GamePlayData = nullptr;
    state::GameInfoDataSO* m_GameInfoData = nullptr;
    state::FeatureDataSO* featureData = nullptr;  // the knock-out record
    state::LevelCollectionSO* m_LevelCollection = nullptr;
    engine::Ref<engine::GameObject> m_GamePlayRewardKey;  // the scene's key pickup
    state::EconomicDataSO* m_EconomicData = nullptr;      // the body, colour, wheel and LED databases
    engine::Vector3 m_CameraToStartPosition;              // the start camera from the start road point
    engine::Vector3 m_CameraToStartRotation;              // its angles in degrees
    LevelDifficultySO* m_LevelDifficulty = nullptr;
    GameProgressData* m_First = nullptr;  // the AI pressure of the level-2 race
    state::PlayerVehicle* _playerVehicle = nullptr;

private:
    void OnLevelCreated(state::ILevelRoadMap* level, bool isKnockOut, bool fadeOff);
    engine::Routine IEPlaceVehicles(bool fadeOff);
    // The car at its grid slot, with the race's start and length.
    void PlaceOnGrid(CarActor& actor, int32_t index, int32_t active);
    int32_t CurrentLevel() const;
    CarActor* Player() const;

    engine::Ref<GamePlayManager> gamePlayManager;  // the director, from Initialization
    engine::Ref<CarActorManager> carActorManager;  // the race's cars, from Initialization
    bool isKnockOutMode = false;                   // the loaded level is a knock-out level
    GridPlacement grid;                            // the start pose and the computer cars' pools
};

}  // namespace race
