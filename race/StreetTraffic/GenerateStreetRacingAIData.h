#pragma once

#include <span>
#include <vector>

#include "race/StreetTraffic/ExecuteAIData.h"
#include "race/StreetTraffic/GenerateAIData.h"

namespace race {

// Rolls a street map's spawn rules into a schedule of traffic cars, drawing through engine::Random.
class GenerateStreetRacingAIData {
public:
    // Every rule in order, then the cars sorted by the index at which they spawn.
    static std::vector<ExecuteAIData> GenerateAIData(std::span<const race::GenerateAIData> rules);
    // Appends the cars one rule schedules.
    static void HandleGenerateAIData(const race::GenerateAIData& rule, std::vector<ExecuteAIData>& schedule);
};

}  // namespace race
