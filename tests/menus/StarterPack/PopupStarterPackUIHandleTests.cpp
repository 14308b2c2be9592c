/*
 * Checks the starter pack popup from opening to purchase, using the shipped store configs and the
 * player save. Open() goes through PackUtilities, after which the popup shows two offers and the
 * time left of the pack held by gameInfo. The popup closes when that time runs out or when an
 * offer is bought, but only the purchase takes the pack away. Analytics events, reward screens and
 * the home button are watched to see that they follow the same state.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/GameUtilities/Clock.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupStarterPackElement.h"
#include "flow/ElementScripts/RewardElement.h"
#include "menus/Home/StarterPackMainMenuButton.h"
#include "menus/StarterPack/PopupStarterPackUIHandle.h"
#include "menus/StarterPack/StarterPackOffer.h"
#include "menus/support/MenusFixture.h"
#include "platform/store/FakeStorePurchases.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/RewardSendData.h"
#include "state/Economic/StoreConfigDatabase.h"
#include "state/StarterPack/PackUtilities.h"

using menus::PopupStarterPackUIHandle;
using Travion::PopupStarterPackElement;

namespace {

// The popup from its template over the shipped store configs and the loaded player save.
class PopupStarterPackTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        hub = ShippedStoreHub();
        products = hub->storeConfig;
        // The price is set before the popup opens, because the offer card shows it as text.
        fakes.store->SetPrice("starter_pack_1", "$1.99");
        StartFlow();
        Travion::FlowObservable::Event<Travion::RewardElement>()->OnActiveWithData.Add(
            [this](const std::any& data) {
                // The pointer form of any_cast gives null for another type, so other data is
                // passed over without throwing.
                if (const auto* sent = std::any_cast<state::RewardSendData>(&data))
                    rewardScreens.push_back(*sent);
            });
        // Drops what start-up sent to the backend, so that the event checks see the popup's own
        // events.
        fakes.backend->ClearCalls();
    }
    // Opens the popup the way the home screen does.
    void Open(bool byPlayer) {
        state::PackUtilities::ForceStarterPack(byPlayer);
        Frames(5);
        // A failed assertion leaves this helper but not the calling test, and popup and instance
        // then keep their earlier values.
        ASSERT_NE(ScreenOf<PopupStarterPackElement>(), nullptr);
        popup = ScreenOf<PopupStarterPackElement>()->GetComponent<PopupStarterPackUIHandle>();
        instance = popup->gameObject();
    }
    // The reference is tested first because the object may be gone after a release; the raw popup
    // pointer can't tell.
    bool Shown() const { return instance && instance->activeInHierarchy(); }
    std::string TimeLeft() const { return popup->countdownText->text(); }
    // In the order first offer, second offer, text, which lets a test compare the three at once.
    std::vector<bool> ExtrasShown() const {
        return {popup->removeAdsOffer1->activeSelf(), popup->removeAdsOffer2->activeSelf(),
                popup->removeAdsText->activeSelf()};
    }
    static int64_t LocalIn(double seconds) { return Stamp(core::Clock::Now().AddSeconds(seconds)); }

    state::StoreConfigDatabase* products = nullptr;
    state::EconomicEventChannelSO* hub = nullptr;
    std::vector<state::RewardSendData> rewardScreens;
    PopupStarterPackUIHandle* popup = nullptr;
    engine::Ref<engine::GameObject> instance;  // the popup's object while it lives
};

TEST_F(PopupStarterPackTest, TheFirstOpeningStartsThePackWithBothOffersAndADayToGo) {
    // The save must start without a pack, otherwise the opening would reuse it and its end time.
    ASSERT_EQ(gameInfo->GetStarterPackData(), nullptr);
    // 86,400 seconds are one day. The stamp is taken before opening because Open runs frames,
    // which use up some of that time.
    const int64_t aDayAhead = LocalIn(86'400);
    Open(true);
    const std::shared_ptr<state::StarterPackData> pack = gameInfo->GetStarterPackData();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->IDOffer1(), 1);
    EXPECT_EQ(pack->IDOffer2(), 2);
    EXPECT_EQ(pack->ResetTime(), aDayAhead);
    EXPECT_EQ(popup->offer1->storeID, "starter_pack_1");
    EXPECT_EQ(popup->offer2->storeID, "starter_pack_2");
    EXPECT_EQ(popup->offer1->itemUI[0].amount->text(), "10000");
    EXPECT_EQ(popup->offer1->price->text(), "$1.99");
    EXPECT_EQ(TimeLeft(), "23:59:59") << "a day less the frames since";
    EXPECT_TRUE(PopupStarterPackUIHandle::IsUserClickStarterPack());
    EXPECT_EQ(EventsNamed("pop_up_iap"),
              (std::vector<Event>{{"pop_up_iap", "action_type=_start", "action_name=_show",
                                   "type=_users_open", "placement=main_menu", "pop_up_name=starter_pack"}}));
}

TEST_F(PopupStarterPackTest, ARunningPackKeepsItsEndAndThePopupClosesWhenItsTimeRunsOut) {
    const std::shared_ptr<state::StarterPackData> pack = gameInfo->CreateNewPack();
    // Replaces the end of the new pack with one 3 seconds away, so the countdown can run out
    // within the test.
    pack->SetResetTime(LocalIn(3));
    Open(false);
    // Compares pointers, so a new pack with equal contents would fail as well.
    EXPECT_EQ(gameInfo->GetStarterPackData(), pack) << "no second pack";
    EXPECT_FALSE(PopupStarterPackUIHandle::IsUserClickStarterPack());
    ASSERT_EQ(EventsNamed("pop_up_iap").size(), 1u);
    // Entry 0 is the event's name, which puts the type in entry 3. It is "_auto" here and
    // "_users_open" when the player asks for the popup.
    EXPECT_EQ(EventsNamed("pop_up_iap")[0][3], "type=_auto");
    EXPECT_EQ(TimeLeft(), "0:02") << "3 s less the frames since";
    // Less than a second is left after these 2 seconds. It is shown as 0:00, yet the popup stays
    // until the time has really run out.
    Run(2.0, 0.1);
    EXPECT_EQ(TimeLeft(), "0:00");
    EXPECT_TRUE(Shown());
    Run(3.0, 0.1);
    EXPECT_FALSE(Shown()) << "released at zero";
    EXPECT_EQ(gameInfo->GetStarterPackData(), pack) << "the offer itself stays";
}

TEST_F(PopupStarterPackTest, TheRemoveAdsExtrasShowOnlyWhileAdsAreOn) {
    // The popup is closed between the passes, so the second opening has to hide extras that the
    // first one showed.
    for (const bool adsRemoved : {false, true}) {
        SCOPED_TRACE(adsRemoved);
        gameInfo->Data()->SetRemoveAds(adsRemoved);
        Open(true);
        EXPECT_EQ(ExtrasShown(), std::vector<bool>(3, !adsRemoved));
        popup->ReleaseCanvas();
        Run(1.0);
        // Stops the test if the popup is still up, since the next pass would then not be a new
        // opening.
        ASSERT_FALSE(Shown());
    }
}

TEST_F(PopupStarterPackTest, ABoughtOfferClosesThePopupAndNoViewOffersThePackAnyMore) {
    // A second view of the same gameInfo, made by hand, to show that a purchase in the popup
    // reaches it too.
    auto* home = engine::GameObject::Create("HomeButton")->AddComponent<menus::StarterPackMainMenuButton>();
    home->receiveStarterPackData = gameInfo;
    home->activeTime = home->gameObject()->AddComponent<engine::Text>();
    Open(true);
    // Shows that the button is visible while the pack runs; without this, its hiding at the end
    // would prove nothing.
    home->UpdateGraphic();
    ASSERT_TRUE(home->gameObject()->activeSelf());

    popup->offer1->OnClick_Purchase();
    // Leaves time for the store's answer, the reward screen and the popup's hide animation.
    Run(1.0);
    EXPECT_FALSE(Shown());
    ASSERT_EQ(rewardScreens.size(), 1u);
    EXPECT_EQ(rewardScreens[0].rewards.size(), 4u) << "the bundle and the ad removal";
    EXPECT_TRUE(gameInfo->Data()->BuyStarterPack());
    EXPECT_TRUE(gameInfo->Data()->RemoveAds().Value());
    EXPECT_EQ(gameInfo->GetStarterPackData(), nullptr) << "what the store's cards read";
    // The button is refreshed by hand, and this time it finds the pack bought and hides itself.
    home->UpdateGraphic();
    EXPECT_FALSE(home->gameObject()->activeSelf());
}

}  // namespace
