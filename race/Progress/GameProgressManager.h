#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace core {
class BoolEventChannelSO;
}

namespace race {

class AIMovement;
class CarActorManager;
class GameProgressData;
class GamePlayModeManagerSO;

// The player's progress through the race: every fifth frame while a race runs it re-ranks the cars, may
// put a computer car on nitro while the player leads inside the profile's window, sends the checkpoint
// events at a quarter, half and three quarters of the track, and raises the progress for the HUDs.
class GameProgressManager : public engine::Component {
public:
    // Disabled until the first race starts.
    void Awake() override;
    void LateUpdate() override;

    // Arms the race: the profile (or none: no AI pressure), level, track length and start in metres.
    void StartRace(int32_t level, float trackLength, float startProgress, GameProgressData* profile);
    // Share of the track the player has driven, 0 to 1; passes at most one checkpoint per call.
    float GetProgressPercent();
    // While the player leads: puts the first free computer car on nitro, at most once a race.
    void AIAcceleration();
    // How long a computer car keeps its nitro once it leads, shorter toward the finish.
    float GetTimeDelayOffNitro() const;
    // The player used nitro: the computer car's nitro ends and the reminder goes off.
    void OnUserNitro();
    // The end-of-race chain starts.
    void CompletedRace();

    engine::Event<float> onProgressUpdate;  // the progress, 0 to 1, for the HUDs

    // ------------------------------------------------------------------ set in the scene
    GamePlayModeManagerSO* _modeManager = nullptr;             // the mode registry
    engine::Ref<CarActorManager> m_CarActorManager;            // ranks the cars
    int32_t m_UpdateTick = 5;                                  // frames between two updates
    core::BoolEventChannelSO* m_RemindNitroChannel = nullptr;  // the nitro reminder

    // ------------------------------------------------------------------ run time
    GameProgressData* m_ProgressData = nullptr;  // the race's profile, or none
    int32_t currentLevel = 0;                    // the level raced
    float totalSplineLength = 0.0f;              // metres of the race
    float startProgress = 0.0f;                  // the race's start on the progress scale
    bool isCheckAIAcceleration = false;          // the pressure is armed
    int32_t currentTrackingProgress = 0;         // the next checkpoint fraction
    bool isEnableCheckPointTracking = false;     // checkpoint events are sent
    engine::Ref<AIMovement> AICarMovement;       // the computer car last put on nitro

private:
    // The player's share of the track, clamped to 0..1.
    float PlayerProgress() const;
    void PassCheckPoint();
};

}  // namespace race
