/*
 * Drives the pass popup's purchase offer from its VIP button to a confirmed purchase, with a fake
 * store so that a test picks the outcome. The fixture keeps hold of the config database it gave
 * the hub, so a test can still empty it once the pass popup is open. Screens and purchases settle
 * over later frames, so each action is followed by simulated time before its result is checked.
 */
#include <gtest/gtest.h>

#include "flow/ElementScripts/PopupPurchaseBattlePassElement.h"
#include "menus/BattlePass/BattlePassFixture.h"
#include "menus/BattlePass/PopupPurchaseBattlePassManager.h"
#include "platform/store/FakeStorePurchases.h"
#include "state/Economic/StoreConfigDatabase.h"

namespace {

using menus::PopupPurchaseBattlePassManager;

// The shipped store configs behind the hub, the VIP pass priced by the store, and the pass popup open.
class PopupPurchaseBattlePassTest : public BattlePassFixture {
protected:
    void SetUp() override {
        BattlePassFixture::SetUp();
        products = engine::AssetDatabase::Create<state::StoreConfigDatabase>("StoreConfigDatabase");
        ASSERT_TRUE(products->ReadFile(state::StoreConfigDatabase::DefaultFile()));
        hub->storeConfig = products;
        fakes.store->SetPrice("vip_battlepass", "$4.99");
        ASSERT_NE(OpenPass(), nullptr);
    }
    // Goes through the popup's own button and gives the screen three frames to appear. Returns
    // null when no offer is on screen, so a test that needs the offer has to check it.
    PopupPurchaseBattlePassManager* OpenOffer() {
        popup->m_UnlockVipButton->onClick().Raise();
        Frames(3);
        engine::GameObject* screen = ScreenOf<Travion::PopupPurchaseBattlePassElement>();
        return screen ? screen->GetComponent<PopupPurchaseBattlePassManager>() : nullptr;
    }
    bool RemoveAds() const { return gameInfo->Data()->RemoveAds().Value(); }

    state::StoreConfigDatabase* products = nullptr;
};

TEST_F(PopupPurchaseBattlePassTest, AConfirmedPurchaseGrantsTheVipPassWithoutAdsAndClosesTheOffer) {
    PopupPurchaseBattlePassManager* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->m_PriceText->text(), "$4.99");

    // The cancel holds for one purchase only: the same offer is bought by the second press below.
    fakes.store->CancelNext();
    offer->OnClick_Purchase();
    Frames(3);
    EXPECT_FALSE(Season().buy_battlepass);
    EXPECT_NE(ScreenOf<Travion::PopupPurchaseBattlePassElement>(), nullptr) << "a cancelled purchase stays";

    offer->OnClick_Purchase();
    Run(1.0);
    EXPECT_TRUE(Season().buy_battlepass);
    EXPECT_TRUE(RemoveAds());
    EXPECT_EQ(ScreenOf<Travion::PopupPurchaseBattlePassElement>(), nullptr);
    EXPECT_FALSE(popup->m_UnlockVipButton->interactable()) << "the pass popup refreshed on top again";
}

TEST_F(PopupPurchaseBattlePassTest, WithoutTheOfferConfigTheOfferSwitchesOffAndLeavesThePassOnTop) {
    // Emptied after SetUp has opened the pass popup, so only the offer meets the missing entry.
    products->totalConfig.clear();
    OpenOffer();
    // The returned offer is ignored above, because the check is on what is left once the offer has
    // had time to go.
    Run(1.0);
    EXPECT_EQ(ScreenOf<Travion::PopupPurchaseBattlePassElement>(), nullptr);
    EXPECT_NE(ScreenOf<Travion::PopupBattlePassElement>(), nullptr);
    EXPECT_TRUE(fakes.store->Calls().empty());
    PressBackKey();
    Run(1.0);
    EXPECT_EQ(ScreenOf<Travion::PopupBattlePassElement>(), nullptr) << "the back key reaches the pass popup";
}

}  // namespace
