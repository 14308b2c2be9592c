/*
 * Checks the knock-out screens without running a race: the countdown text, the win-streak bar, the
 * name row of the finish board and the LED offer after a knock-out. The fixtures build by hand the
 * objects a component is wired to, then call its methods directly and read the outcome back from
 * those objects. In the LED tests one recording object plays the pick, the unlock, the reward
 * screen and the advert. It is both assigned to the popup and installed as the advert hook, so
 * set-up and tear-down have to stay paired.
 */
#include <gtest/gtest.h>

#include <string>

#include <functional>
#include <vector>

#include "core/Seams/RewardedAdsHook.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "race/KnockOut/KnockOutFinishLeaderboard.h"
#include "race/KnockOut/PopupKnockOutCompletedManager.h"
#include "race/KnockOut/PopupStartKnockOutManager.h"
#include "race/KnockOut/WinStreakManager.h"
#include "state/Economic/IGetRewardLed.h"
#include "state/Economic/IOpenPopupReward.h"
#include "state/Economic/IUnlockLed.h"
#include "state/Vehicle/VehicleLedDataSO.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

TEST(KnockOutCountdownText, ThreeFormsBySize) {
    struct Case {
        double seconds;
        const char* text;
    };
    // The days form starts at exactly 172800 s (48 h) and drops the seconds: 200000 s is 2 days
    // and 27200 s, which is 7 h 33 m 20 s. A tenth of a second below the limit still reads in
    // hours, with the fraction cut off and not rounded up. The hours form starts at exactly 3600
    // s, and a negative time reads as zero.
    const Case cases[] = {
        {200000.0, "<sprite=0>2d 07h 33m"},  {172800.0, "<sprite=0>2d 00h 00m"},
        {172799.9, "<sprite=0>47h 59m 59s"}, {100000.0, "<sprite=0>27h 46m 40s"},
        {3600.0, "<sprite=0>1h 00m 00s"},    {3599.0, "<sprite=0>59m 59s"},
        {0.0, "<sprite=0>0m 00s"},           {-5.0, "<sprite=0>0m 00s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(race::PopupStartKnockOutManager::HandleText(c.seconds), c.text) << c.seconds;
}

class WinStreakBarTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* root = GameObject::Create("Bar");
        bar = root->AddComponent<race::WinStreakManager>();
        bar->progress = GameObject::Create("Slider", root->transform())->AddComponent<engine::Slider>();
        // A claimed chest hides its own object and shows its check mark, so both must exist before
        // the first update.
        for (auto& chest : bar->chest) {
            chest.chest = GameObject::Create("Chest", root->transform());
            chest.check = GameObject::Create("Check", root->transform());
        }
    }
    race::WinStreakManager* bar = nullptr;
};

TEST_F(WinStreakBarTest, ChestsFollowOpenedCountThenMilestones) {
    // The first argument counts the chests already opened, the second is the streak. One opened
    // chest makes chest 0 claimed; a streak of 5 reaches chest 1, which waits to be claimed, but
    // not chest 2.
    bar->UpdateChest(1, 5);
    using S = race::WinStreakManager::ChestStatus;
    EXPECT_EQ(bar->chest[0].status, S::Claimed);
    EXPECT_EQ(bar->chest[1].status, S::Clam);
    EXPECT_EQ(bar->chest[2].status, S::NonClaim);
    EXPECT_FALSE(bar->chest[0].chest->activeSelf());
    EXPECT_TRUE(bar->chest[0].check->activeSelf());
    EXPECT_TRUE(bar->chest[1].chest->activeSelf());
    EXPECT_FALSE(bar->chest[1].check->activeSelf());
}

TEST_F(WinStreakBarTest, ProgressClampsToTheTable) {
    struct Case {
        int point;
        float value;
    };
    // Points outside the table take the value at its nearer end: -1 gives 0 and 14 gives the same
    // 1 as 10. The values are not proportional to the point (5 gives 0.528, not 0.5), so they
    // cannot be replaced by a division.
    for (const Case c : {Case{-1, 0.0f}, Case{1, 0.057f}, Case{2, 0.212f}, Case{5, 0.528f}, Case{10, 1.0f},
                         Case{14, 1.0f}}) {
        bar->UpdateProgress(c.point);
        EXPECT_FLOAT_EQ(bar->progress->value(), c.value) << c.point;
    }
}

