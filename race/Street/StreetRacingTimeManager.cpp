/*
 * Counts play time down and handles running out. Initialization must set the seconds before
 * StartRace, which starts counting and zeroes the time-out count but leaves the clock alone.
 * Update raises the time, then calls TimeOut at zero or below, and Revive resumes the count.
 */
#include "race/Street/StreetRacingTimeManager.h"

#include "core/EventChannels/Channels.h"
#include "engine/core/Time.h"
#include "race/Street/StreetRacingTracking.h"

namespace race {

void StreetRacingTimeManager::OnEnable() {
    if (_onClick_Revive_Channel) _onClick_Revive_Channel->OnEventRaised.Add(this, &StreetRacingTimeManager::Revive);
}

void StreetRacingTimeManager::OnDisable() {
    if (_onClick_Revive_Channel)
        _onClick_Revive_Channel->OnEventRaised.Remove(this, &StreetRacingTimeManager::Revive);
}

void StreetRacingTimeManager::Initialization(float seconds) {
    initializationTime = currentTime = seconds;
}

// With 60 seconds at the start and 45 left, the elapsed share is 0.25.
void StreetRacingTimeManager::UpdateTime() {
    // A level without play time counts as run out.
    const float elapsed = initializationTime > 0.0f ? 1.0f - currentTime / initializationTime : 1.0f;
    if (_timeChange_Channel) _timeChange_Channel->RaiseEvent({currentTime, elapsed});
}

void StreetRacingTimeManager::StartRace() {
    isStart = true;
    timeUpTime = 0;
}

void StreetRacingTimeManager::Update() {
    if (!isStart) return;
    currentTime -= engine::Time::deltaTime();
    // This can raise a value just below 0, since TimeOut sets the clock to 0 afterwards.
    UpdateTime();
    if (currentTime <= 0.0f) TimeOut();
}

void StreetRacingTimeManager::TimeOut() {
    const int32_t timeOuts = timeUpTime++;
    isStart = false;
    if (timeOuts == 0) {
        // Without this a revive would lose the overshoot: -0.02 plus 10 gives 9.98.
        currentTime = 0.0f;
        engine::Time::SetTimeScale(0.0f);
        StreetRacingTracking::UserTimeUp();
        if (onDie_Channel) onDie_Channel->RaiseEvent(true);
    } else if (onEndGameChannel) {
        onEndGameChannel->RaiseEvent();
    }
}

void StreetRacingTimeManager::Revive() {
    isStart = true;
    engine::Time::SetTimeScale(1.0f);
    currentTime += _timeExtra;
}

}  // namespace race
