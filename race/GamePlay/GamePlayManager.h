#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "race/GameMode/LevelCompletedStep.h"
#include "race/GamePlay/IHandleCompletedRacing.h"
#include "race/Track/RoadPoint.h"
#include "state/Seams/GamePlayManagerHook.h"

namespace engine {
class Camera;
class MotionBlur;
}  // namespace engine

namespace state {
class FeatureDataSO;
class GameInfoDataSO;
class GamePlayDataSO;
class GameRemoteDataSO;
class PlayerVehicle;
class VehicleBodyDataSO;
class VehicleColorDataSO;
class VehicleLedDataSO;
class VehicleWheelDataSO;
}  // namespace state

namespace Travion {
class ProgressLoading;
}

namespace race {

class BaseGamePlayLogic;
class CarActor;
class CarActorManager;
class CarPlaceInfoManager;
class GameProgressManager;
class GamePlayManagerEventChannelSO;
class GamePlayModeManagerSO;
class LevelRoadMap;
class PauseCanvasController;
class PlayerCarController;
class VehicleBodyControl;
class VehicleConstructor;

// The race director: loads the current mode's logic and lets it build the level, builds the player's car
// and tunes every car's speed, starts the race when a screen asks, and after the player's finish walks the
// mode's end-of-race steps, each opening a screen that calls back when it closes; after the last step the
// level is cleared and the next one loaded. It switches the physics step and the camera's motion blur
// between race and menu, and hides the level while the garage is open.
class GamePlayManager : public engine::Component,
                        public IHandleCompletedRacing,
                        public state::IGamePlayManager {
public:
    static constexpr float kCompletedDelay = 2.0f;  // scaled seconds from the finish to the chain

    void OnEnable() override;
    void OnDisable() override;

    // The race scene's element became active; the payload is the loading screen's bar, anything else none.
    void OnActive(const std::any& data);

    void LoadLevel(bool fadeOff);
    void ResetLevel() override;
    void ClearLevel();
    // Called by a mode logic when the level collection handed back no level: the default mode is loaded
    // instead, and a failing default mode ends the loading state.
    void OnLevelLoadFailed();

    // ------------------------------------------------------------------ called by the mode logics
    void SetUpPlayerCar();
    // Builds a car; the player's only when forced or its body, wheel or body level changed, and otherwise
    // re-applies a changed colour or LED kit alone.
    void ConstructVehicle(VehicleBodyControl* bodyControl, state::VehicleBodyDataSO* body, int32_t bodyLevel,
                          state::VehicleWheelDataSO* wheel, state::VehicleColorDataSO* color,
                          state::VehicleLedDataSO* led, bool isPlayer, bool forceUpdate);
    void UpdatePlayerProperty();
    // The computer cars' top speed against the player's: by the normal-mode level.
    float GetBotSpeedRatio() const;
    void SetUpPlayerStartPosition(engine::Vector3 position, engine::Quaternion rotation,
                                  std::function<void(engine::Camera*)> setupCamera);
    // Puts the car on the road below the pose, or at the pose when no road is found.
    void SnapVehicleToGround(CarActor* actor, engine::Vector3 position, engine::Quaternion rotation,
                             engine::Vector3 up);
    // Both ready flags: the cars are placed.
    void LoadLevelDone();

    // ------------------------------------------------------------------ called by the screens
    void OnBeforeStartRace();
    void StartRace();
    // Finish callback of every actor; only the player's counts.
    void OnKestrunCompleted(CarActor* actor);
    // Two seconds after the finish, the end-of-race chain; a logic runs it on its own object.
    engine::Routine IEHandleCompleted();
    void HandleCompleted() override;
    // A step's screen came up, or did not (logged; the chain goes on).
    void OnStepScreenAdded(engine::GameObject* screen, const char* name);
    // Called by the garage.
    void SetActiveMap(bool active);
    void OnGarageClose();

    engine::Camera* MainCamera() const { return m_MainCamera.Get(); }
    engine::MotionBlur* MotionBlurEffect() const { return m_MotionBlur.Get(); }
    CarActorManager* TotalCar() const { return m_CarActorManager.Get(); }
    GamePlayManager* GetCurrent() { return this; }
    bool IsVehicleReady() const { return vehicleReady; }
    bool IsKnockOutMode() const { return m_IsKnockOutMode; }
    void SetIsKnockOutMode(bool value) { m_IsKnockOutMode = value; }

    // ------------------------------------------------------------------ set in the scene
    engine::Ref<CarActorManager> m_CarActorManager;
    engine::Ref<GameProgressManager> progressManager;
    state::GamePlayDataSO* m_GamePlayData = nullptr;
    state::FeatureDataSO* featureData = nullptr;
    state::GameInfoDataSO* m_GameInfoData = nullptr;
    state::GameRemoteDataSO* m_GameRemoteData = nullptr;
    GamePlayModeManagerSO* _gamePlayMode = nullptr;
    GamePlayManagerEventChannelSO* gamePlayManagerEventChannel = nullptr;
    state::PlayerVehicle* _playerVehicle = nullptr;
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<VehicleConstructor> vehicleConstructor;
    engine::Ref<CarPlaceInfoManager> carPlaceInfoManager;
    engine::Ref<PauseCanvasController> _pauseCanvas;
    std::vector<engine::Ref<engine::GameObject>> m_HideObject;  // hidden while the garage is open

    // ------------------------------------------------------------------ run time, written by the logics
    engine::Ref<PlayerCarController> playerCar;  // actor 0 of the actor list
    bool m_IsLoadingLevel = false;               // from LoadLevel until the cars are placed
    bool vehicleReady = false;                   // the cars are placed and the player has not finished
    engine::Ref<LevelRoadMap> currentRoadMap;    // the loaded level, none when cleared
    RoadPoint startRoadPoint;                    // nearest the level's start marker
    float totalSplineLength = 0.0f;              // metres of race
    std::optional<uint8_t> RewardKey;            // compared with the saved key count; never set
    int32_t m_CurrentLevelCompletedStep = 0;     // the next end-of-race step; -1 = chain finished

private:
    void Initialization();
    engine::Routine IEStartUp();
    void OnLoadCompleted();
    void OnMainMenuLoadResult();
    void OnLoadLogicCompleted(BaseGamePlayLogic* logic, bool isCreate);
    // Ends a load that cannot build a level.
    void EndLoadingWithoutLevel();
    // Runs one step; false when it was skipped, so the chain goes on in the same call.
    bool RunStep(LevelCompletedStep step);
    bool OpenGift();
    bool ShowLevelEndAds();
    bool OpenRewardChest();
    void OpenUpgradeView();
    void SetMotionBlur(bool on);
    VehicleBodyControl* PlayerBodyControl() const;

    engine::Ref<engine::MotionBlur> m_MotionBlur;   // the main camera's motion blur
    bool _loadFadeOff = false;                      // fadeOff of the running load
    engine::Ref<BaseGamePlayLogic> m_CurrentLogic;  // the current mode's logic
    engine::Vector3 playerStartPosition;            // pose the player car was placed at
    engine::Quaternion playerStartRotation = engine::Quaternion::identity();
    std::function<void(engine::Camera*)> SetupCamera;     // the logic's start-camera placement
    state::VehicleBodyDataSO* _playerBodyData = nullptr;  // parts the player car was last built with
    state::VehicleWheelDataSO* _playerWheelData = nullptr;
    state::VehicleColorDataSO* _playerColorData = nullptr;
    state::VehicleLedDataSO* playerLedData = nullptr;
    int32_t m_CurrentLevelBody = 0;  // body level the player car was last built with
    bool m_IsKnockOutMode = false;   // the loaded level is a knock-out level
    int32_t m_CompletedLevel = 0;    // the level after the player's finish, judged by the chain
    engine::Ref<Travion::ProgressLoading> m_LoadingProgress;  // the loading screen's bar
    engine::ListenerToken m_ProviderToken;                    // the request channel's provider
};

}  // namespace race
