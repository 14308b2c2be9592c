/*
 * Checks how an upgrade row turns a car's body level and bought steps into a price, a progress bar
 * and a buy button. The tests write the car's record directly and then call UpdateView, since the
 * row shows a changed record only after a refresh. A first refresh sets the bar at once and later
 * ones animate it. A purchase takes cash, raises the row's own level and reports through a
 * callback, which here only collects the step counts and leaves the record as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/Garage/Upgrade/UpgradeOptionView.h"
#include "menus/Garage/Upgrade/UpgradeProgressGraphic.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/Finance/FinanceElementData.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/support/GarageFixture.h"

namespace {

using engine::GameObject;
using state::UpgradeType;

// One row of the tier table: a record going in and the values expected out. The bought count runs
// over the whole cost table, while progress counts within the current tier, so 3 bought at body
// level 2 is step 1 of 2.
struct TierCase {
    int32_t bodyLevel;
    int32_t bought;
    bool isMax;
    int32_t cost;
    int32_t steps;     // of the tier
    int32_t progress;  // bought within the tier
};

// A speed row of the panel on the garage catalogue's first car, whose speed table is [501, 1001, 1502, 2002].
class UpgradeOptionViewTest : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        Load();
        // The expected values fit entries read as price times 100 plus tier: 501 and 1001 are
        // prices 5 and 10 in tier 1, 1502 and 2002 are 15 and 20 in tier 2.
        car1->upgradeSpeedCost = {501, 1001, 1502, 2002};
        car1->SetUpUpgradeLevel(Record("car_01"));
        GameObject* go = GameObject::Create("Speed");
        row = go->AddComponent<menus::UpgradeOptionView>();
        row->m_FinanceData = finance;
        row->gameInfoData = gameInfo;
        row->m_Fill = Child(*go, "Fill")->AddComponent<engine::Image>();
        row->m_LevelAmount = Child(*go, "Level")->AddComponent<engine::Text>();
        row->m_Price = Child(*go, "Price")->AddComponent<engine::Text>();
        row->m_ButtonUpgrade = Child(*go, "Button");
        row->m_IsFullObject = Child(*go, "Full");
        row->m_Fx = Child(*go, "Fx");
        row->_progressGraphic = Child(*go, "Graphic")->AddComponent<menus::UpgradeProgressGraphic>();
        row->OnUpgrade = [this](int32_t steps) { upgrades.push_back(steps); };
        // Counts the calls and ignores the flag, so a test can tell that an incomplete tier
        // reports nothing.
        row->OnOptionIsMax = [this](bool) { ++maxReports; };
    }
    static GameObject* Child(GameObject& parent, const char* name) {
        return GameObject::Create(name, parent.transform());
    }
    void SetRecord(int32_t bodyLevel, int32_t speedSteps) {
        car1->upgradeData->bodyLevel = bodyLevel;
        car1->upgradeData->maxSpeedLevel = speedSteps;
    }
    int32_t Cash() const { return finance->GetFinanceElement(state::FinanceType::Cash)->Value(); }

    menus::UpgradeOptionView* row = nullptr;
    std::vector<int32_t> upgrades;  // step counts reported after purchases
    int maxReports = 0;
};

class TierTest : public UpgradeOptionViewTest, public ::testing::WithParamInterface<TierCase> {};

// A complete tier still gives the price of the next entry, so level 1 with 2 bought costs 15. With
// all 4 bought no entry is left and the cost is 0. Body level 3 has no entries of its own and
// gives the same result as the last tier.
INSTANTIATE_TEST_SUITE_P(Steps, TierTest,
                         ::testing::Values(TierCase{1, 0, false, 5, 2, 0}, TierCase{1, 1, false, 10, 2, 1},
                                           TierCase{1, 2, true, 15, 2, 2}, TierCase{2, 2, false, 15, 2, 0},
                                           TierCase{2, 3, false, 20, 2, 1}, TierCase{2, 4, true, 0, 2, 2},
                                           TierCase{3, 4, true, 0, 2, 2}));

TEST_P(TierTest, TheTierOfTheBodyLevelGivesStepsPriceAndMaximum) {
    const TierCase& c = GetParam();
    SetRecord(c.bodyLevel, c.bought);
    EXPECT_EQ(row->CheckIsMax(*car1, UpgradeType::Speed), c.isMax);
    const menus::UpgradeTierSteps steps = row->IsMax(*car1, UpgradeType::Speed);
    EXPECT_EQ(steps.cost, c.cost);
    EXPECT_EQ(steps.stepUpgradeInLevel, c.steps);
    EXPECT_EQ(steps.displayProgress, c.progress);
}

TEST_F(UpgradeOptionViewTest, TheRowShowsItsStepsPriceAndButtonUntilTheTierIsComplete) {
    SetRecord(1, 1);
    row->UpdateView(*car1, UpgradeType::Speed);
    EXPECT_EQ(row->m_LevelAmount->text(), "<color=#ffffff>1</color>/2");
    EXPECT_EQ(row->m_Price->text(), "10<sprite=0>");
    EXPECT_FLOAT_EQ(row->m_Fill->fillAmount(), 0.5f);
    EXPECT_TRUE(row->m_ButtonUpgrade->activeSelf());
    EXPECT_FALSE(row->m_IsFullObject->activeSelf());
    EXPECT_EQ(maxReports, 0);

    SetRecord(1, 2);
    // Without this toggle the refresh would count as a later one, and the bar would still be on
    // its way when the full amount is checked below.
    row->gameObject()->SetActive(false);  // shown again: a fresh display, not animated
    row->gameObject()->SetActive(true);
    row->UpdateView(*car1, UpgradeType::Speed);
    EXPECT_TRUE(row->OptionIsMax());
    EXPECT_EQ(maxReports, 1);
    EXPECT_FALSE(row->m_ButtonUpgrade->activeSelf());
    EXPECT_TRUE(row->m_IsFullObject->activeSelf());
    EXPECT_FLOAT_EQ(row->m_Fill->fillAmount(), 1.0f);
}

TEST_F(UpgradeOptionViewTest, ATierWithoutStepsShowsCompleteInsteadOfDividingByZero) {
    // The shortened table has entries for tier 1 only, so body level 2 has zero steps and the fill
    // would be 0 divided by 0.
    car1->upgradeSpeedCost = {501, 1001};
    SetRecord(2, 2);
    row->UpdateView(*car1, UpgradeType::Speed);
    EXPECT_TRUE(row->OptionIsMax());
    EXPECT_FLOAT_EQ(row->m_Fill->fillAmount(), 1.0f);
    EXPECT_EQ(row->m_LevelAmount->text(), "<color=#ffffff>0</color>/0");
}

TEST_F(UpgradeOptionViewTest, ARefreshAfterTheFirstMovesTheBarBehindTheFxOver0_6Seconds) {
    SetRecord(1, 0);
    row->UpdateView(*car1, UpgradeType::Speed);
    SetRecord(1, 1);
    row->UpdateView(*car1, UpgradeType::Speed);
    EXPECT_TRUE(row->m_Fx->activeSelf());
    Frames(15);  // 0.3 s
    EXPECT_GT(row->m_Fill->fillAmount(), 0.0f);
    EXPECT_LT(row->m_Fill->fillAmount(), 0.5f);
    // Together with the 15 frames before, this makes 31 frames or 0.62 s, just past the end of the
    // 0.6 s movement.
    Frames(16);
    EXPECT_FALSE(row->m_Fx->activeSelf());
    EXPECT_FLOAT_EQ(row->m_Fill->fillAmount(), 0.5f);
    EXPECT_EQ(row->m_LevelAmount->text(), "<color=#ffffff>1</color>/2");
}

TEST_F(UpgradeOptionViewTest, BuyingAStepDebitsItsPriceOrChangesNothingWithoutTheCash) {
    SetRecord(1, 0);
    row->UpdateView(*car1, UpgradeType::Speed);
    gameInfo->Data()->SetCountTriggerOffer2(4);
    // Adding the difference sets the balance to exactly 7 whatever the fixture started with. The
    // first step costs 5 and leaves 2, too little for a second purchase at 5.
    finance->IncreaseFinance(state::FinanceType::Cash, 7 - Cash(), "test", "debug");
    row->OnClick_Upgrade();
    EXPECT_EQ(Cash(), 2);
    EXPECT_EQ(upgrades, (std::vector<int32_t>{1}));
    EXPECT_EQ(row->CurrentLevel(), 1);
    // The purchase also resets this counter, which was set to 4 above so that the reset can be
    // seen.
    EXPECT_EQ(gameInfo->Data()->CountTriggerOffer2(), 0);

    row->UpdateView(*car1, UpgradeType::Speed);  // the record still says 0 bought: price 5 again
    row->OnClick_Upgrade();
    EXPECT_EQ(Cash(), 2) << "not enough cash: nothing changes";
    EXPECT_EQ(upgrades.size(), 1u);
}

}  // namespace
