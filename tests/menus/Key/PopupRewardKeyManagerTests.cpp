/*
 * Checks how the key popup hands out keys: one free key first, then one per advert that is ready,
 * up to 255. The tests call the activation, click and closing handlers directly, while the
 * inherited director counts completions and the game data holds the keys. The buttons are chosen
 * at activation, which also starts the wait for the tap-to-continue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "menus/Key/PopupRewardKeyManager.h"
#include "menus/support/RewardPopupFixture.h"

using menus::PopupRewardKeyManager;

namespace {

// The key popup with its two buttons and its tap-to-continue, hidden until it is activated.
class PopupRewardKeyManagerTest : public RewardPopupFixture {
protected:
    void SetUp() override {
        RewardPopupFixture::SetUp();
        engine::GameObject* root = engine::GameObject::Create("PopupRewardKey");
        popup = root->AddComponent<PopupRewardKeyManager>();
        popup->m_GamePlayData = gamePlay;
        popup->m_FreeButton = engine::GameObject::Create("Free", root->transform());
        popup->m_AdsButton = engine::GameObject::Create("Ads", root->transform());
        engine::GameObject* tapObject = engine::GameObject::Create("TapToContinue", root->transform());
        auto* tap = tapObject->AddComponent<core::TapToContinueAnimation>();
        tap->m_Button = tapObject->AddComponent<engine::Button>();
        popup->m_TapToContinue = tap;
        root->SetActive(false);
    }
    int Keys() const { return gamePlay->Data()->KeyCollect(); }
    bool TapShown() const { return popup->m_TapToContinue->gameObject()->activeSelf(); }

    PopupRewardKeyManager* popup = nullptr;
};

TEST_F(PopupRewardKeyManagerTest, TheFreeButtonOnlyUntilTheFreeKeyIsTakenThenAKeyPerAdvert) {
    popup->OnActive(director);
    EXPECT_TRUE(popup->m_FreeButton->activeSelf());
    EXPECT_FALSE(popup->m_AdsButton->activeSelf());
    // 1.9 s stays just short of the wait and the next 0.2 s carry it to 2.1 s, which brackets the
    // 2 s.
    Run(1.9);
    EXPECT_FALSE(TapShown());
    Run(0.2);
    EXPECT_TRUE(TapShown()) << "2 s after the activation";
    popup->OnClickFreeKey();
    EXPECT_TRUE(gamePlay->Data()->GetFreeKey());
    EXPECT_EQ(Keys(), 1);
    EXPECT_TRUE(popup->m_FreeButton->activeSelf()) << "the buttons are not switched";
    popup->OnClosed();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(director->completed, 1);

    // The popup reads the taken free key when it is activated again, and that is when the buttons
    // change over.
    popup->OnActive(director);
    EXPECT_FALSE(popup->m_FreeButton->activeSelf());
    EXPECT_TRUE(popup->m_AdsButton->activeSelf());
    ads.ready = false;
    popup->OnClickRewardKey();
    EXPECT_EQ(Keys(), 1) << "an advert that is not ready gives nothing";
    ads.ready = true;
    popup->OnClickRewardKey();
    popup->OnClickRewardKey();
    EXPECT_EQ(Keys(), 3);
    // Three entries for two granted keys: the try with no advert ready was also passed on to the
    // advert service.
    EXPECT_EQ(ads.placements, std::vector<std::string>(3, "reward_key"));
    popup->OnClosed();
    EXPECT_EQ(director->completed, 2);
}

TEST_F(PopupRewardKeyManagerTest, TheKeyCountStopsAtTheMostASavedCountHolds) {
    gamePlay->Data()->SetGetFreeKey(true);
    // Two adverts on top of 254 would make 256, which no longer fits in eight bits. The second key
    // is dropped and the count stays at 255.
    gamePlay->Data()->SetKeyCollect(254);
    popup->OnActive(director);
    popup->OnClickRewardKey();
    popup->OnClickRewardKey();
    EXPECT_EQ(Keys(), 255);
}

TEST_F(PopupRewardKeyManagerTest, DisablingThePopupStopsItsWaitForTheTapToContinue) {
    popup->OnActive(director);
    // Three seconds would be enough for the 2 s wait to finish, so the hidden button shows that
    // disabling ended it.
    popup->SetEnabled(false);
    Run(3.0);
    EXPECT_FALSE(TapShown());
}

}  // namespace
