#pragma once

namespace state {

// Reports a finished street race.
class IStreetRacingCompleted {
public:
    virtual ~IStreetRacingCompleted() = default;
    // km: distance of the race; answers the total over all races.
    virtual float LevelCompleted(float km, bool isWin, bool isReplay) = 0;
};

}  // namespace state
