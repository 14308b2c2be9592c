/*
 * Turns traffic rules into a list of cars sorted by the player road index that triggers them. Each
 * rule draws one trigger index, then picks among its conditions and, inside each one taken, among
 * its entries, using the same selection helper at both levels. Every draw is random, so the same
 * rules can give a different list each time, or an empty one.
 */
#include "race/StreetTraffic/GenerateStreetRacingAIData.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace race {
namespace {

// Calls take for the items drawn: each on its own draw u with 0 < u <= its rate, or, in one draw, the
// first item whose running sum of rates reaches u.
template <class Item, class Take>
void ForEachTaken(bool multi, const std::vector<Item>& items, Take&& take) {
    if (multi) {
        for (const Item& item : items) {
            const float u = engine::Random::value();
            if (u > 0.0f && u <= item.rate) take(item);
        }
        return;
    }
    // One draw picks at most one item. With rates 0.3 and 0.5, a draw of 0.6 passes 0.3 and stops
    // at 0.8, taking the second; a draw of 0.9 takes none.
    const float u = engine::Random::value();
    if (u <= 0.0f) return;
    float sum = 0.0f;
    for (const Item& item : items) {
        sum += item.rate;
        if (u <= sum) {
            take(item);
            return;
        }
    }
}

}  // namespace

std::vector<ExecuteAIData> GenerateStreetRacingAIData::GenerateAIData(std::span<const race::GenerateAIData> rules) {
    std::vector<ExecuteAIData> schedule;
    for (const race::GenerateAIData& rule : rules) HandleGenerateAIData(rule, schedule);
    // The sort is stable, so cars with the same trigger index keep the order in which the rules
    // made them.
    std::stable_sort(schedule.begin(), schedule.end(), [](const ExecuteAIData& a, const ExecuteAIData& b) {
        return a.executeIndex < b.executeIndex;
    });
    return schedule;
}

void GenerateStreetRacingAIData::HandleGenerateAIData(const race::GenerateAIData& rule,
                                                      std::vector<ExecuteAIData>& schedule) {
    // Drawn once per rule, so all its cars share one trigger index.
    const int32_t executeIndex = engine::Random::Range(rule.spawnIndexRate.x, rule.spawnIndexRate.y);
    ForEachTaken(rule.actionMulti, rule.actionConditions, [&](const ActionCondition& condition) {
        ForEachTaken(condition.actionMulti, condition.spawnData, [&](const SpawnData& spawn) {
            const float u = engine::Random::value();
            // A chosen entry must also pass this draw, so a group can be taken and still add no
            // car.
            if (u == 0.0f || u > spawn.rate) return;
            // The second test keeps a rate of 0 from passing when the draw is exactly 0.
            const bool same = engine::Random::value() <= spawn.sameDirectionRate && spawn.sameDirectionRate > 0.0f;
            const int32_t distance = engine::Random::Range(spawn.distanceRandom.x, spawn.distanceRandom.y);
            const float speed = engine::Random::Range(spawn.speedRandom.x, spawn.speedRandom.y);
            ExecuteAIData car;
            car.executeIndex = executeIndex;
            const bool oncoming = !spawn.moveLeftRight && !same;
            // With trigger index 100 and distance 20, an oncoming car is placed at 120 and any
            // other at 80, so a negative distance puts those ahead of the trigger. The result is
            // not limited to the road's length here.
            car.activeIndex = oncoming ? executeIndex + distance : executeIndex - distance;
            car.laneIndex = spawn.laneIndex;
            car.offset = spawn.offset;
            if (spawn.moveLeftRight) {
                car.direction = same ? ExecuteDirection::Right : ExecuteDirection::Left;
            } else {
                car.direction = same ? ExecuteDirection::Up : ExecuteDirection::Down;
            }
            car.speed = speed;
            car.isBigSize = spawn.isBigSize;
            schedule.push_back(car);
        });
    });
}

}  // namespace race
