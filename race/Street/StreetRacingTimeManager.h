#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace core {
class BoolEventChannelSO;
class Vector2EventChannelSO;
class VoidEventChannelSO;
}  // namespace core

namespace race {

// The street race's countdown. The first time-out freezes the game for the revive offer, which adds
// _timeExtra seconds; the next ends the race.
class StreetRacingTimeManager : public engine::Component {
public:
    // The level's play time.
    void Initialization(float seconds);
    // Raises the seconds left and the elapsed share.
    void UpdateTime();
    void StartRace();
    bool IsAlive() const { return currentTime > 0.0f; }
    int32_t TimeUpTime() const { return timeUpTime; }
    float CurrentTime() const { return currentTime; }
    bool IsStart() const { return isStart; }
    // Counting again with the extra seconds, the game running.
    void Revive();
    // The race is over: the clock stops where it is.
    void OnRaceCompleted() { isStart = false; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // ------------------------------------------------------------------ set in the editor
    core::Vector2EventChannelSO* _timeChange_Channel = nullptr;  // seconds left, elapsed share
    core::VoidEventChannelSO* _onClick_Revive_Channel = nullptr;
    core::BoolEventChannelSO* onDie_Channel = nullptr;  // true: a time-out
    float _timeExtra = 0.0f;                            // seconds a revive adds
    core::VoidEventChannelSO* onEndGameChannel = nullptr;

private:
    void TimeOut();

    float initializationTime = 0.0f;  // the level's play time
    float currentTime = 0.0f;         // seconds left
    bool isStart = false;             // counting
    int32_t timeUpTime = 0;           // time-outs in this race
};

}  // namespace race
