/*
 * Takes the daily bonus popup through its waiting, claimable and claimed states and checks cash,
 * claim count, adverts, texts and logged actions. A test uses Wait to write the claim count and
 * the due time into the game data, opens the popup, and then acts through its buttons or its claim
 * handler. A claim puts the reward screen over the popup, which shows its new state once it is on
 * top again. Time is simulated, so the length and order of the waits decide what each check sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/Core/Ads/AdsTypes.h"
#include "ads/Core/Ads/IAdService.h"
#include "ads/support/FakeInterstitials.h"
#include "ads/InAppAdvertising/IAAController.h"
#include "core/UISelectable/UIButton.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/PopupDailyBonusElement.h"
#include "flow/ElementScripts/RewardElement.h"
#include "menus/DailyBonus/DailyBonusItem.h"
#include "menus/DailyBonus/DailyBonusManager.h"
#include "menus/DailyBonus/DailyBonusSpecialItem.h"
#include "menus/support/RewardPopupFixture.h"
#include "services/Core/SdkTypes.h"
#include "state/DailyBonus/DailyBonusConfig.h"
#include "state/Garage/VehicleArchivedData.h"

using menus::DailyBonusManager;

namespace {

// The daily bonus on the hub with its two gift cars and card sprites, an ad policy whose interstitials
// close at once and the scripted rewarded adverts.
class DailyBonusPopupTest : public RewardPopupFixture {
protected:
    void SetUp() override {
        RewardPopupFixture::SetUp();
        Morvik::RegisterSdkTypes();
        Morvik::Advertisement::RegisterAdsTypes();
        // Lets a claim that goes through an interstitial carry on without the test having to close
        // the advert.
        interstitials.closeAtOnce = true;
        Morvik::Advertisement::IAdService::Register(&interstitials);
        engine::Engine::BeginBuild();
        engine::GameObject::Create("IAAController")->AddComponent<Kestrun::IAAController>();
        engine::Engine::EndBuild();
        core::RewardedAdsHook::Install(&ads);
        d3 = Body("car_d3", VehicleUnlockType::D3_GIFT, 0);
        d7 = Body("car_d7", VehicleUnlockType::D7_GIFT, 0);
        // The two cars join the fixture's database so that the third and seventh day have a car to
        // give.
        bodies->_database.push_back(d3);
        bodies->_database.push_back(d7);
        bonus = engine::AssetDatabase::Create<state::DailyBonusConfig>("DailyBonusConfig");
        bonus->m_GameInfoData = gameInfo;
        bonus->m_EconomicEvent = hub;
        bonus->normalBackground = Sprite("normal");
        bonus->currentBackground = Sprite("current");
        bonus->specialBackground = Sprite("special");
        // Attached last, once its references and sprites are set, so nothing reached through the
        // economy meets a half-filled config.
        economy->dailyBonusConfig = bonus;
        Frames(2);
    }

    static engine::Sprite* Sprite(const char* name) {
        return engine::AssetDatabase::Create<engine::Sprite>(name, engine::Rect{0, 0, 20, 20});
    }
    state::GameInfoData& Info() const { return *gameInfo->Data(); }
    // The bonus due again in that many seconds, after that many claims.
    void Wait(int32_t claims, double seconds) {
        // The count is also the zero-based index of the next day: 3 claims make the fourth day
        // next, and 7 claims start the second week.
        Info().SetLevelRewardDailyTask(claims);
        // Zero stands for a bonus that is due now, the same value the skip leaves behind. A
        // positive wait is stored as a stamp counted from the current clock.
        Info().SetTimeEndDailyBonus(seconds > 0 ? Stamp(core::Clock::UtcNow().AddSeconds(seconds)) : 0);
    }
    // The flag only changes the origin in the logged event: true gives from=_home_screen and false
    // from=_auto_show. The second spent on showing the popup also counts against the countdown, so
    // a wait of 3 s has about 2 s left on return.
    DailyBonusManager* OpenPopup(bool isClick = true) {
        Travion::GameCommand::Add<Travion::PopupDailyBonusElement>()
            .ActiveData(Travion::PopupDailyBonusElement::ActiveData{.financeCanvas = {}, .isClick = isClick})
            .Build();
        Run(1.0);
        engine::GameObject* screen = ScreenOf<Travion::PopupDailyBonusElement>();
        popup = screen ? screen->GetComponent<DailyBonusManager>() : nullptr;
        return popup;
    }
    bool Shown() const { return ScreenOf<Travion::PopupDailyBonusElement>() != nullptr; }
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    std::string TapText() const { return popup->textTapToContinue->TableEntryReference(); }
    bool TimeShown() const { return popup->txtTime->gameObject()->activeSelf(); }
    // Reads the variable handed to the localized text rather than the finished sentence, so the
    // check does not depend on the wording. Empty when no time has been written.
    std::string TimeText() const {
        const auto& variables = popup->txtTime->Variables();
        const auto found = variables.find(DailyBonusManager::kTimeVariable);
        return found == variables.end() ? "" : found->second;
    }
    void Tap() const { popup->tapToContinue->m_Button->onClick.Raise(); }
    static void Click(const engine::Ref<engine::GameObject>& button) {
        button->GetComponent<core::UIButton>()->onClick().Raise();
    }
    std::vector<menus::DailyBonusItem*> Cards() const {
        return popup->container->GetComponentsInChildren<menus::DailyBonusItem>();
    }
    // The reward screen over the popup closes and the popup is on top again.
    void CloseRewardScreen() {
        // Releases the screen directly and lets a full second pass, which is too coarse for a test
        // that checks what happens right after the refocus.
        Travion::GameCommand::Release<Travion::RewardElement>().Build();
        Run(1.0);
    }
    std::vector<std::string> DailyActions() const {
        // The prefix action_name= is 12 characters long, so substr(12) leaves the value:
        // action_name=_start becomes _start. The actions keep the order in which they were logged.
        std::vector<std::string> actions;
        for (const Event& event : EventsNamed("daily_gift"))
            for (const std::string& parameter : event)
                if (parameter.rfind("action_name=", 0) == 0) actions.push_back(parameter.substr(12));
        return actions;
    }

    FakeInterstitials interstitials;
    state::VehicleBodyDataSO* d3 = nullptr;
    state::VehicleBodyDataSO* d7 = nullptr;
    state::DailyBonusConfig* bonus = nullptr;
    DailyBonusManager* popup = nullptr;
};

TEST(DailyBonusText, TheCountdownReadsMinutesBelowAnHourAndHoursFromIt) {
    // Fractions are cut off, so 59.9 s reads 0:59. Hours run on past a day: 90061 s is 25 hours, 1
    // minute and 1 second. The pair 3599 and 3600 marks the change of format.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{3599, "59:59"}, {3600, "1:00:00"}, {59.9, "0:59"}, {0, "0:00"}, {90061, "25:01:01"}};
    for (const auto& c : cases) EXPECT_EQ(DailyBonusManager::HandleText(c.seconds), c.text) << c.seconds;
}

TEST_F(DailyBonusPopupTest, AReadyBonusOffersTheClaimAndTheDoublingAndShowsEachDaysState) {
    Wait(3, 0);
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_TRUE(popup->isReadyDailyBonus);
    EXPECT_EQ(TapText(), "tap_to_claim");
    EXPECT_TRUE(popup->tapToContinue->isShow()) << "the tap shows once the popup has shown";
    EXPECT_TRUE(popup->tapToContinue->m_Button->interactable());
    EXPECT_TRUE(Active(popup->buttonX2));
    EXPECT_FALSE(Active(popup->buttonNextDay));
    EXPECT_FALSE(TimeShown());
    const std::vector<menus::DailyBonusItem*> cards = Cards();
    // These are days 0 to 5; the seventh day has its own item type and is looked up separately
    // below.
    ASSERT_EQ(cards.size(), 6u);
    for (const menus::DailyBonusItem* card : cards) {
        SCOPED_TRACE(card->m_DayId);
        // With three claims, days 0 to 2 are claimed, day 3 is today's and days 4 and 5 are still
        // to come.
        const bool claimed = card->m_DayId < 3;
        EXPECT_EQ(card->m_CollectView->activeSelf(), claimed);
        const engine::Image* background = card->m_Background.Get();
        EXPECT_EQ(background->color(), claimed ? engine::Color::black() : engine::Color::white());
        // A claimed card is told by its black tint alone, so no override sprite may be left on it.
        engine::Sprite* expected = claimed              ? nullptr
                                   : card->m_DayId == 3 ? bonus->currentBackground
                                                        : bonus->normalBackground;
        EXPECT_EQ(background->overrideSprite(), expected);
    }
    auto* special = popup->container->GetComponentInChildren<menus::DailyBonusSpecialItem>();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->m_Background->overrideSprite(), bonus->specialBackground);
    EXPECT_EQ(special->m_Amount[2]->text(), "1") << "the first week's seventh day gives one nitro";
    EXPECT_EQ(DailyActions(), std::vector<std::string>{"_start"});
    const Event opened = EventsNamed("daily_gift").at(0);
    EXPECT_NE(std::find(opened.begin(), opened.end(), "from=_home_screen"), opened.end());
}

TEST_F(DailyBonusPopupTest, TheDoublingIsHiddenOnlyForTheFirstWeeksDayThreeCar) {
    // Two claims lead to the first week's third day. Nine lead to the third day again, but in the
    // second week (9 - 7 = 2), and six to the seventh day, which also gives a car and still offers
    // the doubling.
    const struct {
        int32_t claims;
        bool doubling;
    } cases[] = {{2, false}, {9, true}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.claims);
        Wait(c.claims, 0);
        ASSERT_NE(OpenPopup(), nullptr);
        EXPECT_EQ(Active(popup->buttonX2), c.doubling);
        // Closes without claiming, so the next case opens a new popup with its own claim count.
        popup->ReleaseCanvas();
        Run(1.0);
        ASSERT_FALSE(Shown());
    }
}

TEST_F(DailyBonusPopupTest, AWaitingBonusCountsDownOffersTheSkipWhileSkipsRemainAndTheTapCloses) {
    // Two skips a day are allowed, so the button is still there after one and gone after two.
    const struct {
        int32_t skipsToday;
        bool skip;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skipsToday);
        Info().SetTimeNextDay(static_cast<uint8_t>(c.skipsToday));
        // Of the 7205 s about one passes while the popup opens, which leaves roughly 2:00:04. Only
        // the first six characters are compared, so the last digit is free to differ.
        Wait(1, 2 * 3600 + 5);
        ASSERT_NE(OpenPopup(), nullptr);
        EXPECT_FALSE(popup->isReadyDailyBonus);
        EXPECT_EQ(TapText(), "tap_to_continue");
        EXPECT_FALSE(Active(popup->buttonX2));
        EXPECT_EQ(Active(popup->buttonNextDay), c.skip);
        EXPECT_TRUE(TimeShown());
        EXPECT_EQ(TimeText().substr(0, 6), "2:00:0") << TimeText();
        // 120 frames of half a second make 60 s, which takes the text from about 2:00:04 to
        // 1:59:04.
        for (int i = 0; i < 120; ++i) Frame(0.5);
        EXPECT_EQ(TimeText().substr(0, 6), "1:59:0") << "written on in real time: " << TimeText();
        Tap();
        Run(1.0);
        EXPECT_FALSE(Shown());
        // No advert and an unchanged claim count show that the tap only closed the popup and did
        // not claim.
        EXPECT_TRUE(interstitials.shown.empty());
        EXPECT_EQ(Info().LevelRewardDailyTask(), 1);
    }
}

TEST_F(DailyBonusPopupTest, TheCountdownReachingZeroMakesTheOpenPopupClaimable) {
    Wait(1, 3);
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(TapText(), "tap_to_continue");
    EXPECT_FALSE(Active(popup->buttonX2));
    // About 2 s of the wait are left here, so the bonus falls due while the popup stays open, with
    // no refocus to refresh it.
    Run(3.5);
    EXPECT_TRUE(popup->isReadyDailyBonus);
    EXPECT_EQ(TapText(), "tap_to_claim");
    EXPECT_TRUE(Active(popup->buttonX2));
    EXPECT_FALSE(Active(popup->buttonNextDay));
    EXPECT_FALSE(TimeShown());
}

TEST_F(DailyBonusPopupTest, ClaimsGoThroughTheirAdvertsAndTheRefocusRefreshes) {
    // Seven claims start the second week, whose first day pays the same as index 0, so this amount
    // is expected once for the tap and twice for the doubling.
    const int32_t day1 = bonus->GetRewardData(0).amount;
    struct Case {
        const char* name;
        std::function<void()> claim;
        // The plain claim goes through an interstitial and the doubled one through a rewarded
        // advert. Each case leaves the other list empty, so an advert of the wrong kind fails it.
        std::vector<std::string> interstitials;
        std::vector<std::string> rewarded;
        int32_t cash;
        const char* type;
    } const cases[] = {
        {"the tap", [this] { Tap(); }, {"Claim_dailybonus"}, {}, day1, "type_claim=_normal"},
        {"doubled",
         [this] { Click(popup->buttonX2); },
         {},
         {"Claimx2_dailybonus"},
         2 * day1,
         "type_claim=_ads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wait(7, 0);
        // Both records belong to the fixture and still hold the previous case's adverts.
        interstitials.shown.clear();
        ads.placements.clear();
        ASSERT_NE(OpenPopup(false), nullptr);
        const int32_t before = Cash();
        c.claim();
        Run(1.0);
        EXPECT_EQ(interstitials.shown, c.interstitials);
        EXPECT_EQ(ads.placements, c.rewarded);
        EXPECT_EQ(Cash() - before, c.cash);
        // Counts one claim in both cases: doubling raises the amount, not the number of days.
        EXPECT_EQ(Info().LevelRewardDailyTask(), 8);
        ASSERT_NE(ScreenOf<Travion::RewardElement>(), nullptr) << "the reward screen opens over the popup";
        CloseRewardScreen();
        EXPECT_EQ(TapText(), "tap_to_continue") << "refreshed on the refocus";
        EXPECT_TRUE(TimeShown());
        // Events pile up over both cases, so only the last one is checked for this claim's
        // parameters.
        const std::vector<Event> rewards = EventsNamed("daily_gift");
        ASSERT_FALSE(rewards.empty());
        for (const char* parameter : {c.type, "from=_auto_show"})
            EXPECT_NE(std::find(rewards.back().begin(), rewards.back().end(), parameter),
                      rewards.back().end())
                << parameter;
        popup->ReleaseCanvas();
        Run(1.0);
        ASSERT_FALSE(Shown());
    }
}

TEST_F(DailyBonusPopupTest, TheSkipMakesTheBonusClaimableAndCountsTowardsTheDaysTwo) {
    Wait(1, 5000);
    ASSERT_NE(OpenPopup(), nullptr);
    // Nothing is granted while no advert is ready, so this first click must leave the bonus
    // waiting.
    ads.ready = false;
    Click(popup->buttonNextDay);
    EXPECT_EQ(TapText(), "tap_to_continue") << "no reward, no skip";
    ads.ready = true;
    Run(1.0);
    Click(popup->buttonNextDay);
    // The refused request is recorded as well, so two entries stand for one skip that took effect.
    EXPECT_EQ(ads.placements, (std::vector<std::string>{"Next_dailybonus", "Next_dailybonus"}));
    EXPECT_EQ(Info().TimeNextDay(), 1);
    // The skip makes the bonus due but does not claim it; the tap or the doubling still has to
    // follow.
    EXPECT_EQ(Info().TimeEndDailyBonus(), 0);
    EXPECT_EQ(TapText(), "tap_to_claim");
    EXPECT_TRUE(Active(popup->buttonX2));
    EXPECT_FALSE(Active(popup->buttonNextDay));
    EXPECT_EQ(DailyActions(), (std::vector<std::string>{"_start", "_skip_next_day"}));
}

TEST_F(DailyBonusPopupTest, AClaimWithinASecondOfAnotherOrOnceNotDueGrantsNothing) {
    Wait(0, 0);
    ASSERT_NE(OpenPopup(), nullptr);
    // Calls the handler directly, as a late or repeated advert callback would, so the buttons'
    // state cannot hide a double claim.
    popup->HandleClaimReward(1);
    popup->HandleClaimReward(1);
    EXPECT_EQ(Info().LevelRewardDailyTask(), 1) << "the second tap is dropped";
    // Makes the bonus due again, so only the one-second limit can turn down the next claim.
    bonus->NextDay();
    Run(0.5);
    popup->HandleClaimReward(2);
    EXPECT_EQ(Info().LevelRewardDailyTask(), 1) << "within the second, also when due again";
    // Together with the half second above this makes 1.1 s since the counted claim, just past the
    // limit.
    Run(0.6);
    popup->HandleClaimReward(2);
    EXPECT_EQ(Info().LevelRewardDailyTask(), 2) << "a second later a due claim counts";
    // Now the limit has passed as well, so the refusal can only come from the bonus not being due.
    Run(1.1);
    popup->HandleClaimReward(2);
    EXPECT_EQ(Info().LevelRewardDailyTask(), 2) << "a late advert callback finds nothing due";
}

TEST_F(DailyBonusPopupTest, TheSeventhDayCarIsRevealedAtTheRefocusAndThePopupRefreshesHalfASecondLater) {
    // Six claims make the seventh day's car the next reward.
    Wait(6, 0);
    ASSERT_NE(OpenPopup(), nullptr);
    Tap();
    Run(1.0);
    EXPECT_TRUE(d7->isUnlock);
    // The claim has unlocked the car already; only its reveal is kept in the callback for later.
    ASSERT_TRUE(popup->OnRefocusCallback);
    EXPECT_EQ(ScreenOf<Travion::GarageElement>(), nullptr) << "the reveal waits for the reward screen";
    Travion::GameCommand::Release<Travion::RewardElement>().Build();
    // Steps in frames of 0.02 s, for at most 2 s, and stops as soon as the callback is cleared.
    // The waits below are then counted from within one frame of the refocus.
    for (int i = 0; i < 100 && popup->OnRefocusCallback; ++i) Frame(0.02);
    EXPECT_FALSE(popup->OnRefocusCallback) << "cleared as it runs at the refocus";
    EXPECT_EQ(TapText(), "tap_to_claim") << "not refreshed yet";
    // Bracket for the half-second delay: after 0.4 s the old text still stands, and after 0.6 s in
    // total it has been refreshed.
    Run(0.4);
    EXPECT_EQ(TapText(), "tap_to_claim");
    EXPECT_NE(ScreenOf<Travion::GarageElement>(), nullptr) << "the garage reveals the car";
    Run(0.2);
    EXPECT_EQ(TapText(), "tap_to_continue");
    // Made due again while the garage covers the popup, so the change of text proves that closing
    // the garage refreshed it. No callback is waiting this time, so there is no delay.
    bonus->NextDay();
    CloseGarage();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(TapText(), "tap_to_claim") << "a plain refocus refreshes at once";
}

}  // namespace
