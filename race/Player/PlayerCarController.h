#pragma once

#include <cstdint>
#include <vector>

#include "core/EventChannels/Channels.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventData.h"
#include "race/Actors/CarActor.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/Modules/NitroModule.h"
#include "race/Modules/ShieldModule.h"
#include "race/Movement/PlayerMovement.h"

namespace race {

// The car the player drives: a held finger gives throttle and sideways finger movement steers; game time
// slows while the finger is off and returns when it is back; the car dies on obstacles and off the road
// and respawns under the death rule, which may show an interstitial first. It carries the nitro and shield
// modules and the camera rig.
class PlayerCarController : public CarActor {
public:
    static constexpr float kDragGain = 2.25f;          // lateral metres per pixel per second of step
    static constexpr float kRespawnDelay = 1.0f;       // seconds from a death to the respawn
    static constexpr float kResumeSeconds = 0.333f;    // real seconds the resumed time takes to return
    static constexpr float kPausedInputStage = 10.0f;  // finger-off time noted while the time is frozen
    static constexpr float kCatchUpStart = 0.35f;      // race share from which the speed cap rises
    static constexpr float kCatchUpSpan = 0.3f;        // race share over which it rises
    static constexpr float kCatchUpGain = 0.25f;       // how far it rises

    // ------------------------------------------------------------------ the actor's operations
    void Initialize(CarActorManager* manager) override;
    void StartRace() override;
    // Only a living car under control dies; the hit is reported first.
    void OnHitObstacle(engine::Object* obstacle) override;
    void OnDie() override;
    void RaceComplete() override;
    // The death rule: a shield is spent, or an interstitial may show, before the car comes back.
    void OnRespawn() override;
    void ResetState() override;

    // ------------------------------------------------------------------ for the HUD, triggers and pickups
    void UsingNitro();
    bool IsUsingNitro() const;
    bool IsNitroEffect() const;
    race::NitroModule* NitroModule() const { return m_Nitro.Get(); }
    race::ShieldModule* ShieldModule() const { return m_Shield.Get(); }
    // Puts a shield up for the wallet's shield balance, half a second later with hasDelay.
    void UsingShield(bool hasDelay);
    // Takes the shield down at once.
    void RemoveShield();
    // An obstacle touched the shield: it takes the hit unless nitro runs.
    void OnShieldHitObstacle();
    // Freezes game time while the HUD's advert plays.
    void PauseTimeScale();
    // Game time back to normal.
    void ResetTimeScale();
    // Freezes game time for the key pickup's prompt, remembering the scale it had.
    void PauseGame();
    // The remembered scale returns over a third of a real second.
    void ResumeGame();
    // The fall-out death's analytics for the mode.
    void TrackingFallOutOfRoad();
    // Alive again, with the camera rig behind the car.
    void PlayerRespawn();

    void Update() override;
    void FixedUpdate() override;

    // ------------------------------------------------------------------ set in the scene
    engine::Ref<CameraFollowTarget> cameraFollowTarget;         // the camera rig
    float maxTouchDragDelta = 0.6f;                             // most lateral change per physics step
    engine::Vector3 cameraRelativePosition{0.0f, 2.6f, -6.2f};  // the rig from the car at a respawn
    engine::Quaternion cameraRelativeRotation = engine::Quaternion::Euler(8.0f, 0.0f, 0.0f);
    engine::Ref<race::NitroModule> m_Nitro;  // the boost modules
    engine::Ref<race::ShieldModule> m_Shield;
    engine::Ref<PlayerMovement> playerMovement;  // the car's movement
    float m_PauseSpeed = 0.8f;                   // scale lost per real second while slowing
    float m_TimeStartPause = 0.35f;              // real seconds without a finger before time slows
    float m_PlaySpeed = 2.5f;                    // scale regained per real second with the finger back
    core::FloatEventChannelSO* m_TimeScaleChange_Channel = nullptr;  // hears every change of the scale
    engine::Ref<GamePlayModeManagerSO> _gameMode;                    // the race modes

    // ------------------------------------------------------------------ state
    bool isTouchDrag = false;               // a press that began off the UI is being followed
    int32_t countAdsDie = 2;                // deaths counted by the advert rule
    float currentProgress = 0.0f;           // share of the race driven, written by the race progress
    engine::Vector2 previousTouchPosition;  // pixels
    bool m_IsPause = false;                 // frozen by the key pickup's prompt
    float m_LastTimeScale = 1.0f;           // the scale that prompt interrupted
    float m_CurrentTimeScale = 1.0f;        // the scale set here last
    float m_TimeChangeInputStage = 0.0f;    // real seconds without a finger
    bool m_IsInput = false;                 // a finger is down

private:
    void TouchControl();
    void UpdateCatchUp();
    void UpdateTimeScale();
    void SetTimeScale(float scale);
    void FallOutOfRoad();
    // The mode's rules, when a mode logic is loaded.
    BaseGamePlayLogic* Logic() const;
    int32_t CurrentLevel() const;

    std::vector<engine::RaycastResult> m_UiHits;  // reused by the press test over the UI
};

}  // namespace race
