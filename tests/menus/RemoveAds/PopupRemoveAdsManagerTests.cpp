/*
 * Checks how the remove-ads popup reports who opened it, and that it closes only once its purchase
 * is granted. The flag given to Open(bool) travels through the flow and comes back as the type in
 * the show and purchase events. A completed purchase sets the remove-ads flag and brings up a
 * reward screen, which the first test claims before it opens the popup again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "menus/RemoveAds/PopupRemoveAdsManager.h"
#include "menus/support/StorePopupFixture.h"

using menus::PopupRemoveAdsManager;

namespace {

class PopupRemoveAdsManagerTest : public StorePopupFixture {
protected:
    PopupRemoveAdsManager* Open(bool userClick) {
        popup = OpenWith<Travion::PopupRemoveAdsElement, PopupRemoveAdsManager>(userClick);
        return popup;
    }
    // Asks the flow and not the popup pointer, which is no longer valid after the release.
    bool Open() const { return ScreenOf<Travion::PopupRemoveAdsElement>() != nullptr; }

    PopupRemoveAdsManager* popup = nullptr;
};

TEST_F(PopupRemoveAdsManagerTest, WhoOpenedItReachesTheShowAndThePurchaseEvents) {
    struct Case {
        bool userClick;
        const char* type;
    } const cases[] = {{true, "type=_users_open"}, {false, "type=_auto"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The first round buys the product, so the flag is taken back to let the second round
        // start without it.
        gameInfo->Data()->SetRemoveAds(state::SafeBool(false));
        ASSERT_NE(Open(c.userClick), nullptr);
        EXPECT_EQ(popup->priceText->text(), "$2.99");
        // Events of earlier steps stay in the list, so the newest one is compared.
        EXPECT_EQ(EventsNamed("pop_up_iap").back(),
                  (Event{"pop_up_iap", "action_type=_start", "action_name=_show", c.type,
                         "placement=main_menu", "pop_up_name=remove_ads"}));
        popup->OnClickPurchase();
        Run(1.0);
        EXPECT_EQ(EventsNamed("pop_up_iap").back(),
                  (Event{"pop_up_iap", "action_type=_action", "action_name=_purchase", c.type,
                         "placement=main_menu", "product_id=remove_ads", "pop_up_name=remove_ads"}));
        ClaimReward();
    }
}

TEST_F(PopupRemoveAdsManagerTest, ThePopupClosesOnlyAfterTheGrant) {
    ASSERT_NE(Open(true), nullptr);
    fakes.store->CancelNext();
    popup->OnClickPurchase();
    Run(1.0);
    EXPECT_FALSE(gameInfo->IsRemoveAds());
    // The single event is the one sent when the popup was shown.
    EXPECT_EQ(EventsNamed("pop_up_iap").size(), 1u) << "no purchase event for a purchase not made";
    EXPECT_TRUE(Open());

    // Both listeners write into one list, which gives the order of the two events. They are added
    // after the cancelled attempt, so only the second click is recorded.
    std::vector<std::string> order;
    hub->onBuyIAP.Add([&order] { order.emplace_back("grant"); });
    Travion::FlowObservable::Event<Travion::PopupRemoveAdsElement>()->OnRelease.Add(
        [&order](bool) { order.emplace_back("release"); });
    popup->OnClickPurchase();
    Run(1.0);
    EXPECT_TRUE(gameInfo->IsRemoveAds());
    EXPECT_EQ(order, (std::vector<std::string>{"grant", "release"}));
    EXPECT_FALSE(Open());
    ASSERT_EQ(rewardScreens.size(), 1u);
    EXPECT_EQ(rewardScreens[0].rewards,
              (std::vector<state::EconomicContent>{{core::ItemType::RemoveAds, 1}}));
}

}  // namespace
