#pragma once

#include "race/Track/LevelRoadMap.h"

namespace race {

// The root of a street-racing level: a level root with the countdown of its race.
class LevelRoadMapStreetRacing : public LevelRoadMap {
public:
    float TimePlay() const { return _timePlay; }

    float _timePlay = 0.0f;  // seconds of the level's countdown
};

}  // namespace race
