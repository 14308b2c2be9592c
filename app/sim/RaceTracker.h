#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/sim/SeasonReport.h"

namespace race {
class GamePlayManager;
}

namespace app::sim {

// Follows the races one after another: the start (the player's car takes control), the finish, and the
// end of the chain behind it (the next start screen stands), noting what the season report prints.
class RaceTracker {
public:
    static constexpr float kMovedMetres = 1.0f;  // a car has gone on when it drove this far

    // Once per frame, with the race director (or none) and whether a start screen waits for the player.
    void Update(race::GamePlayManager* director, bool startScreenReady, bool advertShowing);
    // The race whose chain has ended, once.
    std::optional<RaceRecord> TakeFinished();

    bool racing() const { return m_Phase == Phase::Racing; }
    // Something moved on since the last frame: a start, a finish, or the player's car down the road.
    bool progressed() const { return m_Progressed; }

private:
    enum class Phase { Waiting, Racing, Chain };

    void Begin(race::GamePlayManager& director);
    void Finish(race::GamePlayManager& director, bool crossed);

    Phase m_Phase = Phase::Waiting;
    RaceRecord m_Current;                     // the race under way or in its chain
    std::map<std::string, int64_t> m_Wallet;  // balances at the finish
    std::optional<RaceRecord> m_Finished;     // ended, not yet taken
    double m_StartTime = 0.0;                 // game time of the start
    float m_Distance = 0.0f;                  // the player's metres at the last frame
    bool m_AdvertShowing = false;             // at the last frame
    bool m_Progressed = false;
};

}  // namespace app::sim
