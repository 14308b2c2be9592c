/*
 * Checks how traffic rules are turned into a list of cars for one race. A rule gives a trigger
 * index and chooses among its conditions, a chosen condition chooses among its spawn entries, and
 * an entry then draws its own rate, direction, distance and speed. The helpers fix all draws but
 * the one being tested. Where chance is the subject, 4000 seeded races are counted and the shares
 * are compared with the expected ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Random.h"
#include "race/StreetTraffic/GenerateStreetRacingAIData.h"

namespace {

using race::ExecuteDirection;
using race::GenerateAIData;
using race::SpawnData;

// A spawn that always happens, at a fixed distance from the trigger.
SpawnData Certain(bool crossing, float sameDirectionRate, int32_t distance) {
    SpawnData spawn;
    spawn.rate = 1.0f;
    spawn.moveLeftRight = crossing;
    spawn.laneIndex = 1;
    spawn.offset = 0.25f;
    spawn.sameDirectionRate = sameDirectionRate;
    // The upper end of a whole-number range is left out, so 10 to 11 can only give 10. The speed
    // range has equal ends for the same purpose.
    spawn.distanceRandom = {distance, distance + 1};
    spawn.speedRandom = {3000.0f, 3000.0f};
    return spawn;
}

// Builds a rule with one possible trigger index. multi sets how its conditions are chosen: each by
// its own draw, or one at most by running sum.
GenerateAIData RuleAt(int32_t index, bool multi, std::vector<race::ActionCondition> conditions) {
    GenerateAIData rule;
    rule.spawnIndexRate = {index, index + 1};
    rule.actionMulti = multi;
    rule.actionConditions = std::move(conditions);
    return rule;
}

}  // namespace

TEST(GenerateStreetRacingAIData, TheEntryDecidesDirectionAndWhereTheCarIsPlaced) {
    struct Case {
        const char* name;
        bool crossing;
        float sameDirectionRate;
        ExecuteDirection direction;
        int32_t activeIndex;  // trigger 100, distance 10
    };
    // The distance is subtracted from the trigger, 100 - 10 = 90, except for an oncoming car,
    // where it is added: 100 + 10 = 110. For crossing cars sameDirectionRate picks the side.
    const Case cases[] = {
        {"lane, same way", false, 1.0f, ExecuteDirection::Up, 90},
        {"lane, oncoming", false, 0.0f, ExecuteDirection::Down, 110},
        {"crossing to the right", true, 1.0f, ExecuteDirection::Right, 90},
        {"crossing to the left", true, 0.0f, ExecuteDirection::Left, 90},
    };
    engine::Random::InitState(3);
    for (const Case& c : cases) {
        const GenerateAIData rule = RuleAt(100, true, {{1.0f, true, {Certain(c.crossing, c.sameDirectionRate, 10)}}});
        // The generator takes a view of the rules, so a single rule is passed as its address and a
        // count of one.
        const std::vector<race::ExecuteAIData> schedule = race::GenerateStreetRacingAIData::GenerateAIData({&rule, 1});
        ASSERT_EQ(schedule.size(), 1u) << c.name;
        const race::ExecuteAIData& car = schedule.front();
        EXPECT_EQ(car.direction, c.direction) << c.name;
        EXPECT_EQ(car.executeIndex, 100) << c.name;
        EXPECT_EQ(car.activeIndex, c.activeIndex) << c.name;
        EXPECT_EQ(car.laneIndex, 1) << c.name;
        EXPECT_FLOAT_EQ(car.speed, 3000.0f) << c.name;
        EXPECT_FALSE(car.isExecute) << c.name;
    }
}

TEST(GenerateStreetRacingAIData, ConditionsAreDrawnOnTheirOwnOrOneByRunningSum) {
    struct Case {
        const char* name;
        bool multi;
        float rateA, rateB;
        double noCar, both;  // expected shares of races
    };
    // By running sum one draw serves both conditions: with 0.3 and 0.3, below 0.3 takes the first,
    // below 0.6 the second, and the other 0.4 gives no car. Drawn separately at 0.5, none and both
    // each come to 0.5 * 0.5 = 0.25.
    const Case cases[] = {
        {"one by running sum, summing to 0.6", false, 0.3f, 0.3f, 0.4, 0.0},
        {"one by running sum, summing to 1", false, 0.5f, 0.5f, 0.0, 0.0},
        {"each on its own", true, 0.5f, 0.5f, 0.25, 0.25},
    };
    constexpr int kRaces = 4000;
    engine::Random::InitState(11);
    for (const Case& c : cases) {
        const GenerateAIData rule = RuleAt(
            50, c.multi, {{c.rateA, true, {Certain(false, 1.0f, -5)}}, {c.rateB, true, {Certain(false, 0.0f, 5)}}});
        int none = 0;
        int both = 0;
        for (int race = 0; race < kRaces; ++race) {
            const size_t cars = race::GenerateStreetRacingAIData::GenerateAIData({&rule, 1}).size();
            none += cars == 0 ? 1 : 0;
            both += cars == 2 ? 1 : 0;
        }
        // Over 4000 races a share near one half has a standard error of about 0.008, so 0.03
        // leaves room for chance yet still tells the two ways of choosing apart.
        EXPECT_NEAR(static_cast<double>(none) / kRaces, c.noCar, 0.03) << c.name;
        EXPECT_NEAR(static_cast<double>(both) / kRaces, c.both, 0.03) << c.name;
    }
}

TEST(GenerateStreetRacingAIData, SpawnEntriesAreChosenTheSameTwoWaysThenDrawnOnTheirOwnRate) {
    struct Case {
        const char* name;
        bool multi;
        double up, down, both;  // expected shares of races with an Up car, a Down car, both
    };
    // Entries of rate 0.5: chosen with 0.5 each, then spawned with 0.5.
    const Case cases[] = {
        {"one by running sum", false, 0.25, 0.25, 0.0},
        {"each on its own", true, 0.25, 0.25, 0.0625},
    };
    constexpr int kRaces = 4000;
    engine::Random::InitState(5);
    for (const Case& c : cases) {
        SpawnData up = Certain(false, 1.0f, -5);
        SpawnData down = Certain(false, 0.0f, 5);
        up.rate = down.rate = 0.5f;
        // The rule has one condition with rate 1, so it is taken each time and c.multi affects
        // only the choice between the two entries.
        const GenerateAIData rule = RuleAt(10, true, {{1.0f, c.multi, {up, down}}});
        int ups = 0, downs = 0, both = 0;
        for (int race = 0; race < kRaces; ++race) {
            const auto schedule = race::GenerateStreetRacingAIData::GenerateAIData({&rule, 1});
            both += schedule.size() == 2 ? 1 : 0;
            // Each entry can add one car at most to a race, so counting cars by direction is the
            // same as counting races that have one.
            for (const race::ExecuteAIData& car : schedule) (car.direction == ExecuteDirection::Up ? ups : downs) += 1;
        }
        EXPECT_NEAR(static_cast<double>(ups) / kRaces, c.up, 0.03) << c.name;
        EXPECT_NEAR(static_cast<double>(downs) / kRaces, c.down, 0.03) << c.name;
        EXPECT_NEAR(static_cast<double>(both) / kRaces, c.both, 0.02) << c.name;
    }
}

TEST(GenerateStreetRacingAIData, TheScheduleIsSortedBySpawnIndex) {
    engine::Random::InitState(9);
    // The rules are given out of order, and with different directions, so the ascending result
    // cannot come from their order in the list.
    const std::vector<GenerateAIData> rules{RuleAt(300, true, {{1.0f, true, {Certain(false, 1.0f, -5)}}}),
                                            RuleAt(100, true, {{1.0f, true, {Certain(true, 1.0f, -5)}}}),
                                            RuleAt(200, true, {{1.0f, true, {Certain(false, 0.0f, 5)}}})};
    const auto schedule = race::GenerateStreetRacingAIData::GenerateAIData(rules);
    ASSERT_EQ(schedule.size(), 3u);
    EXPECT_EQ(schedule[0].executeIndex, 100);
    EXPECT_EQ(schedule[1].executeIndex, 200);
    EXPECT_EQ(schedule[2].executeIndex, 300);
}

TEST(ExecuteAIData, ItsTextNamesEveryField) {
    race::ExecuteAIData car;
    car.executeIndex = 100;
    car.activeIndex = 90;
    // 0.25 and 3000.5 are exact in binary, so the expected text does not depend on rounding.
    car.offset = 0.25f;
    car.laneIndex = 1;
    car.direction = ExecuteDirection::Right;
    car.speed = 3000.5f;
    EXPECT_EQ(car.ToString(), "ActiveIndex: 90_0.25 Index: 100 _ Lane: 1 _ Direction: Right _ Speed: 3000.5");
}
