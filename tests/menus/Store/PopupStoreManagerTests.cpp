/*
 * Opens the store screen inside the running flow and checks which rows stay visible as purchases
 * complete. SetUp builds the currency bar, Open hands it to the screen and keeps the manager in a
 * shared pointer, so a test has to call Open before it uses that pointer or the row helpers.
 * Purchases go through the click methods, frames then run until the result has arrived, and
 * claiming the reward or closing the garage puts the store back on top.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/PopupStoreElement.h"
#include "menus/Garage/GarageSeams.h"
#include "menus/Garage/GarageViewHandle.h"
#include "menus/StarterPack/StarterPackOffer.h"
#include "menus/Store/IAPButton.h"
#include "menus/Store/PopupStoreManager.h"
#include "menus/Store/UnlockAllCarIAPButton.h"
#include "menus/support/StorePopupFixture.h"
#include "state/GameInfo/StarterPackData.h"

using menus::IAPButton;
using menus::PopupStoreManager;

namespace {

// The store template opened in the running flow over a currency bar of its own.
class PopupStoreManagerTest : public StorePopupFixture {
protected:
    void SetUp() override {
        StorePopupFixture::SetUp();
        bar = engine::GameObject::Create("CurrencyBar")->AddComponent<engine::Canvas>();
        bar->SetSortingOrder(2);
        menus::GarageSeams::Install();
    }
    PopupStoreManager* Open() {
        // Each call replaces the pointer, so a test that closes the store and opens it again
        // continues on the new screen.
        store = OpenWith<Travion::PopupStoreElement, PopupStoreManager>(engine::Ref<engine::Canvas>(bar));
        return store;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& component) {
        return component->gameObject()->activeSelf();
    }
    // The rows in stacking order that are shown, by name.
    std::vector<std::string> ShownRows() const {
        std::vector<std::string> names;
        // The content list holds hidden rows too, so an index into the result counts shown rows
        // only.
        for (const engine::Ref<engine::RectTransform>& row : store->verticalSortContent->m_ChildRects)
            if (row->gameObject()->activeSelf()) names.push_back(row->gameObject()->name());
        return names;
    }
    // Every shown row sits right under the one before it.
    void ExpectStacked() const {
        const core::VerticalSortContent& rows = *store->verticalSortContent;
        // Padding.x serves as the top margin. With a margin of 10, a spacing of 5 and shown rows
        // 100 and 200 high, the rows are expected at -10 and -115.
        float y = rows.m_Padding.x;
        for (const engine::Ref<engine::RectTransform>& row : rows.m_ChildRects) {
            // A hidden row adds neither its height nor a spacing, so the rows after it must have
            // moved up.
            if (!row->gameObject()->activeSelf()) continue;
            EXPECT_FLOAT_EQ(row->anchoredPosition().y, -y) << row->gameObject()->name();
            y += row->sizeDelta().y + rows.m_Spacing;
        }
    }
    state::GameInfoData& Info() const { return *gameInfo->Data(); }

    engine::Canvas* bar = nullptr;
    PopupStoreManager* store = nullptr;
};

TEST_F(PopupStoreManagerTest, TheCurrencyBarStaysAboveTheStoreUntilItCloses) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(bar->overrideSorting());
    EXPECT_EQ(bar->sortingOrder(), PopupStoreManager::kFinanceSortingOrder);
    store->ReleaseCanvas();
    // The release takes effect over the following frames, so the screen is looked up after a
    // second.
    Run(1.0);
    EXPECT_EQ(ScreenOf<Travion::PopupStoreElement>(), nullptr);
    EXPECT_FALSE(bar->overrideSorting());
}

TEST_F(PopupStoreManagerTest, EveryProductRowFindsItsConfigAndPrice) {
    ASSERT_NE(Open(), nullptr);
    // Two buttons selling the same product count once here, while the config check below still
    // runs for each of them.
    std::set<int32_t> ids;
    for (IAPButton* button : store->gameObject()->GetComponentsInChildren<IAPButton>(true)) {
        ids.insert(button->idStore);
        EXPECT_NE(products->GetConfig(button->idStore), nullptr) << button->idStore;
    }
    EXPECT_EQ(ids, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 8}));
    // The comparison includes the order, so Pack6 standing ahead of Pack1 is part of the
    // expectation.
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"UnlockAllCars", "Pack6", "Pack1", "Pack2", "Pack3",
                                                     "Pack4", "Pack5"}))
        << "no starter pack runs";
    Frame();
    ExpectStacked();
    EXPECT_EQ(store->unlockAllCarButton->priceText->text(), "$9.99");
}

TEST_F(PopupStoreManagerTest, TheRemoveAdsEntriesGoWithTheAdsAlsoOnReturningToTheStore) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown(store->m_RemoveAds));
    EXPECT_TRUE(Shown(store->m_RemoveAdsButton));
    store->m_RemoveAdsButton->GetComponent<IAPButton>()->OnClick_IAP();
    Run(1.0);
    EXPECT_TRUE(gameInfo->IsRemoveAds());
    // ClaimReward below needs a reward screen to act on, so the test stops here if there is none.
    ASSERT_EQ(rewardScreens.size(), 1u);
    EXPECT_TRUE(Shown(store->m_RemoveAds)) << "until the store is on top again";
    ClaimReward();
    // The purchase was already recorded above; the entries follow only now, when the reward screen
    // has gone and the store has focus.
    EXPECT_FALSE(Shown(store->m_RemoveAds));
    EXPECT_FALSE(Shown(store->m_RemoveAdsButton));
    Frame();
    ExpectStacked();

    store->ReleaseCanvas();
    Run(1.0);
    // No purchase happens in this second opening, so the entries can be hidden only because the
    // store reads the recorded state as it opens.
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Shown(store->m_RemoveAds));
    EXPECT_FALSE(Shown(store->m_RemoveAdsButton));
}

TEST_F(PopupStoreManagerTest, TheStarterOffersShowWhileAPackRunsAndGoOnceItIsBought) {
    // The pack has to run before the store opens, since the offers are expected right after Open.
    gameInfo->CreateNewPack();
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown(store->offer1));
    EXPECT_TRUE(Shown(store->offer2));
    EXPECT_EQ(store->offer1->storeID, "starter_pack_1");
    EXPECT_EQ(store->offer2->storeID, "starter_pack_2");
    // The seconds are cut off because they depend on how many frames opening the store took.
    EXPECT_EQ(store->offer1->countdown->text().substr(0, 6), "23:59:") << "a day to go";
    EXPECT_EQ(ShownRows().at(1), "StarterOffer1");
    Frame();
    ExpectStacked();

    store->offer1->OnClick_Purchase();
    Run(1.0);
    EXPECT_TRUE(Info().BuyStarterPack());
    // Unlike the remove-ads entries, the offers go while the reward screen is still in front.
    EXPECT_FALSE(Shown(store->offer1));
    EXPECT_FALSE(Shown(store->offer2));
    ClaimReward();
    // Regaining focus refreshes the store and must not bring a bought offer back.
    EXPECT_FALSE(Shown(store->offer1));
    ExpectStacked();
}

TEST_F(PopupStoreManagerTest, TheBoughtVipPackLeavesTheStoreAndTheGarageOpensOnTheNewCars) {
    ASSERT_NE(Open(), nullptr);
    store->unlockAllCarButton->OnClick_IAP();
    Run(1.0);
    EXPECT_TRUE(Info().BuyUnlockVipPack());
    EXPECT_FALSE(Shown(store->unlockAllCarButton));
    EXPECT_NE(ScreenOf<Travion::GarageElement>(), nullptr) << "the garage opens on the reward";
    // Passing null clears the waiting reward. Were it still set, the store's refocus after
    // CloseGarage would open the garage again.
    menus::GarageViewHandle::RewardVehicleData(nullptr);  // the stand-in garage has revealed it
    CloseGarage();
    Run(1.0);
    EXPECT_NE(ScreenOf<Travion::PopupStoreElement>(), nullptr);
    EXPECT_EQ(ScreenOf<Travion::GarageElement>(), nullptr) << "the refocus opens no second garage";
    Frame();
    ExpectStacked();
}

}  // namespace
