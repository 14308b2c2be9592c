/*
 * Checks how a vehicle body turns its base values, its cost tables and an attached upgrade record
 * into stats, levels and template keys, and how the record itself passes through JSON. The fixture
 * supplies the bodies and records; SetUpUpgradeLevel is what links the two, and a body without a
 * record falls back to its base stats and level 1. The helpers for packed costs, boost and gearing
 * are called directly, without a body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "platform/json/JsonRecord.h"
#include "state/Vehicle/VehicleUpgradeUtility.h"
#include "state/support/VehicleFixture.h"

namespace {

using state::UpgradeType;
using state::VehicleBodyDataSO;
using state::VehicleColorDataSO;
using state::VehicleUpgradeUtility;

using VehicleBodyDataTest = VehicleFixture;

TEST_F(VehicleBodyDataTest, StatsAddTheBoughtStepsWithTheDefaultCarGainingMore) {
    struct Case {
        bool isDefault;
        int32_t speed, acceleration, handling;
    };
    // Record gives body level 1, then 2 speed, 3 acceleration and 4 handling steps. The default
    // car gains 4, 6 and 2 per step: 100 + 2*4 = 108, 50 + 3*6 = 68, 20 + 4*2 = 28. Another car
    // gains 3, 4 and 1: 106, 62 and 24.
    const std::vector<Case> cases = {{true, 108, 68, 28}, {false, 106, 62, 24}};
    for (const Case& c : cases) {
        VehicleBodyDataSO* body = Body(c.isDefault ? "default" : "other");
        body->baseSpeed = 100;
        body->baseAcceleration = 50;
        body->baseHandling = 20;
        body->isDefault = c.isDefault;
        body->SetUpUpgradeLevel(Record(body->id, 1, 2, 3, 4));
        EXPECT_EQ(body->Speed(), c.speed) << body->id;
        EXPECT_EQ(body->Acceleration(), c.acceleration) << body->id;
        EXPECT_EQ(body->Handling(), c.handling) << body->id;
    }
}

TEST_F(VehicleBodyDataTest, FullUpgradeSpeedCountsTheSpeedTableAndAnEmptyTableLeavesTheBase) {
    VehicleBodyDataSO* body = Body("car");
    body->baseSpeed = 100;
    EXPECT_EQ(body->MaxSpeedUpgrade(), 100) << "no speed step to buy";
    body->upgradeSpeedCost = {501, 1001, 1502, 2002, 2502};
    // Five table entries mean five steps, so 100 + 5*3 = 115, and 100 + 5*4 = 120 once the car is
    // the default. No record is attached: the length of the table counts here, not the steps
    // bought.
    EXPECT_EQ(body->MaxSpeedUpgrade(), 115);
    body->isDefault = true;
    EXPECT_EQ(body->MaxSpeedUpgrade(), 120);
}

TEST_F(VehicleBodyDataTest, EachStatHasItsTableAndAnUpgradeEntrySplitsIntoCostAndRequiredLevel) {
    VehicleBodyDataSO* body = Body("car");
    // The three tables differ in length and content, so an answer taken from the wrong stat cannot
    // compare equal.
    body->upgradeSpeedCost = {1};
    body->upgradeAccCost = {2, 2};
    body->upgradeHandlingCost = {3, 3, 3};
    EXPECT_EQ(body->GetUpgradeCost(UpgradeType::Speed), body->upgradeSpeedCost);
    EXPECT_EQ(body->GetUpgradeCost(UpgradeType::Acceleration), body->upgradeAccCost);
    EXPECT_EQ(body->GetUpgradeCost(UpgradeType::Handling), body->upgradeHandlingCost);
    EXPECT_EQ(body->GetUpgradeCost(static_cast<UpgradeType>(7)), body->upgradeSpeedCost) << "anything else";

    // An entry packs two numbers in decimal: the last two digits are the required level, the rest
    // is the cost. So 1502 is cost 15 at level 2, 123456 is cost 1234 at level 56, and 2 has no
    // hundreds, hence cost 0.
    const std::vector<std::array<int32_t, 3>> entries = {
        {501, 5, 1}, {1502, 15, 2}, {2, 0, 2}, {123456, 1234, 56}};
    for (const auto& [entry, cost, level] : entries) {
        EXPECT_EQ(VehicleUpgradeUtility::UpgradeEntryCost(entry), cost) << entry;
        EXPECT_EQ(VehicleUpgradeUtility::UpgradeEntryRequiredLevel(entry), level) << entry;
    }
}

TEST_F(VehicleBodyDataTest, BoostAndGearingFollowAcceleration) {
    EXPECT_FLOAT_EQ(VehicleUpgradeUtility::AccToBoost(0), 3950.0f);
    // Together with the value at 0 this fits 65 boost per acceleration point: 3950 + 100*65 =
    // 10450.
    EXPECT_FLOAT_EQ(VehicleUpgradeUtility::AccToBoost(100), 10450.0f);
    // The three gearing points lie on one line of 0.16 per acceleration point: 70 to 95 adds
    // 25*0.16 = 4, and 70 down to 20 takes off 50*0.16 = 8.
    EXPECT_FLOAT_EQ(VehicleUpgradeUtility::AccToDiffGearing(70), 8.5f);
    EXPECT_FLOAT_EQ(VehicleUpgradeUtility::AccToDiffGearing(95), 12.5f);
    EXPECT_FLOAT_EQ(VehicleUpgradeUtility::AccToDiffGearing(20), 0.5f);
}

TEST_F(VehicleBodyDataTest, BodyAndUpgradeLevelsReadTheRecordAndAreOneWithoutIt) {
    VehicleBodyDataSO* body = Body("car");
    EXPECT_EQ(body->BodyLevel(), 1);
    EXPECT_EQ(body->UpgradeLevel(), 1);
    // The body level follows the record up to 3, while the upgrade level stops at 2, so the two
    // part ways in the last row.
    const std::vector<std::array<int32_t, 3>> cases = {{1, 1, 1}, {2, 2, 2}, {3, 3, 2}};
    for (const auto& [level, bodyLevel, upgradeLevel] : cases) {
        body->SetUpUpgradeLevel(Record("car", level));
        EXPECT_EQ(body->BodyLevel(), bodyLevel) << level;
        EXPECT_EQ(body->UpgradeLevel(), upgradeLevel) << level;
    }
}

TEST_F(VehicleBodyDataTest, StatsWithoutARecordAreTheBaseWithAnError) {
    VehicleBodyDataSO* body = Body("car");
    body->baseSpeed = 140;
    body->baseAcceleration = 60;
    body->baseHandling = 30;
    // The capture must exist before the stats are asked for, because the last check reads the
    // error from it.
    engine::ScopedLogCapture log;
    EXPECT_EQ(body->Speed(), 140);
    EXPECT_EQ(body->Acceleration(), 60);
    EXPECT_EQ(body->Handling(), 30);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Stats of car asked without an upgrade record"));
}

TEST_F(VehicleBodyDataTest, HugeSavedStepCountsStayInRange) {
    VehicleBodyDataSO* body = Body("car");
    body->baseSpeed = 100;
    // The gain of 2147483647 steps does not fit int32_t, so the speed has to stop at the maximum
    // instead of wrapping to a negative number.
    body->SetUpUpgradeLevel(Record("car", 1, std::numeric_limits<int32_t>::max()));
    EXPECT_EQ(body->Speed(), std::numeric_limits<int32_t>::max());
}

TEST_F(VehicleBodyDataTest, EnablingResetsTheRunTimeFieldsToTheDefaultColour) {
    VehicleColorDataSO* white = Entry<VehicleColorDataSO>("c_1");
    VehicleColorDataSO* red = Entry<VehicleColorDataSO>("c_2");
    VehicleBodyDataSO* body =
        Entry<VehicleBodyDataSO>("car", state::VehicleUnlockType::CASH, 100,
                                 [white](VehicleBodyDataSO& b) { b.defaultColor = white; });
    EXPECT_EQ(body->currentColor, white);
    body->Unlock();
    body->isDefault = true;
    body->SetUpUpgradeLevel(Record("car", 2));
    body->currentUnlockColor.insert(red);
    body->currentColor = red;

    // Enabling must drop what the lines above set. The owned colours go back to a set holding the
    // default colour, not to an empty one.
    body->OnEnable();
    EXPECT_FALSE(body->isUnlock);
    EXPECT_FALSE(body->isDefault);
    EXPECT_EQ(body->upgradeData, nullptr);
    EXPECT_EQ(body->currentUnlockColor, (std::unordered_set<const VehicleColorDataSO*>{white}));
    EXPECT_EQ(body->currentColor, white);
    EXPECT_EQ(body->ToString(), "car");
    EXPECT_TRUE(body->neverUnload());
}

TEST_F(VehicleBodyDataTest, BodyTemplatesAreKeyedPerStarLevel) {
    VehicleBodyDataSO* body = Body("car");
    body->body = {"car_lv1", "car_lv2", "car_lv3"};
    // Level 1 maps to index 0 of the keys. Levels outside 1 to 3 take the nearest end: 0 gives the
    // first key and 9 the third.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {1, "car_lv1"}, {2, "car_lv2"}, {3, "car_lv3"}, {0, "car_lv1"}, {9, "car_lv3"}};
    for (const auto& [level, key] : cases) EXPECT_EQ(body->BodyTemplate(level), key) << level;
}

TEST(UpgradeData, WritesItsMembersInOrderAndReadsThemBack) {
    const state::UpgradeData record{"car_03", 2, 5, 4, 3};
    const std::string text = platform::JsonRecords::Write(record, platform::JsonStyle::Compact);
    // The whole text is compared, so renaming or reordering a member of the record breaks this
    // check.
    EXPECT_EQ(text,
              R"({"id":"car_03","bodyLevel":2,"maxSpeedLevel":5,"accelerationLevel":4,"handlingLevel":3})");
    const auto read = platform::JsonRecords::Read<state::UpgradeData>(text);
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.value->id, "car_03");
    EXPECT_EQ(read.value->bodyLevel, 2);
    EXPECT_EQ(read.value->maxSpeedLevel, 5);
    EXPECT_EQ(read.value->accelerationLevel, 4);
    EXPECT_EQ(read.value->handlingLevel, 3);
    const auto fresh = platform::JsonRecords::Read<state::UpgradeData>(R"({"id":"car_01"})");
    ASSERT_TRUE(fresh.value);
    EXPECT_EQ(fresh.value->bodyLevel, 1) << "a new record starts at level 1";
}

}  // namespace
