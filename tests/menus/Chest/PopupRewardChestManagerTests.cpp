/*
 * Plays the chest popup from opening to closing by raising its button events and letting simulated
 * time pass, then checks cash, colours, adverts and logged events. The popup shuffles the amounts
 * and draws the best chest as it opens, so the tests read both back from its fields instead of
 * assuming where the prize lies. Whether a colour is owned has to be settled before opening, as it
 * decides if the first tap counts as the very first reward. The garage can cover the popup, which
 * then waits to close until it is on top again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/PopupRewardChestElement.h"
#include "menus/Chest/PopupRewardChestManager.h"
#include "menus/support/RewardPopupFixture.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Garage/VehicleArchivedData.h"

using menus::PopupRewardChestManager;

namespace {

constexpr int kChests = PopupRewardChestManager::kChestCount;
// Compared only after sorting, since the popup shuffles its amounts. A segment table with too few
// entries has to end in these same six.
const std::vector<int32_t> kDefaultAmounts{300, 225, 180, 150, 105, 75};

class PopupRewardChestManagerTest : public RewardPopupFixture {
protected:
    void SetUp() override {
        RewardPopupFixture::SetUp();
        feature->LoadData();
    }
    // A colour is owned already, so the chests hold no first reward.
    void OwnAColour() { ASSERT_TRUE(archive().UnlockColor("c_2", car1, true)); }

    // Stores the popup for the helpers below, which use it without a null check, so a test has to
    // open it and check the result first. Opening again replaces it.
    PopupRewardChestManager* OpenPopup() {
        popup = Open<Travion::PopupRewardChestElement, PopupRewardChestManager>();
        return popup;
    }
    // The free-open mark is a child of the chest's button, so the button is found as the mark's
    // parent. The index must be from 0 to 5.
    engine::GameObject* ButtonOf(int index) const {
        return popup->m_ViewFreeButton[static_cast<size_t>(index)]->transform()->parent()->gameObject();
    }
    // Taps the chest's button and lets the open, the prize or the cash fly play out.
    void Tap(int index) {
        ButtonOf(index)->GetComponent<engine::Button>()->onClick.Raise();
        Run(3.0);
    }
    // The chests without the prize, in order.
    std::vector<int> CashChests() const {
        // Worked out on each call from m_IndexBest, which the very first reward moves to the
        // tapped chest, so a list taken before that tap can be out of date.
        std::vector<int> chests;
        for (int i = 0; i < kChests; ++i)
            if (i != popup->m_IndexBest) chests.push_back(i);
        return chests;
    }
    // Takes a copy, so the popup's own amounts keep their order; the payment checks look them up
    // by chest.
    static std::vector<int32_t> Sorted(std::vector<int32_t> amounts) {
        std::sort(amounts.begin(), amounts.end());
        return amounts;
    }
    bool Shown() const { return ScreenOf<Travion::PopupRewardChestElement>() != nullptr; }
    // A tap that is on screen but cannot be pressed does not count as ready.
    bool TapReady() const {
        const core::TapToContinueAnimation* tap = popup->m_TapToContinue.Get();
        return tap && tap->gameObject()->activeSelf() && tap->m_Button->interactable();
    }
    bool Owned(const state::VehicleColorDataSO* color) const { return color->IsUnlock(car1); }

    PopupRewardChestManager* popup = nullptr;
};

TEST_F(PopupRewardChestManagerTest,
       TheFreeOpenThenAdvertsEachChestPaysItsOwnAmountAndTheSixthClosesThePopup) {
    OwnAColour();
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_TRUE(ShieldUp()) << "the shield stands while the popup shows";
    // The tests that tap a chest wait out this half second first, so the shield is down before the
    // first tap.
    Run(0.5);
    EXPECT_FALSE(ShieldUp());
    EXPECT_EQ(Sorted(popup->m_RandomCashAmount), Sorted(kDefaultAmounts))
        << "the segment's amounts, shuffled";
    ASSERT_EQ(popup->m_Reward, c3) << "the locked colour of the highest rarity";
    EXPECT_EQ(popup->m_SpecialPrizeButtonImage->sprite(), c3->graphic);
    for (int i = 0; i < kChests; ++i) {
        const engine::AnimatorStateInfo idle =
            popup->m_AnimatorChest[static_cast<size_t>(i)]->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(idle.IsName("idle"));
        EXPECT_TRUE(popup->m_ViewFreeButton[static_cast<size_t>(i)]->activeSelf());
    }
    PressBackKey();
    EXPECT_TRUE(Shown()) << "the back key is ignored";

    // The best chest last: its garage reveal is what lets the popup close.
    std::vector<int> order = CashChests();
    order.push_back(popup->m_IndexBest);
    // The bound stops before the last entry, so n runs from 0 to 4 over the five cash chests and
    // also equals the number of adverts asked for so far.
    for (size_t n = 0; n + 1 < order.size(); ++n) {
        const int chest = order[n];
        // Measured for each chest on its own, so that two swapped amounts cannot cancel out in a
        // total.
        const int32_t before = Cash();
        Tap(chest);
        EXPECT_EQ(Cash() - before, popup->m_RandomCashAmount[static_cast<size_t>(chest)])
            << "chest " << chest;
        EXPECT_FALSE(ButtonOf(chest)->activeSelf());
        EXPECT_EQ(ads.placements.size(), n) << "the first open is free, each later one an advert";
        if (n == 0) {
            for (const engine::Ref<engine::GameObject>& mark : popup->m_ViewFreeButton)
                EXPECT_FALSE(mark->activeSelf()) << "the free open is used";
        }
        EXPECT_TRUE(TapReady()) << "the way out after each reward";
        EXPECT_FALSE(ShieldUp());
    }
    EXPECT_EQ(EventsNamed("open_chest").size(), 6u) << "the show and five opens so far";

    Tap(popup->m_IndexBest);
    EXPECT_EQ(ads.placements, std::vector<std::string>(5, "rw_OpenChest"));
    EXPECT_TRUE(Owned(c3));
    EXPECT_TRUE(popup->m_SpecialPrize->activeSelf());
    EXPECT_NE(ScreenOf<Travion::GarageElement>(), nullptr) << "the garage opens on the colour";
    EXPECT_FALSE(feature->RewardChest()->needShowTutorial);
    // Longer than the 4 s closing delay, so a delay that ran on under the garage would have closed
    // the popup by now.
    Run(6.0);
    EXPECT_TRUE(Shown()) << "the popup waits under the garage";
    EXPECT_EQ(director->completed, 0);

    CloseGarage();
    // The two waits bracket the delay: the popup is still up after 3.8 s and gone after 4.3 s.
    Run(3.8);
    EXPECT_TRUE(Shown());
    Run(0.5);
    EXPECT_FALSE(Shown()) << "4 s after the refocus";
    EXPECT_EQ(director->completed, 1);
    EXPECT_FALSE(ShieldUp());
}

TEST_F(PopupRewardChestManagerTest, AnAdvertThatIsNotReadyOpensNothing) {
    OwnAColour();
    ASSERT_NE(OpenPopup(), nullptr);
    Run(0.5);
    // Uses up the free open first, because only the later opens depend on an advert.
    Tap(CashChests()[0]);
    const int second = CashChests()[1];
    ads.ready = false;
    const int32_t before = Cash();
    Tap(second);
    // The free open asks for no advert, so this one entry is the refused request of the second
    // chest.
    EXPECT_EQ(ads.placements, std::vector<std::string>{"rw_OpenChest"});
    EXPECT_EQ(Cash(), before);
    EXPECT_TRUE(ButtonOf(second)->activeSelf());
    EXPECT_EQ(popup->m_CurrentCountChest, kChests - 1);

    ads.ready = true;
    Tap(second);
    EXPECT_EQ(popup->m_CurrentCountChest, kChests - 2);

    // A chest opens once, however often its advert is granted; there is no seventh chest.
    const int32_t paid = Cash();
    engine::ScopedLogCapture log;
    // Calls the handler directly, since the opened chest's button is inactive and could not be
    // tapped again.
    popup->OnClick_OpenChest(second);
    // The valid indices end at 5, so kChests, which is 6, is the first one out of range; it is
    // logged and changes nothing.
    popup->OnClick_OpenChest(kChests);
    Run(3.0);
    EXPECT_EQ(popup->m_CurrentCountChest, kChests - 2);
    EXPECT_EQ(Cash(), paid);
    EXPECT_TRUE(log->ContainsText("No reward chest 6"));
}

TEST_F(PopupRewardChestManagerTest, TheVeryFirstRewardIsTheColourWhateverChestIsTappedWithoutAGarage) {
    ASSERT_NE(OpenPopup(), nullptr);
    ASSERT_TRUE(popup->isFirstReward);
    Run(0.5);
    // A chest that is not the best one is tapped on purpose, so the move of m_IndexBest to it can
    // be seen.
    const int chest = CashChests()[0];
    const int32_t before = Cash();
    Tap(chest);
    EXPECT_EQ(popup->m_IndexBest, chest);
    ASSERT_NE(popup->m_Reward, nullptr);
    EXPECT_TRUE(Owned(popup->m_Reward));
    EXPECT_EQ(Cash(), before);
    // The very first reward sets the tutorial flag and opens no garage; a colour won later opens
    // the garage and leaves the flag clear.
    EXPECT_TRUE(feature->RewardChest()->needShowTutorial);
    EXPECT_EQ(ScreenOf<Travion::GarageElement>(), nullptr);
    EXPECT_FALSE(popup->isFirstReward);

    // Leaving early keeps what was opened, and the way out acts once.
    ASSERT_TRUE(TapReady());
    popup->m_TapToContinue->m_Button->onClick.Raise();
    // A second close right after the tap, before any frame has run; the completed count must still
    // end at 1.
    popup->OnClick_ClosedCanvas();
    Run(1.0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(director->completed, 1);
    EXPECT_FALSE(ShieldUp());
}

TEST_F(PopupRewardChestManagerTest, WithNoColourLeftTheBestChestAlsoTheFirstPaysTheTablesFirstAmount) {
    // Marks the colours themselves as unlocked instead of going through the archive as OwnAColour
    // does. That leaves no colour to win, yet the tap still counts as the very first reward.
    for (state::VehicleColorDataSO* color : {c1, c2, c3}) color->isUnlock = true;
    // The first amount stands far above the others, so a payment of 500 can only be the table's
    // first entry, wherever the shuffle put it.
    gameInfo->Data()->UserSegmentData()->RewardChestAmount = {500, 40, 30, 20, 10, 5};
    ASSERT_NE(OpenPopup(), nullptr);
    ASSERT_EQ(popup->m_Reward, nullptr);
    ASSERT_TRUE(popup->isFirstReward) << "no car owns a colour of its own";
    Run(0.5);
    const int32_t before = Cash();
    Tap(popup->m_IndexBest);
    EXPECT_EQ(Cash() - before, 500);
    EXPECT_FALSE(feature->RewardChest()->needShowTutorial);
    EXPECT_EQ(ScreenOf<Travion::GarageElement>(), nullptr);
    const int other = CashChests()[0];
    Tap(other);
    EXPECT_EQ(Cash() - before, 500 + popup->m_RandomCashAmount[static_cast<size_t>(other)]);

    // A cash chest last: the popup closes 4 s after it has opened.
    for (size_t n = 1; n < CashChests().size(); ++n) Tap(CashChests()[n]);
    EXPECT_EQ(popup->m_CurrentCountChest, 0);
    // The last tap already let 3 s pass, so the popup is still up 4 s after that tap and gone by
    // 5.5 s. The delay starts when the chest has opened, not when it is tapped.
    Run(1.0);
    EXPECT_TRUE(Shown());
    Run(1.5);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(director->completed, 1);
}

TEST_F(PopupRewardChestManagerTest, ASeededRunRepeatsItsDrawsAndAShortTableFallsBackToTheDefaults) {
    OwnAColour();
    gameInfo->Data()->UserSegmentData()->RewardChestAmount = {10, 20};
    engine::ScopedLogCapture log;
    // Seeded right before opening, because the shuffle and the best chest are drawn while the
    // popup opens.
    engine::Random::InitState(99);
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_TRUE(log->ContainsText(
        "The segment's chest amounts hold 2 entries, fewer than six; the default amounts are used"));
    EXPECT_EQ(Sorted(popup->m_RandomCashAmount), Sorted(kDefaultAmounts));
    // Copied, since the second opening replaces the popup these values are read from.
    const std::vector<int32_t> shuffled = popup->m_RandomCashAmount;
    const int32_t best = popup->m_IndexBest;
    popup->OnClick_ClosedCanvas();
    Run(1.0);
    ASSERT_FALSE(Shown());

    // The first opening has used up numbers from the generator, so the same draws need the same
    // seed again.
    engine::Random::InitState(99);
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(popup->m_RandomCashAmount, shuffled);
    EXPECT_EQ(popup->m_IndexBest, best);
}

}  // namespace
