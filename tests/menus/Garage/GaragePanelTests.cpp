/*
 * Checks the parts of the garage around the list: when a stat has no upgrade step left, how the
 * stats panel draws numbers, bars and stars, and how game state reaches the garage's static data.
 * The upgrade tests feed a body and its record straight into GarageManager::IsMax. The panel tests
 * build the widget by hand, call it and read its texts, fills and colours. The last test installs
 * the seams first, because the reward and the body change travel through them.
 */
#include <gtest/gtest.h>

#include "core/GameUtilities/GameConfig.h"
#include "core/GameUtilities/SpeedUnitsUtility.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/Garage/GarageManager.h"
#include "menus/Garage/GarageProperties.h"
#include "menus/Garage/GarageSeams.h"
#include "menus/Garage/GarageViewHandle.h"
#include "menus/Garage/Upgrade/UpgradeManager.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/Seams/GarageRewardHook.h"
#include "state/support/VehicleFixture.h"

namespace {

using menus::GarageManager;
using state::UpgradeType;

// A body level and the number of steps bought, with the answer IsMax should give.
struct IsMaxCase {
    const char* name;
    int32_t bodyLevel;
    int32_t bought;
    bool isMax;
};

class GarageIsMaxTest : public VehicleFixture, public testing::WithParamInterface<IsMaxCase> {};

// Steps are cost × 100 + the body level they need; counting stops at the first step above the level.
TEST_P(GarageIsMaxTest, AStatIsAtItsMaximumOnceEveryStepOfItsLevelIsBought) {
    const IsMaxCase& c = GetParam();
    state::VehicleBodyDataSO* body = Body("car");
    // 501 is a step of cost 5 that needs level 1, and 2503 one of cost 25 that needs level 3.
    // Level 1 therefore opens two steps, level 2 four and level 3 all five.
    body->upgradeSpeedCost = {501, 1001, 1502, 2002, 2503};
    body->SetUpUpgradeLevel(Record("car", c.bodyLevel, c.bought));
    // The maximum moves with the body level: two steps bought are the maximum at level 1 but not
    // at level 2, where four are open.
    EXPECT_EQ(GarageManager::IsMax(body, c.bought, UpgradeType::Speed), c.isMax);
}

INSTANTIATE_TEST_SUITE_P(
    Tiers, GarageIsMaxTest,
    testing::Values(IsMaxCase{"LevelOneNoStep", 1, 0, false}, IsMaxCase{"LevelOneOneStep", 1, 1, false},
                    IsMaxCase{"LevelOneDone", 1, 2, true}, IsMaxCase{"LevelTwoOpensTwoMore", 2, 2, false},
                    IsMaxCase{"LevelTwoDone", 2, 4, true}, IsMaxCase{"LevelThreeLast", 3, 4, false},
                    IsMaxCase{"AllBought", 3, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleFixture, AnEmptyUpgradeTableIsAlwaysAtItsMaximum) {
    state::VehicleBodyDataSO* body = Body("bare");
    // With no steps in the table, zero bought already counts as complete. A null body gives the
    // same answer.
    EXPECT_TRUE(GarageManager::IsMax(body, 0, UpgradeType::Handling));
    EXPECT_TRUE(GarageManager::IsMax(nullptr, 0, UpgradeType::Speed));
}

class GaragePropertiesTest : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        engine::GameObject* root = engine::GameObject::Create("Stats");
        stats = root->AddComponent<menus::GarageProperties>();
        stats->carName = Child(*root, "Name")->gameObject()->AddComponent<engine::Text>();
        // The name's rect is the one Child added to the same object, so this lookup finds it.
        stats->carNameRect = stats->carName->GetComponent<engine::RectTransform>();
        stats->starRect = Child(*root, "Stars");
        stats->midStar = Child(*root, "Mid")->gameObject()->AddComponent<engine::Image>();
        stats->endStar = Child(*root, "End")->gameObject()->AddComponent<engine::Image>();
        for (menus::GaragePropertiesElement& element : stats->elements) {
            element.baseFill = Child(*root, "Base")->gameObject()->AddComponent<engine::Image>();
            element.addFill = Child(*root, "Add")->gameObject()->AddComponent<engine::Image>();
            element.amount = Child(*root, "Amount")->gameObject()->AddComponent<engine::Text>();
        }
        body = Body("car");
        body->bodyName = "Falcon";
        body->baseSpeed = 200;
        body->baseAcceleration = 50;
        body->baseHandling = 40;
    }
    void TearDown() override {
        // The unit choice is static and outlives the test, which may leave it at km/h, so it is
        // put back here.
        core::SpeedUnitsUtility::ChangeToMPH();
        VehicleFixture::TearDown();
    }
    static engine::RectTransform* Child(engine::GameObject& parent, const char* name) {
        // The rect is added as the object is made, so the texts and images placed on it afterwards
        // share that rect.
        return engine::GameObject::Create(name, parent.transform())->AddComponent<engine::RectTransform>();
    }
    std::string Amount(size_t i) const { return stats->elements[i].amount->text(); }

    menus::GarageProperties* stats = nullptr;
    state::VehicleBodyDataSO* body = nullptr;
};

TEST_F(GaragePropertiesTest, BarsShowTheBaseAndTheUpgradeInDisplayUnitsForAllThreeStats) {
    core::SpeedUnitsUtility::ChangeToMPH();
    body->SetUpUpgradeLevel(Record("car", 2));
    // The three numbers are totals including the upgrade, not increments: 250 against a base of
    // 200 means 50 gained.
    stats->SetUp(body, 250, 75, 40);
    EXPECT_EQ(stats->carName->text(), "Falcon");
    // The base of 200 converts to about 124.3 and the gain of 50 to about 31.1, each rounded on
    // its own.
    EXPECT_EQ(Amount(0), "124 <color=#FFD200>+31");
    // The gain of 25 converts to about 15.5 and rounds up to 16.
    EXPECT_EQ(Amount(1), "31 <color=#FFD200>+16") << "acceleration is converted like speed";
    // The total equals the base of 40, so no gain is appended.
    EXPECT_EQ(Amount(2), "25");
    // The bars use the unconverted values, so the chosen unit changes the text but not the fill.
    // The second bar holds the total, not just the gain.
    EXPECT_FLOAT_EQ(stats->elements[0].baseFill->fillAmount(), 200.0f / 304.0f);
    EXPECT_FLOAT_EQ(stats->elements[0].addFill->fillAmount(), 250.0f / 304.0f);
    EXPECT_FLOAT_EQ(stats->elements[1].addFill->fillAmount(), 75.0f / 125.0f);
    EXPECT_FLOAT_EQ(stats->elements[2].addFill->fillAmount(), 40.0f / 80.0f);
    // Level 2 lights the middle star and leaves the end star for level 3.
    EXPECT_EQ(stats->midStar->color(), core::GameConfig::StarActiveColor);
    EXPECT_EQ(stats->endStar->color(), core::GameConfig::StarNormalColor);

    core::SpeedUnitsUtility::ChangeToKmPerHour();
    // Totals of 0 lie below the base, and the panel must then show neither a negative gain nor a
    // second bar.
    stats->SetUp(body, 0, 0, 0);
    EXPECT_EQ(Amount(0), "200") << "a body without a record shows only its base";
    EXPECT_FLOAT_EQ(stats->elements[0].addFill->fillAmount(), 0.0f);
}

TEST_F(GaragePropertiesTest, TheLevelUpEffectLandsOnTheNewStar) {
    stats->levelUpEffect = Child(*stats->gameObject(), "LevelUp");
    // The effect starts hidden, so the later check proves that the update switched it on.
    stats->levelUpEffect->gameObject()->SetActive(false);
    stats->UpdateStarWithAnimation(2);
    // The effect is moved under the star just reached: the middle one for level 2, the end one for
    // level 3.
    EXPECT_EQ(stats->levelUpEffect->parent(), stats->midStar->transform());
    EXPECT_TRUE(stats->levelUpEffect->gameObject()->activeSelf());
    stats->UpdateStarWithAnimation(3);
    EXPECT_EQ(stats->levelUpEffect->parent(), stats->endStar->transform());
    EXPECT_EQ(stats->endStar->color(), core::GameConfig::StarActiveColor);
}

TEST_F(VehicleFixture, GameStateReachesTheGaragesStaticsThroughItsSeams) {
    menus::GarageSeams::Install();
    state::VehicleBodyDataSO* won = Body("won");
    EXPECT_FALSE(state::GarageRewardHook::Get()->RewardVehicleData(won)) << "the garage is not shown";
    // The reward was not taken at once but is kept in the view handle's static state, where the
    // garage can find it later.
    EXPECT_TRUE(menus::GarageViewHandle::HasReward().hasReward);
    // A count other than zero is set first, so the 0 below can only come from the body change.
    menus::UpgradeManager::SetCurrentOpenViewWithMaxOption(3);
    engine::AssetDatabase::Create<state::PlayerVehicle>("PlayerVehicle")->OnBodyChange();
    EXPECT_EQ(menus::UpgradeManager::CurrentOpenViewWithMaxOption(), 0) << "a new race body zeroes the count";
}

}  // namespace
