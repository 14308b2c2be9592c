/*
 * Samples the player's share of the track on spaced-out frames and passes it on. StartRace sets
 * the race's figures and enables the component, LateUpdate then does the periodic work, and
 * CompletedRace disables it again. One reading per update is stored on the player car, tested
 * against the AI nitro window and raised to listeners. Taking that reading through
 * GetProgressPercent can also send a checkpoint event, so it is not a pure getter.
 */
#include "race/Progress/GameProgressManager.h"

#include <algorithm>

#include "core/EventChannels/Channels.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "race/Actors/CarActor.h"
#include "race/Actors/CarActorManager.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/Movement/AIMovement.h"
#include "race/Player/PlayerCarController.h"
#include "race/Progress/GameProgressData.h"
#include "race/Street/StreetRacingTracking.h"
#include "services/KestrunTracking/GAME_PLAY.h"

namespace race {
namespace {

constexpr float kNitroFloor = 0.25f;          // shortest nitro, seconds
constexpr float kNitroFullDistance = 400.0f;  // metres left from which the nitro starts to shorten
constexpr float kNitroFadeDistance = 450.0f;  // metres over which it shortens to nothing

}  // namespace

void GameProgressManager::Awake() {
    SetEnabled(false);
}

void GameProgressManager::StartRace(int32_t level, float trackLength, float start,
                                    GameProgressData* profile) {
    m_ProgressData = profile;
    currentLevel = level;
    totalSplineLength = trackLength;
    startProgress = start;
    currentTrackingProgress = 0;
    isCheckAIAcceleration = profile != nullptr;
    SetEnabled(true);
    // Other modes still measure and raise progress but send no checkpoint events.
    isEnableCheckPointTracking =
        _modeManager && (_modeManager->IsDefaultMode() || _modeManager->IsMode(GamePlayMode::StreetRacing));
}

void GameProgressManager::LateUpdate() {
    // The floor of 1 prevents a modulo by zero; a tick of 5 works on frames 5, 10, 15.
    if (engine::Time::frameCount() % std::max(m_UpdateTick, 1) != 0) return;
    const float progress = GetProgressPercent();
    CarActorManager* actors = m_CarActorManager.Get();
    if (auto* player = actors ? dynamic_cast<PlayerCarController*>(actors->GetPlayerActor()) : nullptr)
        player->currentProgress = progress;
    // Must precede AIAcceleration, which reads the player's rank.
    if (actors) actors->UpdateRank();
    if (isCheckAIAcceleration && m_ProgressData && m_ProgressData->ActiveCar > 0 &&
        progress >= m_ProgressData->ProgressAIAcceleration.x &&
        progress <= m_ProgressData->ProgressAIAcceleration.y)
        AIAcceleration();
    onProgressUpdate.Raise(progress);
}

// A start of 50, a track of 1000 and 300 travelled give 0.25. A missing car or a track length of
// zero or less gives 0, which also avoids the division.
float GameProgressManager::PlayerProgress() const {
    const CarActorManager* actors = m_CarActorManager.Get();
    const CarActor* player = actors ? actors->GetPlayerActor() : nullptr;
    const VehicleMovement* movement = player ? player->vehicleMovement.Get() : nullptr;
    if (!movement || totalSplineLength <= 0.0f) return 0.0f;
    return engine::Mathf::Clamp01((movement->DistanceVehicleTraveled() - startProgress) / totalSplineLength);
}

// If progress jumps over two fractions at once, the second is passed on the next call. The bounds
// test ends the events after the last fraction.
float GameProgressManager::GetProgressPercent() {
    const float progress = PlayerProgress();
    const auto& checkPoints = Kestrun::Tracking::GAME_PLAY::CheckPointProgress;
    if (isEnableCheckPointTracking && currentTrackingProgress >= 0 &&
        static_cast<size_t>(currentTrackingProgress) < checkPoints.size() &&
        progress >= checkPoints[static_cast<size_t>(currentTrackingProgress)])
        PassCheckPoint();
    return progress;
}

void GameProgressManager::PassCheckPoint() {
    // Raised before sending, so the first checkpoint is reported as 1.
    ++currentTrackingProgress;
    if (_modeManager && _modeManager->IsMode(GamePlayMode::StreetRacing)) {
        StreetRacingTracking::CheckPoint(currentTrackingProgress);
    } else {
        Kestrun::Tracking::GAME_PLAY::_CHECK_POINT(currentTrackingProgress, currentLevel);
    }
}

// LateUpdate tests the armed flag; this method does not, so a direct call skips that guard.
void GameProgressManager::AIAcceleration() {
    CarActorManager* actors = m_CarActorManager.Get();
    const CarActor* player = actors ? actors->GetPlayerActor() : nullptr;
    if (!player || player->rank != 1 || !m_ProgressData) return;
    for (int32_t attempt = 0; attempt < m_ProgressData->ActiveCar; ++attempt) {
        CarActor* car = actors->GetAIAcceleration();
        if (!car) continue;
        // Finding a car uses up the race's pressure even when the roll below fails: at a ratio of
        // 0.9, a roll of 0.95 gives no nitro and later updates do not retry. With no car found,
        // the flag stays up and the next update in the window tries again.
        isCheckAIAcceleration = false;
        if (engine::Random::value() > m_ProgressData->RatioActiveAIAcceleration) continue;
        auto* movement = dynamic_cast<AIMovement*>(car->vehicleMovement.Get());
        if (!movement) continue;
        AICarMovement = movement;
        // Passed as a callback so the duration reflects the player's progress when it is called,
        // not now.
        movement->UsingNitro([self = engine::Ref<GameProgressManager>(
                                  this)] { return self ? self->GetTimeDelayOffNitro() : 0.0f; },
                             _modeManager && _modeManager->IsDefaultMode());
    }
}

// The rolled time is kept whole with 850 metres or more left, halved at 625 and cut to the floor
// at 400 or less. On a 2000 metre track at 0.7, 600 remain, so the factor is 0.44 and a roll of
// 1.4 gives about 0.62 seconds.
float GameProgressManager::GetTimeDelayOffNitro() const {
    const float remaining = totalSplineLength * (1.0f - PlayerProgress());
    const float factor = engine::Mathf::Clamp01((remaining - kNitroFullDistance) / kNitroFadeDistance);
    const engine::Vector2 range = m_ProgressData ? m_ProgressData->TimeDelayTurnOffNitro : engine::Vector2{};
    const float duration = factor * engine::Random::Range(range.x, range.y);
    return duration < kNitroFloor ? kNitroFloor : std::min(duration, range.y);
}

void GameProgressManager::OnUserNitro() {
    // AICarMovement holds the last car boosted, so earlier ones from the same round are not ended
    // here.
    if (AIMovement* movement = AICarMovement.Get()) movement->NitroExpires();
    if (m_RemindNitroChannel) m_RemindNitroChannel->RaiseEvent(false);
}

void GameProgressManager::CompletedRace() {
    SetEnabled(false);
    AICarMovement = nullptr;
}

}  // namespace race
