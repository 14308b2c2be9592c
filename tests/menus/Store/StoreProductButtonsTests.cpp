/*
 * Checks the product buttons one at a time, each in a small list of its own instead of the full
 * store screen. A helper builds an inactive row, the test activates it, and the button then fills
 * in its texts or hides. A click goes to the fake store, whose answer arrives in later frames, and
 * the outcome is read from the wallet, the logged events and the flow commands left in the queue.
 * The countdown test sets the clock itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Layout/VerticalSortContent.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/GarageElement.h"
#include "menus/Garage/GarageSeams.h"
#include "menus/Garage/GarageViewHandle.h"
#include "menus/Store/IAPButton.h"
#include "menus/Store/UnlockAllCarIAPButton.h"
#include "platform/store/FakeStorePurchases.h"
#include "platform/text/NumberFormat.h"
#include "state/Garage/GarageActiveData.h"
#include "state/support/EconomyFixture.h"

using menus::IAPButton;
using menus::UnlockAllCarIAPButton;
using state::FinanceType;

namespace {

constexpr int32_t kCashPack = 1;     // 5000 cash, "$0.99"
constexpr int32_t kStarterPack = 9;  // a bundle
constexpr int32_t kUnlockAll = 8;    // every VIP car, "$9.99"

// The shipped store products behind the economy hub, the player loaded, the store's prices set and the
// flow's commands kept in the queue.
class StoreProductButtonsTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The assert leaves SetUp at once when the products cannot be read, before the player is
        // loaded or a price is set.
        ASSERT_TRUE(products->ReadFile(state::StoreConfigDatabase::DefaultFile()));
        Load();
        // Prices are set by store product name while the buttons carry numeric ids; the products
        // read above connect the two.
        fakes.store->SetPrice("cash_pack_1", "$0.99");
        fakes.store->SetPrice("starter_pack_1", "$1.99");
        fakes.store->SetPrice("unlock_all_cars", "$9.99");
        menus::GarageSeams::Install();
    }

    // A product row in a list of two rows, the product first: the button and a row below it.
    template <class Button>
    Button* Row(int32_t idStore) {
        engine::GameObject* list = engine::GameObject::Create("Rows");
        list->AddComponent<engine::RectTransform>();
        // Each call replaces the shared list and the row below, so BelowY speaks of the row built
        // last.
        rows = list->AddComponent<core::VerticalSortContent>();
        engine::GameObject* row = engine::GameObject::Create("Product", list->transform());
        // The row stays inactive while its fields are filled, so the button is first enabled with
        // its config, hub and texts in place. Activating it is left to the test.
        row->SetActive(false);
        rows->AddChildRect(row->AddComponent<engine::RectTransform>());
        auto* button = row->AddComponent<Button>();
        button->idStore = idStore;
        button->storeConfig = products;
        button->economicEvent = hub;
        button->priceText =
            engine::GameObject::Create("Price", row->transform())->AddComponent<engine::Text>();
        // Added after the product, this row shows by its position whether the product takes up
        // space. Its own height does not affect that position.
        below = engine::GameObject::Create("Below", list->transform())->AddComponent<engine::RectTransform>();
        below->SetSizeDelta({100, 200});
        rows->AddChildRect(below);
        return button;
    }
    UnlockAllCarIAPButton* UnlockAllRow() {
        auto* button = Row<UnlockAllCarIAPButton>(kUnlockAll);
        button->m_GameInfoData = gameInfo;
        button->m_SortContent = rows;
        button->m_TimeEndText =
            engine::GameObject::Create("Countdown", button->transform())->AddComponent<engine::Text>();
        // The height of 300 is what the row below is pushed down by while the product is shown.
        button->GetComponent<engine::RectTransform>()->SetSizeDelta({100, 300});
        return button;
    }
    // The row below stands at the list's top margin when the product is hidden.
    float BelowY() const { return below->anchoredPosition().y; }
    bool Shown(const engine::Component* button) const { return button->gameObject()->activeSelf(); }
    state::GameInfoData& Info() const { return *gameInfo->Data(); }

    core::VerticalSortContent* rows = nullptr;
    engine::RectTransform* below = nullptr;
};

TEST_F(StoreProductButtonsTest, AButtonShowsItsProductsPriceAndTheOneItemAmountOrHidesWithoutAConfig) {
    // Both texts start as a dash, so a dash in the expectation means the button left that text
    // alone. The bundle replaces only the price, and id 99, which has no config, changes neither
    // and hides.
    struct Case {
        const char* name;
        int32_t idStore;
        bool shown;
        const char* price;
        const char* amount;
    } const cases[] = {
        {"one item", kCashPack, true, "$0.99", "5 000"},
        {"a bundle keeps its amount text", kStarterPack, true, "$1.99", "-"},
        {"no config", 99, false, "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = Row<IAPButton>(c.idStore);
        button->priceText->SetText("-");
        button->amount =
            engine::GameObject::Create("Amount", button->transform())->AddComponent<engine::Text>();
        button->amount->SetText("-");
        button->gameObject()->SetActive(true);
        EXPECT_EQ(Shown(button), c.shown);
        EXPECT_EQ(button->priceText->text(), c.price);
        EXPECT_EQ(button->amount->text(), c.amount);
    }
    // This row never gets an amount text, and the price must still appear.
    auto* withoutAmount = Row<IAPButton>(kCashPack);
    withoutAmount->gameObject()->SetActive(true);
    EXPECT_EQ(withoutAmount->priceText->text(), "$0.99");
}

TEST_F(StoreProductButtonsTest, TheAmountPatternGroupsThreeDigitsWithASpace) {
    // The space belongs to the pattern itself, so 10 has it in front even without a thousands
    // digit, while 1500 becomes 1 500.
    struct Case {
        int32_t count;
        const char* text;
    } const cases[] = {{10, " 10"},       {1500, "1 500"},   {5000, "5 000"},
                       {15000, "15 000"}, {40000, "40 000"}, {250000, "250 000"}};
    for (const Case& c : cases)
        EXPECT_EQ(platform::NumberFormat::Format(c.count, IAPButton::kAmountFormat), c.text) << c.count;
}

TEST_F(StoreProductButtonsTest, AClickGrantsTheProductOnlyOnceTheStoreConfirms) {
    auto* button = Row<IAPButton>(kCashPack);
    button->gameObject()->SetActive(true);
    // Only the next purchase is cancelled, so the second click goes through.
    fakes.store->CancelNext();
    button->OnClick_IAP();
    Frames(2);
    EXPECT_EQ(Amount(FinanceType::Cash), 0);
    // With no event from the cancelled attempt, the single event counted later belongs to the
    // confirmed one.
    EXPECT_TRUE(EventsNamed("shop").empty());

    button->OnClick_IAP();
    Frames(2);
    EXPECT_EQ(Amount(FinanceType::Cash), 5000);
    EXPECT_TRUE(AdsRemoved()) << "a one-item offer removes the ads too";
    EXPECT_EQ(EventsNamed("shop").size(), 1u);
    EXPECT_EQ(Commands(), std::vector<std::string>{"+RewardElement"});
}

TEST_F(StoreProductButtonsTest, TheVipPackHidesOnceBoughtAndTheRowsCloseUp) {
    // The purchase is recorded before the button is enabled, so it has to hide without any click.
    Info().SetBuyUnlockVipPack(true);
    UnlockAllCarIAPButton* button = UnlockAllRow();
    button->gameObject()->SetActive(true);
    Frame();
    EXPECT_FALSE(Shown(button));
    // Only the top margin is left above the row, with no gap of one spacing where the product
    // stood.
    EXPECT_FLOAT_EQ(BelowY(), -rows->m_Padding.x);
}

TEST_F(StoreProductButtonsTest, TheVipCountdownRunsToTheNextUtcMidnightAndHidesThere) {
    // At midnight exactly the answer is a full day and not zero, so a countdown started there does
    // not end at once.
    EXPECT_DOUBLE_EQ(UnlockAllCarIAPButton::SecondsToNextUtcMidnight(Utc(2025, 3, 14, 0, 0, 0)), 86400.0);
    // From 12:30:15 there are 11 h 29 min 45 s left, which is 39600 + 1740 + 45 = 41385 seconds.
    EXPECT_DOUBLE_EQ(UnlockAllCarIAPButton::SecondsToNextUtcMidnight(Utc(2025, 12, 31, 12, 30, 15)), 41385.0);

    // The clock is set before the button is enabled and leaves 30 seconds of the day.
    SetUtc(Utc(2025, 3, 14, 23, 59, 30));
    UnlockAllCarIAPButton* button = UnlockAllRow();
    button->gameObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(Shown(button));
    EXPECT_EQ(button->priceText->text(), "$9.99");
    EXPECT_EQ(button->m_TimeEndText->text(), "0:30");
    // While shown, the product adds its height of 300 and one spacing to the top margin.
    EXPECT_FLOAT_EQ(BelowY(), -(rows->m_Padding.x + 300 + rows->m_Spacing));
    Frames(285, 0.1);  // 28.5 s
    EXPECT_TRUE(Shown(button));
    EXPECT_EQ(button->m_TimeEndText->text(), "0:01");
    // Another 2.5 s bring the total to about 31 s, which is past midnight.
    Frames(25, 0.1);
    EXPECT_FALSE(Shown(button));
    // The product hid during the frames above; one more frame passes before the position of the
    // row below is read.
    Frame();
    EXPECT_FLOAT_EQ(BelowY(), -rows->m_Padding.x);
}

TEST_F(StoreProductButtonsTest, TheGrantedVipPackHidesTheButtonAndOpensTheGarageOnTheNewCar) {
    // The VIP car has to be in the database before the purchase, so that the grant finds a car to
    // unlock.
    state::VehicleBodyDataSO* vip = Body("car_vip", VehicleUnlockType::VIP, 0);
    bodies->_database.push_back(vip);
    UnlockAllCarIAPButton* button = UnlockAllRow();
    button->gameObject()->SetActive(true);
    button->OnClick_IAP();
    EXPECT_TRUE(Shown(button)) << "nothing before the store confirms";
    Frames(2);
    EXPECT_TRUE(Info().BuyUnlockVipPack());
    EXPECT_TRUE(vip->isUnlock);
    EXPECT_FALSE(Shown(button));
    // The reward waits in static state of the garage view, which is why it can be read here with
    // no garage on screen.
    EXPECT_TRUE(menus::GarageViewHandle::HasReward().hasReward);
    EXPECT_EQ(Commands(), std::vector<std::string>{"+GarageElement"});
    // The flow does not run here, so the garage's opening data is taken from the queued command.
    const auto* garage = Payload<state::GarageActiveData>("GarageElement");
    ASSERT_NE(garage, nullptr);
    EXPECT_EQ(garage->viewType, state::GarageActiveData::ViewType::Reward);
    EXPECT_EQ(garage->tutorialType, state::GarageActiveData::TutorialType::None);
}

TEST_F(StoreProductButtonsTest, TheRefocusStepActsOnlyOnARewardAndByWhetherTheGarageIsShown) {
    UnlockAllCarIAPButton* button = UnlockAllRow();
    auto* garage = engine::GameObject::Create("Garage")->AddComponent<menus::GarageViewHandle>();
    // Activating the view is what makes IsShow true, and the first two refocus steps depend on
    // that.
    garage->OnActiveWithData(state::GarageActiveData{});
    ASSERT_TRUE(menus::GarageViewHandle::IsShow());
    button->OnRefocus();
    EXPECT_TRUE(Commands().empty()) << "no reward waits";

    // With a reward waiting and the garage already shown, the refocus closes the purchase popup
    // instead of opening the garage again.
    menus::GarageViewHandle::RewardVehicleData(car2);
    button->OnRefocus();
    EXPECT_EQ(Commands(), std::vector<std::string>{"-PopupPurchaseVipCarElement"}) << "the garage on screen";

    // Releasing the view turns IsShow off while the reward still waits, so the next refocus takes
    // the other branch and opens the garage.
    garage->OnRelease(false);
    button->OnRefocus();
    // The queue is not emptied between steps, so the earlier command is still at the front.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"-PopupPurchaseVipCarElement", "+GarageElement"}));
    const auto* opened = Payload<state::GarageActiveData>("GarageElement");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->viewType, state::GarageActiveData::ViewType::Reward);
}

}  // namespace
