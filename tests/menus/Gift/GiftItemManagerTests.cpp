/*
 * Plays the gift popup from opening to closing and checks the meter, the reward offered and how
 * the player gets out. Opening the popup moves the stored meter at once, while the bar on screen
 * fills up to it afterwards. Below full the popup closes by itself. At full it offers a free first
 * wheel, a later wheel for an advert, or cash when no wheel is left. Each completed exit is
 * counted by the director, and a popup that closes full leaves the meter empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/PopupGiftElement.h"
#include "menus/Gift/GiftItemManager.h"
#include "menus/support/RewardPopupFixture.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Garage/VehicleArchivedData.h"

using menus::GiftItemManager;

namespace {

// Show, fill and a little more.
constexpr double kUntilReward = 2.0;

class GiftItemManagerTest : public RewardPopupFixture {
protected:
    void SetUp() override {
        RewardPopupFixture::SetUp();
        feature->LoadData();
        // The reward tests rely on this: with the default wheel owned, w1 is the first one left to
        // give.
        ASSERT_TRUE(w0->isUnlock) << "the default wheel is owned";
    }
    // Returns the live settings by reference, so what a test writes here is what the popup reads
    // when it opens.
    state::GiftFeatureData& Settings() const { return *feature->Gift(); }
    float Gift() const { return gameInfo->Data()->Gift(); }
    // The next gift fills the meter to full.
    void FullNext() {
        // With no bonus fills left the segment's step applies, and from 0.9 any step of 0.1 or
        // more reaches full.
        Settings().bonusLevelCount = 0;
        gameInfo->Data()->SetGift(0.9f);
    }
    // Replaces the stored pointer, so a test must open the popup again before using it once the
    // previous one has closed.
    GiftItemManager* OpenPopup() {
        popup = Open<Travion::PopupGiftElement, GiftItemManager>();
        return popup;
    }
    bool Shown() const { return ScreenOf<Travion::PopupGiftElement>() != nullptr; }
    // An empty reference counts as not active, so a missing object fails an expectation instead of
    // crashing the test.
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    bool TapReady() const {
        const core::TapToContinueAnimation* tap = popup->tapToContinue.Get();
        return tap && tap->gameObject()->activeSelf() && tap->m_Button->interactable();
    }
    // Raises the button's event directly, without a pointer, so it would also work on a hidden
    // button; whether the player can see the button has to be checked separately.
    static void Click(const engine::Ref<engine::GameObject>& button) {
        button->GetComponent<engine::Button>()->onClick.Raise();
    }
    std::vector<std::string> GiftActions() const {
        std::vector<std::string> actions;
        for (const Event& event : EventsNamed("progress_gift")) actions.push_back(event.at(1));
        return actions;
    }

    GiftItemManager* popup = nullptr;
};

// While bonus fills remain, each adds 0.5 and the segment's step is ignored: 0 goes to 0.5, then
// to 1. After that the segment's step counts, cut off at 1, so 0.9 plus 0.25 gives 1. The counter
// keeps falling below zero, but the lowest integer has to stay put, as taking one more away would
// overflow.
TEST_F(GiftItemManagerTest, TheMeterStepsByTheBonusThenBySegmentAndNeverPassesFull) {
    constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* name;
        int32_t bonusCount;
        float segmentStep;
        float before;
        float after;
        int32_t countAfter;
    } const cases[] = {
        {"the first bonus fill", 2, 0.2f, 0.0f, 0.5f, 1},
        {"the last bonus fill", 1, 0.2f, 0.5f, 1.0f, 0},
        {"the segment's step after the bonus", 0, 0.25f, 0.5f, 0.75f, -1},
        {"a step past full stops at full", -3, 0.25f, 0.9f, 1.0f, -4},
        {"a full meter is emptied first", 0, 0.25f, 1.0f, 0.25f, -1},
        {"the lowest count does not wrap", kLowest, 0.25f, 0.0f, 0.25f, kLowest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings().bonusLevelCount = c.bonusCount;
        gameInfo->Data()->UserSegmentData()->GiftValueReward = c.segmentStep;
        gameInfo->Data()->SetGift(c.before);
        ASSERT_NE(OpenPopup(), nullptr);
        EXPECT_FLOAT_EQ(Gift(), c.after);
        EXPECT_EQ(Settings().bonusLevelCount, c.countAfter);
        // Closes the popup and lets it go before the next case, which needs a new opening to move
        // the meter again.
        popup->ReleaseCanvas();
        Run(1.0);
        ASSERT_FALSE(Shown());
    }
}

TEST_F(GiftItemManagerTest, TheFirstGiftFillsHalfAndClosesTheSecondOffersAFreeWheel) {
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_TRUE(ShieldUp());
    EXPECT_EQ(popup->textAmount->text(), "0%");
    // 0.3 s for the show plus half of the 1.5 s fill: the bar is on its way from 0 to 0.5 and
    // should stand near 0.25. The tolerance allows for the frame steps.
    Run(0.3 + 0.75);
    EXPECT_FALSE(ShieldUp());
    EXPECT_NEAR(popup->giftProgress->fillAmount(), 0.25f, 0.04f) << "a linear fill over 1.5 s";
    PressBackKey();
    EXPECT_TRUE(Shown()) << "the back key is ignored";
    Run(1.0);
    EXPECT_FALSE(Shown()) << "below full the popup closes by itself";
    EXPECT_EQ(director->completed, 1);
    EXPECT_FLOAT_EQ(Gift(), 0.5f);
    EXPECT_EQ(GiftActions(), (std::vector<std::string>{"action_name=_show", "action_name=_exit"}));

    ASSERT_NE(OpenPopup(), nullptr);
    // The text starts from the meter before this gift, although the stored value has already
    // reached full.
    EXPECT_EQ(popup->textAmount->text(), "50%");
    Run(kUntilReward);
    EXPECT_FALSE(popup->textAmount->gameObject()->activeSelf());
    EXPECT_FALSE(Active(popup->giftView));
    EXPECT_TRUE(popup->imageReward->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(popup->rewardData, w1);
    EXPECT_TRUE(Active(popup->buttonRewardFree));
    EXPECT_FALSE(Active(popup->buttonReward));
    // Longer than the 3 s after which an advert reward lets the player leave, so the tap is really
    // withheld here and not merely late.
    Run(4.0);
    EXPECT_FALSE(TapReady()) << "the free wheel is the only way out";

    Click(popup->buttonRewardFree);
    EXPECT_TRUE(w1->isUnlock);
    EXPECT_TRUE(Settings().needShowTutorial);
    Run(1.0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ScreenOf<Travion::GarageElement>(), nullptr)
        << "the first wheel is unlocked without the garage";
    EXPECT_TRUE(ads.placements.empty());
    EXPECT_EQ(director->completed, 2);
    EXPECT_FLOAT_EQ(Gift(), 0.0f) << "closed full, emptied";
}

TEST_F(GiftItemManagerTest, ALaterWheelCostsAnAdvertAndTheGarageRevealClosesThePopupWhenItIsOnTopAgain) {
    // Owning w_1 uses up the free first wheel, so the next one, added to the list below, has to be
    // earned with an advert.
    ASSERT_TRUE(archive().UnlockWheel("w_1"));
    state::VehicleWheelDataSO* w2 = Entry<state::VehicleWheelDataSO>("w_2");
    wheels->_database.push_back(w2);
    FullNext();
    ASSERT_NE(OpenPopup(), nullptr);
    Run(kUntilReward);
    EXPECT_EQ(popup->rewardData, w2);
    EXPECT_TRUE(Active(popup->buttonReward));
    EXPECT_FALSE(Active(popup->buttonRewardFree));
    EXPECT_FALSE(TapReady());
    Run(3.0);
    EXPECT_TRUE(TapReady()) << "3 s after the reward the player may leave";

    // An advert that is not ready is still requested, but nothing is unlocked and the button stays
    // for another try.
    ads.ready = false;
    Click(popup->buttonReward);
    EXPECT_EQ(ads.placements, std::vector<std::string>{"unlock_rwgift"});
    EXPECT_FALSE(w2->isUnlock);
    EXPECT_TRUE(Active(popup->buttonReward));

    ads.ready = true;
    Click(popup->buttonReward);
    EXPECT_TRUE(w2->isUnlock);
    EXPECT_FALSE(Active(popup->buttonReward));
    Frames(3);
    EXPECT_NE(ScreenOf<Travion::GarageElement>(), nullptr) << "the garage reveals the wheel over the popup";
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Settings().needShowTutorial);
    // The popup is still open beneath the garage, so the chain must not go on until the garage has
    // closed and the popup after it.
    EXPECT_EQ(director->completed, 0);
    CloseGarage();
    Run(1.0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(director->completed, 1);
    EXPECT_FLOAT_EQ(Gift(), 0.0f);
}

TEST_F(GiftItemManagerTest, AGarageThatCannotOpenLeavesTheWayOut) {
    ASSERT_TRUE(archive().UnlockWheel("w_1"));
    state::VehicleWheelDataSO* w2 = Entry<state::VehicleWheelDataSO>("w_2");
    wheels->_database.push_back(w2);
    // Without its key the garage cannot be loaded, so the reveal that normally leads to closing
    // the popup never comes.
    engine::Addressables::Catalog().Remove("Flow/GarageElement");
    FullNext();
    ASSERT_NE(OpenPopup(), nullptr);
    Run(kUntilReward);
    Click(popup->buttonReward);
    Run(1.0);
    EXPECT_TRUE(w2->isUnlock);
    ASSERT_TRUE(Shown());
    // The usual 3 s since the reward have not passed yet, so the tap must have been made available
    // by the failed opening.
    ASSERT_TRUE(TapReady());
    popup->tapToContinue->m_Button->onClick.Raise();
    Run(1.0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(director->completed, 1);
}

TEST_F(GiftItemManagerTest, AnOwnedOnlyWheelIsNoFreeRewardTheAdvertPaysCash) {
    // The only wheel left is already owned. Being the only one must not make it count as the free
    // first reward, so cash takes its place.
    wheels->_database = {w0};
    FullNext();
    ASSERT_NE(OpenPopup(), nullptr);
    Run(kUntilReward);
    EXPECT_FALSE(popup->isFirstReward);
    EXPECT_TRUE(Active(popup->cash));
    EXPECT_TRUE(Active(popup->buttonReward));
    EXPECT_FALSE(Active(popup->buttonRewardFree));
    const int32_t before = Cash();
    const int32_t amount = popup->randomAmountCash;
    EXPECT_GE(amount, 200);
    Click(popup->buttonReward);
    Run(1.0);
    EXPECT_EQ(Cash() - before, amount);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(director->completed, 1);
}

TEST_F(GiftItemManagerTest, WithEveryWheelOwnedTheAdvertPaysCashAndEveryWayOutContinuesTheChain) {
    ASSERT_TRUE(archive().UnlockWheel("w_1"));
    struct Case {
        const char* name;
        std::function<void(GiftItemManager&)> leave;
        bool paid;
    } const cases[] = {
        {"claimed", [](GiftItemManager& p) { Click(p.buttonReward); }, true},
        {"left by the tap", [](GiftItemManager& p) { p.tapToContinue->m_Button->onClick.Raise(); }, false},
    };
    // Both cases share one director, so the expected count carries over from case to case.
    int completed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FullNext();
        ASSERT_NE(OpenPopup(), nullptr);
        Run(kUntilReward + 3.0);
        EXPECT_EQ(popup->rewardData, nullptr);
        EXPECT_TRUE(Active(popup->cash));
        const int32_t amount = popup->randomAmountCash;
        // The amount is random, so the test checks its range and its steps of ten, then compares
        // the text and the payment with the value that was drawn.
        EXPECT_TRUE(amount >= 200 && amount <= 340 && amount % 10 == 0) << amount;
        EXPECT_EQ(popup->cashAmount->text(), std::to_string(amount));
        EXPECT_TRUE(Active(popup->buttonReward));
        ASSERT_TRUE(TapReady());
        // Read just before leaving, so the difference contains only this exit's payment: the full
        // amount when claimed, nothing when left by the tap.
        const int32_t before = Cash();
        c.leave(*popup);
        Run(1.0);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(director->completed, ++completed);
        EXPECT_EQ(Cash() - before, c.paid ? amount : 0);
        EXPECT_FLOAT_EQ(Gift(), 0.0f);
    }
}

}  // namespace