TEST_F(WinStreakBarTest, ClaimOpensOnlyTheFirstReachedChest) {
    // Nothing is opened and a streak of 5 reaches chests 0 and 1, so the first claim has two
    // candidates and must take the lower one only.
    bar->UpdateChest(0, 5);
    bar->Claim();
    using S = race::WinStreakManager::ChestStatus;
    EXPECT_EQ(bar->chest[0].status, S::Claimed);
    EXPECT_EQ(bar->chest[1].status, S::Clam);
    // The second claim takes chest 1. The third finds no reached chest left and must not go on to
    // chest 2.
    bar->Claim();
    bar->Claim();
    EXPECT_EQ(bar->chest[1].status, S::Claimed);
    EXPECT_EQ(bar->chest[2].status, S::NonClaim);
}

class LeaderboardTest : public EngineFixture {};

TEST_F(LeaderboardTest, LongNameIsClippedAndTheFlagFollowsIt) {
    GameObject* root = GameObject::Create("Board");
    auto* board = root->AddComponent<race::KnockOutFinishLeaderboard>();
    GameObject* row = GameObject::Create("Win", root->transform());
    board->winRect = row->AddComponent<engine::RectTransform>();
    board->winRect->SetSizeDelta({100.0f, 120.0f});
    GameObject* name = GameObject::Create("Name", row->transform());
    name->AddComponent<engine::RectTransform>();
    board->winNameText = name->AddComponent<engine::Text>();
    GameObject* flag = GameObject::Create("Flag", row->transform());
    auto* flagRect = flag->AddComponent<engine::RectTransform>();
    flagRect->SetSizeDelta({90.0f, 60.0f});
    // The y of 7 is there to show that placing the flag changes only its x.
    flagRect->SetAnchoredPosition({0.0f, 7.0f});
    board->winFlag = flag->AddComponent<engine::Image>();

    board->SetWin(std::string(400, 'W'), "vn");
    // A name of 400 letters gets what the row leaves after the flag's width of 90 and a further
    // 45. The flag then stands 45 past the width of the name.
    const float room = race::KnockOutFinishLeaderboard::kRowWidth - 90.0f - 45.0f;
    auto* nameRect = dynamic_cast<engine::RectTransform*>(name->transform());
    ASSERT_NE(nameRect, nullptr);
    EXPECT_FLOAT_EQ(nameRect->sizeDelta().x, room);
    EXPECT_FLOAT_EQ(flagRect->anchoredPosition().x, room + 45.0f);
    EXPECT_FLOAT_EQ(flagRect->anchoredPosition().y, 7.0f);
    EXPECT_FLOAT_EQ(board->winRect->sizeDelta().x, race::KnockOutFinishLeaderboard::kRowWidth);
    EXPECT_FLOAT_EQ(board->winRect->sizeDelta().y, 120.0f);

    // The same board is filled again, so the clipped width of the long name must not linger: a
    // short name is narrower and pulls the flag back with it.
    board->SetWin("Al", "vn");
    EXPECT_LT(nameRect->sizeDelta().x, room);
    EXPECT_FLOAT_EQ(flagRect->anchoredPosition().x, nameRect->sizeDelta().x + 45.0f);
}

// The LED pick, the unlock, the reward screen and the advert, each scripted and recorded.
class LedHub : public state::IGetRewardLed,
               public state::IUnlockLed,
               public state::IOpenPopupReward,
               public core::IRewardedAdsHook {
public:
    state::RewardPick<state::VehicleLedDataSO> GetLedReward() override { return pick; }
    bool UnlockLed(state::VehicleLedDataSO* led) override {
        unlocked.push_back(led);
        return true;
    }
    void OpenPopupReward(std::string_view placement, std::string_view group,
                         std::span<const state::EconomicContent> rewards) override {
        opened.push_back(std::string(placement) + "/" + std::string(group));
        // A span does not own its elements, so they are copied to stay readable after the call.
        openedRewards.assign(rewards.begin(), rewards.end());
    }
    void ShowRewardAds(std::function<void()> actionDone, const std::string& position) override {
        adverts.push_back(position);
        // A refused advert is still recorded, but its callback is not run. A granted one runs the
        // callback at once, before this call returns.
        if (grant && actionDone) actionDone();
    }
    bool IsViewRewardAds() const override { return false; }
    void SetIsViewRewardAds(bool) override {}

    state::RewardPick<state::VehicleLedDataSO> pick;
    bool grant = true;
    std::vector<state::VehicleLedDataSO*> unlocked;
    std::vector<std::string> opened;
    std::vector<state::EconomicContent> openedRewards;
    std::vector<std::string> adverts;
};

class LedOfferTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        core::RewardedAdsHook::Install(&hub);
        GameObject* root = GameObject::Create("Popup");
        // Switched off before the component is added, so that its references are wired while the
        // popup is inactive.
        root->SetActive(false);
        popup = root->AddComponent<race::PopupKnockOutCompletedManager>();
        popup->getRewardLed = &hub;
        popup->unlockLed = &hub;
        popup->openPopupReward = &hub;
        popup->claimFreeButton = GameObject::Create("Free", root->transform());
        popup->cashAmount = GameObject::Create("Cash", root->transform())->AddComponent<engine::Text>();
        popup->ledImage = GameObject::Create("Led", root->transform())->AddComponent<engine::Image>();
        led = engine::AssetDatabase::Create<state::VehicleLedDataSO>("led_blue");
    }
    void TearDown() override {
        // The hook was given the address of a member of this fixture, so it is taken out before
        // that member is destroyed.
        core::RewardedAdsHook::Uninstall(&hub);
        EngineFixture::TearDown();
    }
    // The first tap shows the offer; then the claim.
    void ShowOfferAndClaim() {
        popup->OnClickTapToContinue();
        popup->OnClickClaimLed();
    }

    LedHub hub;
    race::PopupKnockOutCompletedManager* popup = nullptr;
    state::VehicleLedDataSO* led = nullptr;
};

TEST_F(LedOfferTest, WhileOneKitIsOwnedTheKitIsFree) {
    // The second value marks the kit as free, so the claim must unlock it without asking for an
    // advert.
    hub.pick = {led, true};
    ShowOfferAndClaim();
    EXPECT_TRUE(popup->claimFreeButton->activeSelf());
    EXPECT_TRUE(hub.adverts.empty());
    EXPECT_EQ(hub.unlocked, std::vector<state::VehicleLedDataSO*>{led});
    EXPECT_TRUE(popup->closeOnReFocus);
}

TEST_F(LedOfferTest, LaterKitsNeedTheLedAdvertAndARefusedOneGrantsNothing) {
    hub.pick = {led, false};
    hub.grant = false;
    ShowOfferAndClaim();
    EXPECT_FALSE(popup->claimFreeButton->activeSelf());
    EXPECT_EQ(hub.adverts, std::vector<std::string>{"reward_led"});
    EXPECT_TRUE(hub.unlocked.empty());
    EXPECT_FALSE(popup->closeOnReFocus) << "the popup stays open";

    // A refusal must leave the offer usable: a second claim on the same popup, now granted,
    // unlocks the kit.
    hub.grant = true;
    popup->OnClickClaimLed();
    EXPECT_EQ(hub.unlocked, std::vector<state::VehicleLedDataSO*>{led});
}

TEST_F(LedOfferTest, WithEveryKitOwnedTheOfferIsCashThroughTheRewardScreen) {
    // With no kit to give, the claim pays 450 cash through the reward screen, and the amount on
    // the label must match the amount handed over.
    hub.pick = {nullptr, false};
    ShowOfferAndClaim();
    EXPECT_EQ(popup->cashAmount->text(), "450");
    EXPECT_EQ(hub.opened, std::vector<std::string>{"reward_led/ads"});
    ASSERT_EQ(hub.openedRewards.size(), 1u);
    EXPECT_EQ(hub.openedRewards[0].type, core::ItemType::Cash);
    EXPECT_EQ(hub.openedRewards[0].amount, 450);
}

TEST_F(LedOfferTest, ReleaseRunsTheNextStepOnce) {
    int next = 0;
    race::LevelCompletedActiveData data;
    data.next = [&next] { ++next; };
    popup->activeData = data;
    // The second release must find the step already used up; running it twice would advance the
    // flow twice.
    popup->OnRelease(false);
    popup->OnRelease(false);
    EXPECT_EQ(next, 1);
}

}  // namespace
