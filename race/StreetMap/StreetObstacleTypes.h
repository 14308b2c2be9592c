#pragma once

namespace race {

// The street obstacles a street level places: a barrier in a lane that hits the player's street car
// once, with a trigger before it where traffic changes lane.
class StreetObstacleTypes {
public:
    static constexpr const char* kType = "StreetRacingObstacle";
    static constexpr const char* kCollisionChannel = "CarCollisionChannel";  // the street health's hit channel

    static void Register();
};

}  // namespace race
