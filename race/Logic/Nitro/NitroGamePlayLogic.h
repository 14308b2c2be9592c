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
}

namespace state {
class BoostNitroGamePlayData;
class EconomicDataSO;
class GameInfoDataSO;
class GamePlayDataSO;
class ILevelRoadMap;
class LevelCollectionSO;
class PlayerVehicle;
}  // namespace state

namespace race {

class CarActor;
class CarActorManager;
class ChallengeAINitro;
class ChallengeNitro;
class GamePlayManager;
class GamePlayModeManagerSO;
class LevelDifficultySO;
class LevelRoadMapNitro;

// The nitro tournament's heats: 8 cars in the first heat and 4 in the final on the tournament's challenge
// maps, the player's nitro from a gauge that pickups on the road fill, flames on the computer cars. Builds
// the map and the grid, starts gauge, flames and difficulty with the race and opens the heat result.
class NitroGamePlayLogic : public BaseGamePlayLogic {
public:
    static constexpr int32_t kPlacementFrames = 5;      // frames between building the cars and the grid
    static constexpr int32_t kHeatsPerLevel = 2;        // difficulty rows per tournament level

    void Initialization(GamePlayManager* director, CarActorManager* actors) override;

    void CreateLevel(int currentLevel, engine::Camera* mainCamera, bool fadeOff) override;
    GameProgressData* StartRace() override;
    void OnKestrunCompleted() override;
    void HandleRankView() override;
    void HandleGarageView() override;
    std::string GetLogCompleted() override { return "level_nitro_completed"; }
    std::string GetLogDieFallOut() override;
    std::string GetLogAdsDie() override { return "player_die_nitro"; }
    bool GetAI(std::vector<AIIntelligenceSO*>& brains) override;

    // The start view: the camera from the start road point, by the editor's offset and angles.
    void SetupCamera(engine::Camera* camera) const;
    // The nitro challenge screen, with the director.
    void LoadUI() const;

    // ------------------------------------------------------------------ set in the template
    GamePlayModeManagerSO* _modeManager = nullptr;
    state::GameInfoDataSO* gameInfoData = nullptr;
    state::LevelCollectionSO* m_LevelCollection = nullptr;
    state::EconomicDataSO* m_EconomicData = nullptr;       // body, colour, wheel and LED databases
    engine::Vector3 m_CameraToStartPosition;               // the start camera from the start road point
    engine::Vector3 m_CameraToStartRotation;               // and its angles, degrees
    state::GamePlayDataSO* m_GamePlayData = nullptr;       // holds the tournament record
    engine::Ref<ChallengeNitro> m_ChallengeNitro;          // the player's gauge
    std::vector<engine::Ref<ChallengeAINitro>> m_AINitro;  // flames of actor k + 1 in slot k
    LevelDifficultySO* m_LevelDifficulty = nullptr;
    state::PlayerVehicle* _playerVehicle = nullptr;

private:
    state::BoostNitroGamePlayData* Tournament() const;
    CarActor* Player() const;
    // Cars of the heat, within the actor list.
    int32_t ActiveCars() const;
    void OnLevelCreated(state::ILevelRoadMap* level);
    engine::Routine IEPlaceVehicles(engine::Ref<LevelRoadMapNitro> map);
    void PlaceOnGrid(CarActor& actor, int32_t index, int32_t active);
    // Runs action on the flame slots of the heat's computer cars.
    template <class Action>
    void ForRacingFlames(const Action& action) const;

    engine::Ref<GamePlayManager> m_GamePlayManager;  // set by Initialization
    engine::Ref<CarActorManager> m_CarActorManager;
    GridPlacement grid;  // the start pose and the computer cars' pools
};

}  // namespace race
