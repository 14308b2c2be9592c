/*
 * Buys store offers through the hub and checks all that a purchase touches: balances, the reward
 * screen, the purchase count, the tracking event, ad removal and the save. SetUp fills the product
 * list with single items, a bundle and a product that grants nothing, loads the data and opens a
 * starter pack. The table of cases then runs one body for each offer, where a refused purchase
 * must leave the same fields unchanged. Two more tests look at the error log and at a bundle that
 * contains an item without content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "state/Economic/RewardSendData.h"
#include "state/GamePlay/GamePlayData.h"
#include "state/support/EconomyFixture.h"

namespace {

using core::ItemType;
using state::EconomicContent;

// Returned as the base type, so the hub has to find out from the object itself which kind of
// product it is.
std::shared_ptr<state::StoreConfig> Single(int32_t id, std::string storeId, ItemType type, int32_t count) {
    auto config = std::make_shared<state::RewardStoreConfig>();
    config->id = id;
    config->store_id = std::move(storeId);
    config->itemType = type;
    config->count = count;
    return config;
}

std::shared_ptr<state::StoreConfig> Bundle(int32_t id, std::string storeId) {
    auto config = std::make_shared<state::MultiRewardStoreConfig>();
    config->id = id;
    config->store_id = std::move(storeId);
    // The two lists are matched by position: 10000 cash, 5 nitro and 5 shields.
    config->itemType = {ItemType::Cash, ItemType::Nitro, ItemType::Shield};
    config->count = {10000, 5, 5};
    return config;
}

// A product of no granting kind.
std::shared_ptr<state::StoreConfig> Plain(int32_t id, std::string storeId) {
    auto config = std::make_shared<state::StoreConfig>();
    config->id = id;
    config->store_id = std::move(storeId);
    return config;
}

// One taken offer and what it must leave behind.
struct OfferCase {
    const char* name;
    std::string storeId;
    bool adsRemovedBefore;
    bool granted;
    std::vector<EconomicContent> shown;  // the reward screen's items; empty: no screen
    int32_t cash = 0;
    bool battlePass = false;
    bool allCars = false;
};

class OfferGrantTest : public EconomyFixture, public ::testing::WithParamInterface<OfferCase> {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        products->totalConfig = {Single(1, "cash_pack_1", ItemType::Cash, 5000),
                                 Single(6, "remove_ads", ItemType::RemoveAds, 1),
                                 Single(7, "vip_battlepass", ItemType::BattlePass, 1),
                                 Single(8, "unlock_all_cars", ItemType::UnlockVipCar, 1),
                                 Bundle(9, "starter_pack_1"),
                                 Plain(11, "starter_pack_3")};
        Load();
        // Creates the starter pack that buying "starter_pack_1" must close and the other offers
        // must leave open.
        gameInfo->CreateNewPack();
        // The listener writes to this fixture's counter, so a purchase that raises the event twice
        // is noticed.
        hub->onBuyIAP.Add([this] { ++raised; });
    }
    size_t Purchases() const { return EventsNamed("shop").size(); }

    int raised = 0;  // onBuyIAP raises
};

TEST_P(OfferGrantTest, AnOfferGrantsItsContentsCountsOnceAndSaves) {
    const OfferCase& c = GetParam();
    // Set before the saves are cleared, so a save caused by this preparation is not taken for one
    // made by the purchase.
    if (c.adsRemovedBefore) gameInfo->Data()->SetRemoveAds(state::SafeBool(true));
    saves.clear();
    fakes.backend->ClearCalls();

    EXPECT_EQ(hub->BuyIAP(c.storeId), c.granted);

    EXPECT_EQ(raised, c.granted ? 1 : 0);
    EXPECT_EQ(gameInfo->Data()->IAPCount(), c.granted ? 1 : 0);
    EXPECT_EQ(Purchases(), c.granted ? 1u : 0u);
    // Guarded because at(0) throws when a refused purchase has sent no event.
    if (c.granted) {
        const Event sent = EventsNamed("shop").at(0);
        EXPECT_NE(std::find(sent.begin(), sent.end(), "product_id=" + c.storeId), sent.end());
    }
    EXPECT_EQ(Amount(state::FinanceType::Cash), c.cash);
    EXPECT_EQ(gamePlay->Data()->BattlePassData()->buy_battlepass, c.battlePass);
    EXPECT_EQ(gameInfo->Data()->BuyUnlockVipPack(), c.allCars);
    EXPECT_EQ(car2->isUnlock, c.allCars);
    // Each granted offer also removes ads, even one that shows no reward screen, such as the
    // battle pass.
    EXPECT_EQ(AdsRemoved(), c.granted || c.adsRemovedBefore);

    const auto* screen = Payload<state::RewardSendData>("RewardElement");
    EXPECT_EQ(screen != nullptr, !c.shown.empty());
    if (screen) {
        EXPECT_EQ(screen->rewards, c.shown);
    }
    // Looks for the full save among the others, since a grant may record partial saves as well.
    const bool savedAll = std::find(saves.begin(), saves.end(), 7) != saves.end();
    EXPECT_EQ(savedAll, c.granted) << "every grant saves, also without a reward screen";

    const bool packClosed = c.storeId == "starter_pack_1";
    EXPECT_EQ(gameInfo->GetStarterPackData() == nullptr, packClosed);
    EXPECT_EQ(gameInfo->Data()->BuyStarterPack(), packClosed);
}

// Expected as the last item on the reward screen when the purchase is what removes the ads; a
// player already without ads does not see it.
const EconomicContent kAdRemoval{ItemType::RemoveAds, 1};

// Fields left out keep their defaults: no cash, no battle pass, no cars. The last two cases differ
// in cause, a listed product without anything to grant and an id that is not listed, but both must
// be refused.
INSTANTIATE_TEST_SUITE_P(
    Offers, OfferGrantTest,
    ::testing::Values(
        OfferCase{"CashWithAdsOn", "cash_pack_1", false, true, {{ItemType::Cash, 5000}, kAdRemoval}, 5000},
        OfferCase{"CashWithAdsOff", "cash_pack_1", true, true, {{ItemType::Cash, 5000}}, 5000},
        OfferCase{"RemoveAds", "remove_ads", false, true, {kAdRemoval}},
        OfferCase{"StarterBundle",
                  "starter_pack_1",
                  false,
                  true,
                  {{ItemType::Cash, 10000}, {ItemType::Nitro, 5}, {ItemType::Shield, 5}, kAdRemoval},
                  10000},
        OfferCase{"BattlePass", "vip_battlepass", false, true, {}, 0, true},
        OfferCase{"AllCars", "unlock_all_cars", true, true, {}, 0, false, true},
        OfferCase{"NoGrantingKind", "starter_pack_3", false, false, {}},
        OfferCase{"UnknownStoreId", "gold_pack", false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the fixture without a parameter, so GetParam must not be called here or in SetUp.
TEST_F(OfferGrantTest, AnUnknownStoreIdIsLoggedAndChangesNothing) {
    EXPECT_FALSE(hub->BuyIAP("gold_pack"));
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Config not exits"));
    EXPECT_TRUE(Commands().empty());
}

TEST_F(OfferGrantTest, TheBundleOfAPlayerWithoutAdsShowsOnlyItsItems) {
    // Keeps the ad removal entry out of the result, so only the bundle's own items are compared.
    gameInfo->Data()->SetRemoveAds(state::SafeBool(true));
    const std::vector<EconomicContent> got =
        hub->RewardMulti(std::vector<ItemType>{ItemType::Nitro, ItemType::CarD7, ItemType::Shield},
                         std::vector<int32_t>{3, 1, 4});
    // The car in the middle is dropped together with its count, so the shield keeps its 4 and does
    // not take the car's 1.
    EXPECT_EQ(got, (std::vector<EconomicContent>{{ItemType::Nitro, 3}, {ItemType::Shield, 4}}))
        << "items of no content are left out";
}

}  // namespace
