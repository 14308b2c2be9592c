/*
 * Tests the hub that hands out rewards and unlocks cars, colours, wheels and lights. Each test
 * loads the fixture, optionally installs a garage that is on or off screen, calls the hub, and
 * then compares the queued screen commands, the items pending in the garage and the recorded
 * saves. An unlock answers true only the first time; tests repeat it to show that an owned item
 * adds no command, pending item or save. How an item is revealed depends on the call and on
 * whether the garage is on screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/Economic/RewardSendData.h"
#include "state/Garage/GarageActiveData.h"
#include "state/support/EconomyFixture.h"

namespace {

using core::ItemType;
using state::EconomicContent;
using state::FinanceType;
using Queue = std::vector<std::string>;

class EconomicEventChannelTest : public EconomyFixture {};

TEST_F(EconomicEventChannelTest, RewardsAreCreditedWithTheirGroupsShownWithAlignedKeysAndSavedWhole) {
    Load();
    ShowCounters();
    // Cleared after loading, so the events below come from the reward call alone.
    fakes.backend->ClearCalls();
    // The car has amount 0 and is here as an item without a balance: it is shown, but it sends
    // neither of the two events and has no counter.
    const std::vector<EconomicContent> rewards{
        {ItemType::Cash, 100}, {ItemType::Nitro, 2}, {ItemType::CarD3, 0}};
    hub->OpenPopupReward("daily_bonus", "feature", rewards);

    EXPECT_EQ(Amount(FinanceType::Cash), 100);
    EXPECT_EQ(Amount(FinanceType::Nitro), 2);
    const std::vector<Event> expected = {
        {"hard_currency", "action_name=_in", "group_placement=feature", "currency=cash",
         "placement=daily_bonus", "value=100", "action_type=_action"},
        {"booster_track", "placement=daily_bonus", "value=2", "action_name=_in", "action_type=_action",
         "booster_name=nitro"},
    };
    // The sum of both kinds rules out an extra event for the car or a second one for an item.
    EXPECT_EQ(EventsNamed("hard_currency").size() + EventsNamed("booster_track").size(), 2u);
    EXPECT_EQ(EventsNamed("hard_currency").at(0), expected[0]);
    EXPECT_EQ(EventsNamed("booster_track").at(0), expected[1]);

    EXPECT_EQ(Commands(), Queue{"+RewardElement"});
    const auto* shown = Payload<state::RewardSendData>("RewardElement");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->rewardType, state::RewardType::IAPReward);
    EXPECT_EQ(shown->rewards, rewards);
    // Entry i belongs to reward i, so the car keeps an empty place; leaving it out would shift the
    // entries of items after it.
    ASSERT_EQ(shown->keyUpdate.size(), 3u) << "one entry per item";
    ASSERT_TRUE(shown->keyUpdate[0] && shown->keyUpdate[1]);
    EXPECT_FALSE(shown->keyUpdate[2]) << "nothing counts up for the car";
    // Runs the keys as the reward screen would; each notes its name, which shows that the entries
    // lead to the right counters in the right order.
    for (const auto& entry : {*shown->keyUpdate[0], *shown->keyUpdate[1]})
        for (const core::UiUpdateKey& key : entry)
            if (key) key(1.0f);
    EXPECT_EQ(ranKeys, (std::vector<std::string>{"Cash", "Nitro"}));
    // One full save for the whole call, not one per reward.
    EXPECT_EQ(saves, std::vector<int32_t>{7});
}

// An unlocked body as the garage receives it: on screen, off screen, or no garage screen at all.
struct BodyRevealCase {
    const char* name;
    bool hasGarage;
    bool isShow;
    Queue commands;
};

class BodyRevealTest : public EconomicEventChannelTest,
                       public ::testing::WithParamInterface<BodyRevealCase> {};

TEST_P(BodyRevealTest, TheGarageTakesTheBodyOrOpensOnIt) {
    const BodyRevealCase& c = GetParam();
    Load();
    // Without an installed garage nothing can be pending, and the car is only passed on by opening
    // the garage screen.
    if (c.hasGarage) InstallGarage(c.isShow);
    EXPECT_TRUE(hub->UnlockBody(car2));
    EXPECT_TRUE(car2->isUnlock);
    EXPECT_EQ(saves, std::vector<int32_t>{1});
    // An installed garage receives the car whether or not it is on screen; visibility only changes
    // the commands.
    EXPECT_EQ(garage.pending, c.hasGarage ? std::vector<state::BaseVehicleDataSO*>{car2}
                                          : std::vector<state::BaseVehicleDataSO*>{});
    EXPECT_EQ(Commands(), c.commands);
    // There is no payload when the garage was already on screen, since it is not opened then, so
    // these checks apply to the other two cases.
    if (const auto* opened = Payload<state::GarageActiveData>("GarageElement")) {
        EXPECT_EQ(opened->viewType, state::GarageActiveData::ViewType::Reward);
        EXPECT_EQ(opened->tutorialType, state::GarageActiveData::TutorialType::None);
    }

    EXPECT_FALSE(hub->UnlockBody(car2)) << "owned already";
    EXPECT_EQ(Commands(), c.commands);
    EXPECT_EQ(saves, std::vector<int32_t>{1});
}

// On screen, the popups that could cover the garage are closed; otherwise the garage is opened.
// The names become part of the test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Garage, BodyRevealTest,
    ::testing::Values(
        BodyRevealCase{"OnScreen", true, true, {"-PopupDailyBonusElement", "-PopupBattlePassElement"}},
        BodyRevealCase{"OffScreen", true, false, {"+GarageElement"}},
        BodyRevealCase{"NoGarageScreen", false, false, {"+GarageElement"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EconomicEventChannelTest, AnOfferCarClosesItsPopupAndAlwaysOpensTheGarage) {
    Load();
    // On screen on purpose: a plain UnlockBody would not open the garage here, but an offer does,
    // after closing its popup.
    InstallGarage(true);
    EXPECT_TRUE(hub->UnlockBodyOffer(car3));
    EXPECT_EQ(garage.pending, std::vector<state::BaseVehicleDataSO*>{car3});
    EXPECT_EQ(Commands(), (Queue{"-PopupOfferCarElement", "+GarageElement"}));
    EXPECT_FALSE(hub->UnlockBodyOffer(car3));
    EXPECT_EQ(Commands().size(), 2u);
}

TEST_F(EconomicEventChannelTest, TheAnimationKeyUnlocksAtOnceAndRevealsWhenRun) {
    Load();
    const std::function<void()> reveal = hub->UnlockBodyWithAnimationKey(car4);
    ASSERT_TRUE(reveal);
    // Ownership does not wait for the animation, so the car is kept even if the callback is never
    // run.
    EXPECT_TRUE(car4->isUnlock);
    EXPECT_TRUE(Commands().empty()) << "the reveal waits for the caller";
    reveal();
    EXPECT_EQ(Commands(), Queue{"+GarageElement"});
    EXPECT_FALSE(hub->UnlockBodyWithAnimationKey(car4)) << "none for an owned body";
}

TEST_F(EconomicEventChannelTest, PartsShowInTheGarageOnlyWhenAsked) {
    Load();
    InstallGarage(false);
    EXPECT_TRUE(hub->UnlockWheel(w1, false));
    EXPECT_TRUE(hub->UnlockColor(c2, car1, false));
    EXPECT_TRUE(c2->IsUnlock(car1));
    // A colour is owned per car: unlocking it for car1 leaves it locked on car2.
    EXPECT_FALSE(c2->IsUnlock(car2));
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(garage.pending.empty());

    // With the last argument true, the colour is passed to the garage, and as that is off screen
    // it is opened too.
    EXPECT_TRUE(hub->UnlockColor(c3, car1, true));
    EXPECT_EQ(garage.pending, std::vector<state::BaseVehicleDataSO*>{c3});
    EXPECT_EQ(Commands(), Queue{"+GarageElement"});
    EXPECT_FALSE(hub->UnlockWheel(w1, true)) << "owned: no garage";
    EXPECT_EQ(Commands().size(), 1u);
}

TEST_F(EconomicEventChannelTest, AllCarColoursAndLedsAlwaysGoToTheGarage) {
    Load();
    // Owned before the call, so the colour has a second car to reach besides car1.
    archive().UnlockBody(car2->id);
    InstallGarage(true);
    EXPECT_TRUE(hub->UnlockColor(c3));
    EXPECT_TRUE(c3->IsUnlock(car1));
    EXPECT_TRUE(c3->IsUnlock(car2));
    EXPECT_TRUE(hub->UnlockLed(led1));
    EXPECT_TRUE(led1->isUnlock);
    EXPECT_EQ(garage.pending, (std::vector<state::BaseVehicleDataSO*>{c3, led1}));
    EXPECT_TRUE(Commands().empty()) << "on screen: the garage takes them";
    EXPECT_FALSE(hub->UnlockColor(c3));
    EXPECT_FALSE(hub->UnlockLed(led1));
    EXPECT_EQ(garage.pending.size(), 2u);
}

TEST_F(EconomicEventChannelTest, TheAllCarsOfferSkipsGiftAndPassCarsAndChangesNothingOnceAllAreOwned) {
    auto* gift = Body("car_d3", VehicleUnlockType::D3_GIFT, 0);
    auto* pass = Body("car_pass", VehicleUnlockType::SS_PASS_1, 0);
    auto* vip = Body("car_vip", VehicleUnlockType::VIP, 0);
    // The gift and pass cars stand between cars of the offer, so skipping one must not end the
    // loop; adsCar comes last and is the one the garage shows.
    bodies->_database = {car1, car2, vip, gift, car3, pass, adsCar};
    Load();
    InstallGarage(false);
    hub->UnlockVipCar();
    for (const auto* body : {car2, vip, car3, adsCar}) EXPECT_TRUE(body->isUnlock) << body->id;
    EXPECT_FALSE(gift->isUnlock);
    EXPECT_FALSE(pass->isUnlock);
    EXPECT_EQ(garage.pending, std::vector<state::BaseVehicleDataSO*>{adsCar}) << "the last one unlocked";
    EXPECT_TRUE(Commands().empty()) << "the garage is not opened";
    EXPECT_TRUE(gameInfo->Data()->BuyUnlockVipPack());

    // Cleared by hand: if the second call did any work it would set the flag again, save or add a
    // pending car.
    gameInfo->Data()->SetBuyUnlockVipPack(false);
    saves.clear();
    hub->UnlockVipCar();
    EXPECT_FALSE(gameInfo->Data()->BuyUnlockVipPack());
    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(garage.pending.size(), 1u);
}

}  // namespace
