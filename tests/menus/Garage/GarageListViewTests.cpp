/*
 * Checks the garage list from layout to purchase: how many cells fit in a row, in which order
 * items appear, what a locked cell shows, and what a click on its unlock button does. Tests set up
 * catalogue items, player level and ownership first, since the cells take their state from them
 * when an update call fills the list. They then select an item and read the cells back through the
 * fixture's helpers. The purchase tests also follow the money or the adverts, and the unlock
 * reported to the recording click handler.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/log/Debug.h"
#include "menus/Garage/ButtonVehicleOptionUIConfig.h"
#include "menus/Garage/GarageListFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/Garage/VehicleArchivedData.h"
#include "state/RemoteConfig/IGarageDefaultLayout.h"

namespace {

using menus::GarageListView;
using menus::GarageTabView;
using state::VehicleUnlockType;

class GarageListViewTest : public GarageListFixture {
protected:
    static std::string TextOf(const engine::Text* text) { return text ? text->text() : "<none>"; }
    static std::string TextOf(const core::LocalizedTextComponent* text) {
        return text && text->Target() ? text->Target()->text() : "<none>";
    }
};

// Answers the remote default with a constant, so that the result depends only on the test case
// when no preference is stored.
class FixedLayout : public state::IGarageDefaultLayout {
public:
    explicit FixedLayout(int32_t layout) : m_Layout(layout) {}
    int32_t GetDefaultLayout() const override { return m_Layout; }

private:
    int32_t m_Layout;
};

// One width, preference and tab, with the geometry expected from them. For wheels fourthCell stays
// empty and is not compared.
struct LayoutCase {
    const char* name;
    float width;                        // of the safe view
    std::optional<int32_t> preference;  // "GarageDefaultLayout", none: the remote default (1)
    GarageTabView tab;
    int32_t itemInRow;
    float cellWidth;
    float contentHeight;
    engine::Vector2 fourthCell;  // anchored position of cell 3
};

class GarageLayoutTest : public GarageListViewTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(GarageLayoutTest, RowsWidthsAndPlacesFollowTheContentWidth) {
    const LayoutCase& c = GetParam();
    // Stored before the list is built, so the preference is in place for both Initialization
    // calls. Without it the remote value 1 decides and bodies appear one per row.
    if (c.preference) platform::PlayerPrefs::SetInt("GarageDefaultLayout", *c.preference);
    FixedLayout remote(1);
    GarageListView* list = MakeList(c.width, 7);
    list->defaultLayout = &remote;
    // MakeList has already run Initialization, but before defaultLayout was set, so it runs again
    // with the remote layout in place.
    list->Initialization(
        &click, [this] { return vehicle->GetGarageBody(); }, finance);
    // The sixth visible body makes the case tell: it fills two full rows of three, or one row of
    // four and one of two.
    bodies->_database.push_back(Body("car_05", VehicleUnlockType::CASH, 100));
    if (c.tab == GarageTabView::BODY) {
        list->UpdateBodyData(bodies->_database, true);
    } else {
        list->UpdateWheelData(wheels->_database, true);
    }
    // Four cells need 4 × 300 + 3 × 30 = 1290, so a width of 1080 holds three and 1400 holds four.
    // At 500 the count still does not drop below three. Layout 1 gives one per row for bodies,
    // while wheels keep the grid.
    EXPECT_EQ(list->ItemInRow(), c.itemInRow);
    const std::vector<menus::ButtonVehicleOption*>& cells = list->Buttons();
    EXPECT_FLOAT_EQ(cells[0]->RectTransform()->sizeDelta().x, c.cellWidth);
    // The height is 320 per row, 30 between rows and 60 more: two rows give 640 + 30 + 60 = 730,
    // six rows 1920 + 150 + 60 = 2130, and the single row of wheels 320 + 60 = 380.
    EXPECT_FLOAT_EQ(list->scrollRect->content()->sizeDelta().y, c.contentHeight);
    EXPECT_TRUE(Shown(cells[0]->listBg.Get()) == (c.itemInRow == 1)) << "list style exactly with one per row";
    // The two wheels fill only cells 0 and 1, so cell 3 has no place to compare on that tab.
    if (c.tab == GarageTabView::BODY) {
        // A full row is centred in the content. At 1400 the four cells leave 55 on each side, so
        // cell 3 has its centre at 55 + 3 × 330 + 150 = 1195. At 500 a row of 960 overhangs by 230
        // on each side, and cell 3, first in the second row, lies at -230 + 150 = -80.
        EXPECT_FLOAT_EQ(cells[3]->RectTransform()->anchoredPosition().x, c.fourthCell.x);
        // The first row lies at -110 and each further row 350 lower: -460 for the second, and
        // -1160 for the fourth row of the one-per-row list.
        EXPECT_FLOAT_EQ(cells[3]->RectTransform()->anchoredPosition().y, c.fourthCell.y);
    }
}

// Cells of 300 × 320 with gaps of 30; six bodies, two wheels.
INSTANTIATE_TEST_SUITE_P(
    Widths, GarageLayoutTest,
    testing::Values(
        LayoutCase{"ThreeFit", 1080, 0, GarageTabView::BODY, 3, 300, 730, {210, -460}},
        LayoutCase{"FourFit", 1400, 0, GarageTabView::BODY, 4, 300, 730, {1195, -110}},
        LayoutCase{"NarrowStillThree", 500, 0, GarageTabView::BODY, 3, 300, 730, {-80, -460}},
        LayoutCase{"BodyList", 1080, 1, GarageTabView::BODY, 1, 960, 2130, {540, -1160}},
        LayoutCase{"RemoteDefaultList", 1080, std::nullopt, GarageTabView::BODY, 1, 960, 2130, {540, -1160}},
        LayoutCase{"WheelsStayAGrid", 1080, 1, GarageTabView::WHEEL, 3, 300, 380, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GarageListViewTest, OwnedCellsComeFirstThenLockedByRarityKeepingTiesInOrderAndHiddenLast) {
    car2->rarity = 5;
    car3->rarity = 2;
    car4->rarity = 2;
    adsCar->rarity = 2;
    // Ownership outranks rarity: car_04 has rarity 2 like car_03 and car_ads, yet moves ahead of
    // both once it is unlocked. Among the locked bodies 2 comes before 5, so car_02 ends the list.
    archive().UnlockBody("car_04");
    GarageListView* list = MakeList(1080, 7);
    list->UpdateBodyData(bodies->_database, true);
    EXPECT_EQ(Order(*list), (std::vector<std::string>{"car_01", "car_04", "car_03", "car_ads", "car_02"}));
    // Seven cells were made for five shown bodies, so the last two must be inactive.
    EXPECT_FALSE(Shown(list->Buttons()[5]));
    EXPECT_FALSE(Shown(list->Buttons()[6]));
    ASSERT_NE(list->GetButtonTutorialTarget(), nullptr);
    EXPECT_EQ(list->GetButtonTutorialTarget()->Data(), car1) << "nothing selected yet";
    // With car_01 selected, the tutorial target has to move on to the next owned cell, which is
    // car_04.
    list->UpdateSelect(car1, 1);
    ASSERT_NE(list->GetButtonTutorialTarget(), nullptr);
    EXPECT_EQ(list->GetButtonTutorialTarget()->Data(), car4) << "the first owned cell that is not selected";
}

TEST_F(GarageListViewTest, AFilledTabIsOnlyRefilledWhenForcedOrAnotherTabWasShown) {
    GarageListView* list = MakeList(1080, 7);
    list->UpdateBodyData(bodies->_database, true);
    // The body tab is already filled and nothing forces a refill, so the one-item list is ignored
    // and the count stays 5 instead of becoming 1.
    list->UpdateBodyData(std::vector<state::VehicleBodyDataSO*>{car1}, false);
    EXPECT_EQ(list->VisibleCount(), 5);
    // A change of tab refills the cells even though force is false.
    list->UpdateLedData(leds->database, false);
    EXPECT_EQ(list->CurrentTabView(), GarageTabView::LED);
    EXPECT_EQ(Order(*list), (std::vector<std::string>{"led_0", "led_1"}));
}

// One way of obtaining car_02 and the two texts its unselected cell should show.
struct PriceCase {
    const char* name;
    VehicleUnlockType type;
    int32_t cost;
    int32_t levelUnlock;
    std::string costText;    // "<none>" when hidden
    std::string unlockText;  // "<none>" when hidden
};

class GaragePriceTest : public GarageListViewTest, public testing::WithParamInterface<PriceCase> {};

TEST_P(GaragePriceTest, ALockedCellShowsHowItIsObtained) {
    const PriceCase& c = GetParam();
    car2->unlockType = c.type;
    car2->unlockCost = c.cost;
    car2->levelUnlock = c.levelUnlock;
    // Records one advert for car_02, which gives "1/3" in the Adverts case. The expected texts of
    // the other cases are not affected by it.
    gamePlay->UnlockVehicleByAds("car_02", 3);
    // Level 5 equals the LevelReached case's unlock level, which shows that reaching the level
    // exactly is enough: the price appears and no lock.
    SetPlayerLevel(5);
    GarageListView* list = MakeList(1080, 7);
    list->UpdateBodyData(bodies->_database, true);
    // Selecting car_01 leaves car_02 unselected, which the check for a disabled button below
    // depends on.
    list->UpdateSelect(car1, 5);
    menus::ButtonVehicleOption* cell = CellOf(*list, car2);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(cell->unlockButton.Get()));
    EXPECT_FALSE(Shown(cell->carStar.Get())) << "a locked body shows no stars";
    EXPECT_EQ(Shown(cell->costText.Get()) ? TextOf(cell->costText.Get()) : "<none>", c.costText);
    EXPECT_EQ(Shown(cell->unlockText.Get()) ? TextOf(cell->unlockText.Get()) : "<none>", c.unlockText);
    EXPECT_FALSE(Shown(cell->locked.Get()));
    EXPECT_FALSE(cell->unlockButton->enabled()) << "enabled only while selected";
    cell->SetSelected(true);
    EXPECT_TRUE(cell->unlockButton->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    UnlockTypes, GaragePriceTest,
    testing::Values(PriceCase{"Cash", VehicleUnlockType::CASH, 1200, 0, "1200 <sprite=0>", "<none>"},
                    PriceCase{"Adverts", VehicleUnlockType::ADS, 3, 0, "<sprite=0> 1/3", "<none>"},
                    PriceCase{"DailyGift", VehicleUnlockType::D7_GIFT, 0, 0, "<none>", "Daily reward"},
                    PriceCase{"BattlePass", VehicleUnlockType::SS_PASS_2, 0, 0, "<none>", "Battle pass"},
                    PriceCase{"Vip", VehicleUnlockType::VIP, 0, 0, "<none>", "Purchase"},
                    PriceCase{"LevelReached", VehicleUnlockType::CASH, 900, 5, "900 <sprite=0>", "<none>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GarageListViewTest, BelowItsLevelACellShowsTheLockAndTheLevelOnlyWhileSelected) {
    // The level needed, 10, lies above the player's 5, so the lock takes the place of the price.
    car2->levelUnlock = 10;
    SetPlayerLevel(5);
    GarageListView* list = MakeList(1080, 7);
    list->UpdateBodyData(bodies->_database, true);
    list->UpdateSelect(car1, 5);
    menus::ButtonVehicleOption* cell = CellOf(*list, car2);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(cell->locked.Get()));
    EXPECT_FALSE(Shown(cell->unlockText.Get()));
    EXPECT_FALSE(Shown(cell->costText.Get()));
    list->ChangeSelected(cell);
    EXPECT_FALSE(Shown(cell->locked.Get()));
    EXPECT_EQ(TextOf(cell->unlockText.Get()), "Unlocks at level 10");
    EXPECT_TRUE(Shown(cell->unlockText.Get()));
    // Selection alone enables the button in the price test; here the missing level keeps both the
    // button and its image off.
    EXPECT_FALSE(cell->unlockButton->enabled()) << "stays disabled below the level";
    EXPECT_FALSE(cell->unlockButtonImage->enabled());
}

TEST_F(GarageListViewTest, AColourIsOwnedPerBodyAndTheBodysSpecialColoursComeLast) {
    car1->specialColor1 = special;
    // The unlock is stored for car_01 alone, so the same colour has to read as locked once another
    // body is in the garage.
    archive().UnlockColor("c_2", car1, true);
    GarageListView* list = MakeList(1080, 7);
    list->UpdateColorData(colors->_database, car1->specialColor1, car1->specialColor2, true);
    EXPECT_EQ(Order(*list), (std::vector<std::string>{"c_1", "c_2", "c_3", "c_sp"}));
    EXPECT_TRUE(CellOf(*list, c2)->IsUnlock());
    // The list asks for the garage body through the function given to MakeList, so changing the
    // body and refilling is enough to re-evaluate ownership.
    vehicle->SetGarageBody(car2, false);
    list->UpdateColorData(colors->_database, nullptr, nullptr, true);
    EXPECT_EQ(Order(*list), (std::vector<std::string>{"c_1", "c_2", "c_3"})) << "c_2 is not owned for car_02";
    // The three plain colours keep the same order for both bodies, so this check is the one that
    // shows the lost ownership.
    EXPECT_FALSE(CellOf(*list, c2)->IsUnlock());
}

TEST_F(GarageListViewTest, ACashCellUnlocksOnlyWhenTheWalletHoldsItsPrice) {
    GarageListView* list = MakeList(1080, 7);
    list->UpdateBodyData(bodies->_database, true);
    list->UpdateSelect(car1, 1);
    menus::ButtonVehicleOption* cell = CellOf(*list, car2);
    // The starting balance is drained first, so the wallet holds exactly 1000, below the price,
    // whatever the fixture began with.
    const int32_t start = finance->GetFinanceElement(state::FinanceType::Cash)->Value();
    finance->DecreaseFinance(state::FinanceType::Cash, start, "test", "debug");
    finance->IncreaseFinance(state::FinanceType::Cash, 1000, "test", "debug");
    {
        engine::ScopedLogCapture log;
        cell->UnlockButtonClick();
        EXPECT_TRUE(log->ContainsText("not_enough_money")) << "the toast, dropped here as no toast exists";
    }
    // A refused purchase must leave no trace: no unlock is reported and the item stays locked.
    EXPECT_TRUE(click.unlocks.empty());
    EXPECT_FALSE(cell->IsUnlock());
    // The wallet now holds 1000 + 500 = 1500. Paying the price of 1200 leaves the 300 checked
    // below.
    finance->IncreaseFinance(state::FinanceType::Cash, 500, "test", "debug");
    cell->UnlockButtonClick();
    EXPECT_EQ(finance->GetFinanceElement(state::FinanceType::Cash)->Value(), 300);
    EXPECT_TRUE(cell->IsUnlock());
    ASSERT_EQ(click.unlocks.size(), 1u);
    EXPECT_EQ(click.unlocks[0].first, car2);
    EXPECT_EQ(click.unlocks[0].second, VehicleUnlockType::CASH);
}

TEST_F(GarageListViewTest, AnAdvertCellCountsItsAdvertsAndUnlocksWithTheLast) {
    GrantingAds ads;
    GarageListView* list = MakeList(1080, 7);
    list->UpdateBodyData(bodies->_database, true);
    list->UpdateSelect(car1, 1);
    menus::ButtonVehicleOption* cell = CellOf(*list, adsCar);
    EXPECT_EQ(TextOf(cell->costText.Get()), "<sprite=0> 0/3");
    // The count is saved and the text refreshed within the click itself. Until the third advert no
    // unlock may reach the handler.
    for (const char* shown : {"<sprite=0> 1/3", "<sprite=0> 2/3"}) {
        cell->UnlockButtonClick();
        EXPECT_EQ(TextOf(cell->costText.Get()), shown);
        EXPECT_TRUE(click.unlocks.empty());
    }
    // The request is still made but its callback never runs, so the count has to stay at 2.
    ads.grant = false;
    cell->UnlockButtonClick();
    EXPECT_EQ(TextOf(cell->costText.Get()), "<sprite=0> 2/3")
        << "an advert not watched to its end counts nothing";
    ads.grant = true;
    cell->UnlockButtonClick();
    EXPECT_TRUE(cell->IsUnlock());
    ASSERT_EQ(click.unlocks.size(), 1u);
    EXPECT_EQ(click.unlocks[0].second, VehicleUnlockType::ADS);
    // Four requests were made for three counted adverts, since the refused one is listed too.
    EXPECT_EQ(ads.positions, std::vector<std::string>(4, "buy_vehicle"));
}

}  // namespace
