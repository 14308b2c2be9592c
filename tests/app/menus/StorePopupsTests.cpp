/*
 * Runs the store, remove-ads and VIP car popups inside the booted game and follows each purchase
 * to what it changes: the wallet, the ad flag, the unlocked cars and the screens left showing.
 * Setup waits for the home screen, then picks up the game info and finance assets that the tests
 * read. Screens are found by element type in the flow's collection, and buttons are pressed
 * through their components, not by screen position. Because a grant and its screens take time,
 * each action is followed by a run of fixed frames. The text test at the end needs no game.
 */
#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "app/support/GameFixture.h"
#include "core/UISelectable/UIButton.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/LocalizationDatabase.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/PopupPurchaseVipCarElement.h"
#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "flow/ElementScripts/PopupStoreElement.h"
#include "flow/ElementScripts/RewardElement.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Elements/ElementCollection.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Garage/GarageViewHandle.h"
#include "menus/Home/MainMenuManager.h"
#include "menus/RemoveAds/PopupRemoveAdsManager.h"
#include "menus/Reward/RewardManager.h"
#include "menus/Store/IAPButton.h"
#include "menus/Store/PopupStoreManager.h"
#include "menus/Store/UnlockAllCarIAPButton.h"
#include "platform/localization/LocalizationTablesFile.h"
#include "race/GamePlay/GamePlayManager.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"

namespace {

using engine::GameObject;

// The game run on the platform fakes into the race scene with the home screen up.
class StorePopupsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Start();
        // Steps until home is showing, with a cap of 2000 frames so that a start which never gets
        // there ends in the assertion below.
        for (int i = 0; i < 2000 && !Home(); ++i) Frame();
        ASSERT_NE(Home(), nullptr);
        // Lets the home screen settle before a test presses anything on it.
        Seconds(2);
        gameInfo = engine::AssetDatabase::FindFirst<state::GameInfoDataSO>();
        finance = engine::AssetDatabase::FindFirst<state::FinanceDataSO>();
    }
    template <class T>
    static GameObject* ScreenOf() {
        const Travion::ElementCollection* elements = Travion::TravionRuntimeController::GetElements();
        const auto* element = elements ? elements->GetElement(&Travion::ElementType::Of<T>()) : nullptr;
        GameObject* screen = element ? element->runtimeInstance.Get() : nullptr;
        return screen && screen->activeInHierarchy() ? screen : nullptr;
    }
    static menus::MainMenuManager* Home() {
        GameObject* screen = ScreenOf<Travion::MainMenuElement>();
        return screen ? screen->GetComponent<menus::MainMenuManager>() : nullptr;
    }
    static void Seconds(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.02) Frame(0.02);
    }
    // Taps the reward screen away.
    static void ClaimReward() {
        GameObject* screen = ScreenOf<Travion::RewardElement>();
        // The screen must be up, so calling this also proves that the purchase raised a reward.
        ASSERT_NE(screen, nullptr);
        screen->GetComponent<menus::RewardManager>()->ClaimReward();
        Seconds(3);
    }
    int32_t Cash() const { return finance->GetFinanceElement(state::FinanceType::Cash)->Value(); }

    state::GameInfoDataSO* gameInfo = nullptr;
    state::FinanceDataSO* finance = nullptr;
};

TEST_F(StorePopupsTest, TheShopButtonOpensTheStoreAndATappedPackReachesTheWallet) {
    Home()->OnClick_PopupShop();
    Seconds(1);
    GameObject* store = ScreenOf<Travion::PopupStoreElement>();
    ASSERT_NE(store, nullptr);
    menus::IAPButton* pack = nullptr;
    // The pack is picked by its store id, not by its place among the children, so the layout can
    // change without breaking the test.
    for (menus::IAPButton* button : store->GetComponentsInChildren<menus::IAPButton>())
        if (button->idStore == 1) pack = button;
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->amount->text(), "5 000");
    // Read before the press, so the check measures the 5000 gained, whatever the wallet held.
    const int32_t before = Cash();
    pack->GetComponent<core::UIButton>()->Press();
    Seconds(1);
    EXPECT_EQ(Cash(), before + 5000);
    // Buying a cash pack removes ads as well, which is why the store's own remove-ads entry must
    // be hidden at the end.
    EXPECT_TRUE(gameInfo->IsRemoveAds());
    ClaimReward();
    ASSERT_NE(ScreenOf<Travion::PopupStoreElement>(), nullptr) << "the store stays";
    // The store pointer taken at the start is still used here, which relies on the store staying
    // open beneath the reward.
    EXPECT_FALSE(store->GetComponent<menus::PopupStoreManager>()->m_RemoveAds->activeSelf());
}

