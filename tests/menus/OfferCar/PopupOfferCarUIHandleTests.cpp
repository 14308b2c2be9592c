/*
 * Tests the popup that offers two cars, from the texts in its slots to what a tap on each kind of
 * car does. The fixture places a home controller and a currency bar in the scene and passes both
 * to the popup along with the two cars; the popup raises the bar while it is open and puts it back
 * on closing. Adverts, saves, reward screens and analytics events are recorded by the base
 * fixture, so a test acts on the popup, runs some time for the closing and opening of screens, and
 * compares those records. A purchase takes the zero-based index of the slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/menus/ToastCanvas.h"
#include "core/GameUtilities/SpeedUnitsUtility.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/PopupOfferCarElement.h"
#include "flow/ElementScripts/PopupStoreElement.h"
#include "menus/Home/MainMenuManager.h"
#include "menus/OfferCar/PopupOfferCarUIHandle.h"
#include "menus/Toast/SimpleNotification.h"
#include "menus/support/StorePopupFixture.h"

using menus::PopupOfferCarUIHandle;
using state::VehicleBodyDataSO;

namespace {

// The car offer opened by a bare home screen controller over its currency bar, with a toast on screen.
class PopupOfferCarUIHandleTest : public StorePopupFixture {
protected:
    // Extends the store fixture with what this popup needs. The toast canvas has to exist before a
    // test asks for the toast's instance, and the closing frame lets the new components start.
    void SetUp() override {
        StorePopupFixture::SetUp();
        engine::LocalizationDatabase& texts = engine::LocalizationSettings::Database();
        texts.SetString("en", "KestrunString", "purchase", "Purchase");
        // The pattern has two placeholders, so the slot's line shows whether both the number and
        // the unit were filled in.
        texts.SetString("en", "KestrunString", "upgrade_offer_speed", "{mph} {units}");
        texts.SetString("en", "KestrunString", "not_enough_money", "Not enough cash");
        engine::LocalizationSettings::SetDefaultStringTable("KestrunString");
        app::menus::ToastCanvas::Create();
        bar = engine::GameObject::Create("CurrencyBar")->AddComponent<engine::Canvas>();
        home = engine::GameObject::Create("Home")->AddComponent<menus::MainMenuManager>();
        // The home controller and the popup's data share the same bar, so a change of its sorting
        // can be followed when the player moves on to the store.
        home->m_FinanceShop = bar;
        expensive = Body("car_cash", VehicleUnlockType::CASH, 5000);
        vip = Body("car_vip", VehicleUnlockType::VIP, 0);
        // Cars are looked up in this database, so the two extra ones are added before a popup
        // opens.
        bodies->_database.push_back(expensive);
        bodies->_database.push_back(vip);
        Frame();
    }
    // Opens the offer and keeps the result in the field that the text helpers below read. Those
    // helpers need this call first; the overload without arguments only reports whether the screen
    // is there.
    PopupOfferCarUIHandle* Open(VehicleBodyDataSO* body1, VehicleBodyDataSO* body2) {
        popup = OpenWith<Travion::PopupOfferCarElement, PopupOfferCarUIHandle>(
            PopupOfferCarUIHandle::ActiveData{body1, body2, bar, home});
        return popup;
    }
    bool Open() const { return ScreenOf<Travion::PopupOfferCarElement>() != nullptr; }
    // Sets the balance outright instead of adding to it, which lets a test stand exactly on or
    // just below a price.
    void SetCash(int32_t amount) {
        finance->GetFinanceElement(state::FinanceType::Cash)->SetValue(state::SafeInt(amount));
    }
    std::string AdsRow() const { return popup->_body2UnlockCost->text(); }
    bool AdsRowShown() const { return popup->_body2UnlockAds->activeSelf(); }
    const menus::SimpleNotification& Toast() const { return *menus::SimpleNotification::Instance(); }

    engine::Canvas* bar = nullptr;
    menus::MainMenuManager* home = nullptr;
    VehicleBodyDataSO* expensive = nullptr;
    VehicleBodyDataSO* vip = nullptr;
    PopupOfferCarUIHandle* popup = nullptr;
};

TEST_F(PopupOfferCarUIHandleTest, EachUnlockTypeWritesItsSlot) {
    struct Case {
        const char* name;
        VehicleBodyDataSO* body;
        // Selects the slot for the car under test; the other slot gets a plain second car.
        bool second;
        const char* amount;  // the slot's price text
        // There is one advert row for the popup, not one per slot, so the last case reads the same
        // row although its car is in the first slot.
        const char* adsRow;  // the watch-adverts row, or none when hidden
    } const cases[] = {
        {"cash", expensive, false, "5000 <sprite=0>", nullptr},
        {"vip", vip, true, "Purchase", nullptr},
        {"adverts", adsCar, true, "", "<sprite=0> 0/3"},
        {"adverts in the first slot", adsCar, false, "", "<sprite=0> 0/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VehicleBodyDataSO* body = c.body;
        // Each case makes its own icon, so one left over from the previous case can't satisfy the
        // comparison.
        body->graphic = engine::AssetDatabase::Create<engine::Sprite>(std::string(c.name) + "Icon",
                                                                      engine::Rect{0, 0, 8, 8});
        ASSERT_NE(c.second ? Open(car2, body) : Open(body, car2), nullptr);
        const menus::OfferButton& slot = c.second ? popup->_offer2 : popup->_offer1;
        EXPECT_EQ(slot.name->text(), body->bodyName);
        EXPECT_EQ(slot.icon->sprite(), body->graphic);
        // The expected line is built with the same conversion the game uses, so the test holds for
        // whichever speed unit is set.
        EXPECT_EQ(slot.content->Target()->text(),
                  std::to_string(core::SpeedUnitsUtility::Convert(body->MaxSpeedUpgrade())) + " " +
                      core::SpeedUnitsUtility::UnitsString());
        EXPECT_EQ(slot.amount->text(), c.amount);
        EXPECT_EQ(AdsRowShown(), c.adsRow != nullptr);
        if (c.adsRow) {
            EXPECT_EQ(AdsRow(), c.adsRow);
        }
        EXPECT_EQ(popup->_freeCashAmount->text(), "+200");
        EXPECT_TRUE(popup->_tapToContinue->isShow());
        EXPECT_TRUE(popup->_tapToContinue->m_Button->interactable());
        EXPECT_TRUE(bar->overrideSorting());
        // The bar gets its own sorting order to stay visible above the popup; after the close
        // below it must follow its parent again.
        EXPECT_EQ(bar->sortingOrder(), PopupOfferCarUIHandle::kFinanceSortingOrder);
        popup->_tapToContinue->m_Button->onClick.Raise();
        // Closing takes time to play out, so the screen and the bar are checked a second later.
        Run(1.0);
        EXPECT_FALSE(Open());
        EXPECT_FALSE(bar->overrideSorting());
        // The newest event is taken because earlier cases have logged theirs too. The two options
        // are given in slot order, so the ids swap with the slot under test.
        EXPECT_EQ(EventsNamed("pop_up").back(),
                  (Event{"pop_up", "action_name=_close", "pop_up_name=_unlock_car", "placement=main_menu",
                         "car_id_option_1=" + (c.second ? car2->id : body->id),
                         "car_id_option_2=" + (c.second ? body->id : car2->id)}));
    }
}

TEST_F(PopupOfferCarUIHandleTest, ShortCashShowsTheToastAndEnoughCashGrantsTheCar) {
    // One short of the price of 5000, the nearest balance that must be refused.
    SetCash(4999);
    ASSERT_NE(Open(car2, expensive), nullptr);
    popup->OnClick_Purchase(1);
    EXPECT_TRUE(Toast().gameObject()->activeSelf());
    EXPECT_EQ(Toast().mess_Text->Target()->text(), "Not enough cash");
    // Time for a close that must not happen: the offer stays open, and neither the balance nor the
    // car has changed.
    Run(1.0);
    EXPECT_TRUE(Open());
    EXPECT_EQ(Cash(), 4999);
    EXPECT_FALSE(expensive->isUnlock);

    // Exactly the price, which must be enough and leaves 0.
    SetCash(5000);
    popup->OnClick_Purchase(1);
    EXPECT_EQ(Cash(), 0);
    EXPECT_TRUE(expensive->isUnlock);
    // The purchase is the first pop_up event of the test, so neither opening the offer nor the
    // refused tap has logged one.
    EXPECT_EQ(
        EventsNamed("pop_up").front(),
        (Event{"pop_up", "action_name=_unlock_car", "pop_up_name=_unlock_car", "placement=pop_up_offer_car",
               "car_id=car_cash", "car_id_option_1=car_02", "car_id_option_2=car_cash"}));
    Run(1.0);
    EXPECT_FALSE(Open()) << "the hub closes the offer";
    EXPECT_NE(ScreenOf<Travion::GarageElement>(), nullptr) << "and opens the garage on the car";
}

TEST_F(PopupOfferCarUIHandleTest, EachAdvertCountsTowardTheCarAndTheLastGrantsIt) {
    ASSERT_NE(Open(car2, adsCar), nullptr);
    // An advert that can't be shown must leave the count at 0/3.
    ads.ready = false;
    popup->OnClick_Purchase(1);
    EXPECT_EQ(AdsRow(), "<sprite=0> 0/3") << "no advert, no count";
    ads.ready = true;
    popup->OnClick_Purchase(1);
    EXPECT_EQ(AdsRow(), "<sprite=0> 1/3");
    popup->OnClick_Purchase(1);
    EXPECT_EQ(AdsRow(), "<sprite=0> 2/3");
    EXPECT_FALSE(adsCar->isUnlock);
    // The third watched advert completes 3/3 and grants the car without another tap.
    popup->OnClick_Purchase(1);
    EXPECT_TRUE(adsCar->isUnlock);
    // Four requests for three counted adverts: the attempt without an advert is recorded as well.
    EXPECT_EQ(ads.placements, (std::vector<std::string>(4, "buy_vehicle")));
    Run(1.0);
    EXPECT_FALSE(Open());
}

TEST_F(PopupOfferCarUIHandleTest, TheVipCarClosesTheOfferIntoTheStore) {
    ASSERT_NE(Open(car2, vip), nullptr);
    // This car can't be bought here, so the tap leads to the store and leaves it locked.
    popup->OnClick_Purchase(1);
    Run(1.0);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(vip->isUnlock);
    EXPECT_NE(ScreenOf<Travion::PopupStoreElement>(), nullptr);
    EXPECT_TRUE(bar->overrideSorting()) << "now above the store";
    EXPECT_EQ(EventsNamed("shop").size(), 1u);
}

TEST_F(PopupOfferCarUIHandleTest, ACarOfAnotherUnlockTypeShowsItsCostAndItsTapDoesNothing) {
    // An unlock type without handling of its own falls back to the cash format, here a cost of 0.
    VehicleBodyDataSO* gift = Body("car_gift", VehicleUnlockType::D3_GIFT, 0);
    ASSERT_NE(Open(gift, car2), nullptr);
    EXPECT_EQ(popup->_offer1.amount->text(), "0 <sprite=0>");
    // The gift car is in the first slot, hence index 0. No advert is requested, and the offer
    // stays open.
    popup->OnClick_Purchase(0);
    Run(1.0);
    EXPECT_TRUE(Open());
    EXPECT_FALSE(gift->isUnlock);
    EXPECT_TRUE(ads.placements.empty());
}

TEST_F(PopupOfferCarUIHandleTest, TheBonusAdvertCreditsOncePerAdvertWithItsRewardScreenAndSave) {
    ASSERT_NE(Open(car2, expensive), nullptr);
    ads.ready = false;
    popup->OnClick_WatchRewardedAds();
    EXPECT_EQ(Cash(), 0);
    ads.ready = true;
    // Drops saves made during setup and opening, so the list below counts the bonus alone.
    saves.clear();
    for (int advert = 1; advert <= 2; ++advert) {
        SCOPED_TRACE(advert);
        popup->OnClick_WatchRewardedAds();
        EXPECT_EQ(Cash(), 200 * advert);
        // The list grows by one equal entry per advert: one after the first and two after the
        // second, so a double save would show.
        EXPECT_EQ(saves, std::vector<int32_t>(advert, 7));
        Run(1.0);
        ASSERT_EQ(rewardScreens.size(), static_cast<size_t>(advert));
        EXPECT_EQ(rewardScreens.back().rewardType, state::RewardType::AdsReward);
        EXPECT_EQ(rewardScreens.back().rewards,
                  (std::vector<state::EconomicContent>{{core::ItemType::Cash, 200}}));
        EXPECT_EQ(rewardScreens.back().keyUpdate.size(), 1u);
        // Claiming takes the reward screen away before the next advert, and the offer has to be
        // still open beneath it.
        ClaimReward();
        EXPECT_TRUE(Open());
    }
    EXPECT_EQ(ads.placements.back(), "offer_bonus_cash");
    const std::vector<Event> cash = EventsNamed("hard_currency");
    ASSERT_FALSE(cash.empty());
    // The event carries further fields, so the two that matter are searched for instead of
    // comparing the whole event.
    EXPECT_NE(std::find(cash.back().begin(), cash.back().end(), "placement=upgrade_ads"), cash.back().end());
    EXPECT_NE(std::find(cash.back().begin(), cash.back().end(), "group_placement=ads"), cash.back().end());
}

}  // namespace
