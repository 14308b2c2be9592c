/*
 * Checks how the wheel and led databases pick rewards and the parts of computer cars. The tests
 * fill the lists by hand with registered entries, seed the shared random generator, draw many
 * times and compare the picks with the expected ids. Rewards come from locked entries alone, while
 * the computer-car wheel pick also draws owned ones. Seeding has to come before the draws, since
 * the picks advance the same generator that the last test reads back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/math/Random.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"
#include "state/support/VehicleFixture.h"

namespace {

using state::VehicleLedDatabase;
using state::VehicleLedDataSO;
using state::VehicleWheelDatabase;
using state::VehicleWheelDataSO;

class VehicleRewardPickTest : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        wheels = engine::AssetDatabase::Create<VehicleWheelDatabase>("VehicleWheelDatabase");
        leds = engine::AssetDatabase::Create<VehicleLedDatabase>("VehicleLedDatabase");
    }
    // A wheel per rarity, in this order; the owned ones marked.
    std::vector<VehicleWheelDataSO*> Wheels(const std::vector<std::pair<int32_t, bool>>& rarityAndOwned) {
        for (const auto& [rarity, owned] : rarityAndOwned) {
            // The id comes from the list size before the push, so entry n is w_n. That holds only
            // from an empty list: after the five wheels of the first case, an uncleared list would
            // start the next one at w_5.
            auto* wheel = Entry<VehicleWheelDataSO>("w_" + std::to_string(wheels->_database.size()));
            wheel->rarity = rarity;
            if (owned) wheel->Unlock();
            wheels->_database.push_back(wheel);
        }
        wheels->_default = wheels->_database.empty() ? nullptr : wheels->_database.front();
        return wheels->_database;
    }
    // The ids that 200 gift picks drew.
    std::set<std::string> DrawnGifts() const {
        std::set<std::string> drawn;
        // A pick without an item is skipped, so a list with nothing left to win gives an empty
        // set.
        for (int i = 0; i < 200; ++i)
            if (VehicleWheelDataSO* wheel = wheels->GetGiftReward().item) drawn.insert(wheel->id);
        return drawn;
    }

    VehicleWheelDatabase* wheels = nullptr;
    VehicleLedDatabase* leds = nullptr;
};

TEST_F(VehicleRewardPickTest, TheGiftIsDrawnOnlyFromTheLockedEntriesOfTheTopRarity) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, bool>> wheels;  // rarity, owned
        std::set<std::string> drawn;
        bool isFirstReward;
    };
    // In the first case the owned 5 is passed over and the two locked 3s tie, giving w_1 and w_3.
    // The second has only negative rarities locked, so -2 must win over -4; a maximum that started
    // at 0 would find nothing. The flag is true there with one wheel owned and false in the first
    // with two.
    const std::vector<Case> cases = {
        {"top group of two",
         {{1, true}, {3, false}, {5, true}, {3, false}, {2, false}},
         {"w_1", "w_3"},
         false},
        {"a single top entry", {{0, true}, {-4, false}, {-2, false}}, {"w_2"}, true},
        {"every wheel owned", {{1, true}, {2, true}}, {}, false},
        {"an empty list", {}, {}, false},
    };
    for (const Case& c : cases) {
        wheels->_database.clear();
        Wheels(c.wheels);
        engine::Random::InitState(42);
        EXPECT_EQ(DrawnGifts(), c.drawn) << c.name;
        EXPECT_EQ(wheels->GetGiftReward().isFirstReward, c.isFirstReward) << c.name;
    }
}

TEST_F(VehicleRewardPickTest, TheRewardLedFollowsTheSameRule) {
    for (const auto& [id, rarity, owned] : std::vector<std::tuple<const char*, int32_t, bool>>{
             {"led_0", 0, true}, {"led_1", 2, false}, {"led_2", 7, true}, {"led_3", 1, false}}) {
        auto* led = Entry<VehicleLedDataSO>(id);
        led->rarity = rarity;
        // Unlocked after Entry, because registration enables the asset and enabling drops the
        // unlock, as the OnEnable call below relies on.
        if (owned) led->Unlock();
        leds->database.push_back(led);
    }
    engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(leds->GetRewardLed().item->id, "led_1");
    EXPECT_FALSE(leds->GetRewardLed().isFirstReward) << "two kits are owned";
    leds->database[2]->OnEnable();
    EXPECT_TRUE(leds->GetRewardLed().isFirstReward);
}

TEST_F(VehicleRewardPickTest, ComputerCarsDrawAnyWheelOfTheList) {
    Wheels({{0, true}, {1, false}, {2, false}});
    engine::Random::InitState(3);
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(wheels->GetRandomWheel()->id);
    EXPECT_EQ(drawn, (std::set<std::string>{"w_0", "w_1", "w_2"}));
    wheels->_database.clear();
    EXPECT_EQ(wheels->GetRandomWheel(), nullptr);
}

TEST_F(VehicleRewardPickTest, ComputerCarsGetARandomLedOnlyAboveADrawOf08) {
    leds->defaultLed = Entry<VehicleLedDataSO>("led_default");
    for (const char* id : {"led_a", "led_b", "led_c"}) leds->database.push_back(Entry<VehicleLedDataSO>(id));
    engine::Random::InitState(11);
    const engine::RandomGenerator::State start = engine::Random::state();
    std::vector<VehicleLedDataSO*> picked;
    for (int i = 0; i < 100; ++i) picked.push_back(leds->GetRandomLed());

    // Rewinds to the state before the picks and repeats their draws: one value per pick, plus one
    // Range only when that value is above 0.8. An extra or missing draw in GetRandomLed would
    // shift all later comparisons.
    engine::Random::SetState(start);
    int random = 0;
    for (VehicleLedDataSO* led : picked) {
        const float draw = engine::Random::value();
        if (draw > 0.8f) {
            ++random;
            EXPECT_EQ(led, leds->database[static_cast<size_t>(engine::Random::Range(0, 3))]) << draw;
        } else {
            EXPECT_EQ(led, leds->defaultLed) << draw;
        }
    }
    // About 20 of 100 draws should exceed 0.8; the wide bounds only show that both branches ran.
    EXPECT_GT(random, 5);
    EXPECT_LT(random, 40);
    // With no leds listed the pick is null, even though defaultLed is still set.
    leds->database.clear();
    EXPECT_EQ(leds->GetRandomLed(), nullptr);
}

}  // namespace