TEST_F(StorePopupsTest, TheRemoveAdsOfferClosesAfterItsGrantAndTheHomeDropsItsButton) {
    // The button must be showing first, or its absence at the end would prove nothing.
    ASSERT_TRUE(Home()->btnRemoveAds->activeSelf());
    Home()->OnClick_PurchaseRemoveAds();
    Seconds(1);
    GameObject* offer = ScreenOf<Travion::PopupRemoveAdsElement>();
    ASSERT_NE(offer, nullptr);
    offer->GetComponent<menus::PopupRemoveAdsManager>()->OnClickPurchase();
    Seconds(1);
    EXPECT_TRUE(gameInfo->IsRemoveAds());
    // Checked before the reward is claimed: the offer has to close on the grant itself, not when
    // the player dismisses the reward.
    EXPECT_EQ(ScreenOf<Travion::PopupRemoveAdsElement>(), nullptr);
    ClaimReward();
    // Home is looked up anew, since other screens have come and gone since the first call.
    EXPECT_FALSE(Home()->btnRemoveAds->activeSelf());
}

TEST_F(StorePopupsTest, TheVipCarPopupOverTheGarageSellsEveryVipCarAndLeavesTheGarageToRevealThem) {
    // The garage must be open before the popup is laid over it, because the end of the test
    // depends on the garage regaining focus.
    Travion::GameCommand::Add<Travion::GarageElement>().ActiveData(state::GarageActiveData{}).Build();
    Seconds(2);
    ASSERT_TRUE(menus::GarageViewHandle::IsShow());
    Travion::GameCommand::Add<Travion::PopupPurchaseVipCarElement>().Build();
    Seconds(1);
    GameObject* popup = ScreenOf<Travion::PopupPurchaseVipCarElement>();
    ASSERT_NE(popup, nullptr);
    auto* unlockAll = popup->GetComponentInChildren<menus::UnlockAllCarIAPButton>();
    ASSERT_NE(unlockAll, nullptr);
    unlockAll->GetComponent<core::UIButton>()->Press();
    Seconds(1);
    EXPECT_TRUE(gameInfo->Data()->BuyUnlockVipPack());
    // Walks the whole vehicle database but checks just the VIP bodies; the others may be locked or
    // not. A failure names the body's id.
    for (state::VehicleBodyDataSO* body :
         engine::AssetDatabase::FindFirst<state::VehicleBodyDatabase>()->_database) {
        if (body->unlockType == state::VehicleUnlockType::VIP) {
            EXPECT_TRUE(body->isUnlock) << body->id;
        }
    }
    // Nothing is claimed or closed by hand here, unlike in the two tests above: the popup has to
    // go by itself and leave the garage showing.
    EXPECT_EQ(ScreenOf<Travion::PopupPurchaseVipCarElement>(), nullptr);
    EXPECT_FALSE(menus::GarageViewHandle::HasReward().hasReward) << "the garage took the car at its refocus";
    EXPECT_TRUE(menus::GarageViewHandle::IsShow());
}

// Uses a local database and no fixture, so a missing text is reported without booting the game.
TEST(StorePopupTexts, EveryLocaleHasThem) {
    engine::LocalizationDatabase database;
    ASSERT_TRUE(
        platform::LocalizationTablesFile::LoadFolder(RACER_SOURCE_DIR "/content/localization", database));
    for (const engine::Locale* locale : database.Locales())
        for (const char* entry : {"store_title", "store_unlock_all", "store_offer_ends", "store_remove_ads",
                                  "store_cash", "store_nitro", "store_shield", "remove_ads_title",
                                  "remove_ads_text", "offer_car_title", "offer_car_bonus", "vip_car_title",
                                  "vip_car_text", "purchase", "upgrade_offer_speed", "no_thanks"})
            EXPECT_TRUE(database.FindString(locale->code, "KestrunString", entry))
                << locale->code << " " << entry;
}

}  // namespace
