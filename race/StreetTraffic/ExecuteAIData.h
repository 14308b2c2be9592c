#pragma once

#include <cstdint>
#include <string>

#include "race/StreetTraffic/ExecuteDirection.h"

namespace race {

// One scheduled traffic car.
struct ExecuteAIData {
    bool isExecute = false;                         // already spawned
    int32_t executeIndex = 0;                       // the player road index at which it spawns
    int32_t activeIndex = 0;                        // the road index at which it is placed
    int32_t laneIndex = 0;                          // its lane (lane cars)
    float offset = 0.0f;                            // where along the segment it crosses (crossing cars)
    ExecuteDirection direction = ExecuteDirection::Up;
    float speed = 0.0f;                             // its push force
    bool isBigSize = false;                         // a big body

    // "ActiveIndex: {activeIndex}_{offset} Index: {executeIndex} _ Lane: {laneIndex} _ Direction: {name} _
    // Speed: {speed}", for logs.
    std::string ToString() const;
};

}  // namespace race
