#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace race {

// One kind of traffic car a condition may spawn.
struct SpawnData {
    float rate = 0.0f;               // chance of spawning it, 0 to 1
    bool moveLeftRight = false;      // a car crossing the road
    int32_t laneIndex = 0;           // its lane (lane cars)
    float offset = 0.0f;             // where along the segment it crosses, as a share of its length
    float sameDirectionRate = 0.0f;  // chance of driving the player's way (or crossing to the right)
    engine::Vector2Int distanceRandom;  // road points between trigger and spawn, upper end excluded
    engine::Vector2 speedRandom;        // range of its push force
    bool isBigSize = false;             // a big body
};

// A group of spawns taken together.
struct ActionCondition {
    float rate = 0.0f;                 // chance of the group, 0 to 1
    bool actionMulti = false;          // each entry drawn on its own, else one entry by running sum
    std::vector<SpawnData> spawnData;  // the entries
};

// A traffic spawn rule of a street map.
struct GenerateAIData {
    engine::Vector2Int spawnIndexRate;               // player road index that triggers it, upper end excluded
    bool actionMulti = false;                        // each condition drawn on its own, else one by running sum
    std::vector<ActionCondition> actionConditions;  // the groups
};

}  // namespace race
