/*
 * Checks which popup or screen the home menu queues next, and what it writes to the game data on
 * the way. The fixture wires the controller by hand, and the tests set state through the data
 * assets. They then call the screen's lifecycle methods in the order of activation, end of show,
 * refocus and release. Results are read from the texts of the queued flow commands, where a plus
 * stands for an added element and a minus for a released one. NewCommands remembers how far it has
 * read, so an expectation covers the commands since the last read, and Forget drops those caused
 * by preparation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "core/NotificationSystem/DotNotificationManager.h"
#include "core/Seams/ItemType.h"
#include "core/Seams/RewardedAdsHook.h"
#include "core/support/ScriptedRewardedAds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupDailyBonusElement.h"
#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "flow/ElementScripts/PopupStartKnockOutElement.h"
#include "flow/ElementScripts/PopupUnlockFeatureElement.h"
#include "menus/Home/MainMenuDailyReward.h"
#include "menus/Home/MainMenuManager.h"
#include "menus/Home/MainMenuUIUpdate.h"
#include "menus/Home/PopupOfferCarData.h"
#include "menus/Home/StarterPackMainMenuButton.h"
#include "platform/attribution/FakeAttributionClient.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Seams/StreetChallengeRequest.h"
#include "state/DailyBonus/DailyBonusConfig.h"
#include "state/Economic/RewardSendData.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/GameInfo/StarterPackData.h"
#include "state/Garage/GarageActiveData.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/support/EconomyFixture.h"

using menus::MainMenuManager;
using Suggestion = menus::MainMenuManager::Suggestion;
using TutorialType = state::GarageActiveData::TutorialType;

namespace {

// The home screen's controller on a bare object with its daily button and free-cash button, the race
// director as its payload, and no flow running: every command it builds stays queued for the tes
class MainMenuManagerTest : public EconomyFixture {
protected:
    // The order matters: the inherited data is loaded first, then the assets made here are hooked
    // to it, and the screen comes last because it takes pointers to all of them.
    void SetUp() override {
        EconomyFixture::SetUp();
        Load();
        feature->LoadData();
        daily = engine::AssetDatabase::Create<state::DailyBonusConfig>("DailyBonusConfig");
        daily->m_GameInfoData = gameInfo;
        economy->dailyBonusConfig = daily;
        remote = engine::AssetDatabase::Create<state::GameRemoteDataSO>("GameRemoteDataSO");
        remote->LoadData();
        // 99 lies above the levels the fixture's tests set, which go up to 10. The street notice
        // case lowers its value to 7, the level it runs at, to let the notice through.
        remote->Data()->levelUnlockNitroTournament = 99;  // no challenge notices unless a case asks
        remote->Data()->levelUnlockStreetRacing = 99;
        // A bought starter pack hides the pack's button, so the test of that button sets this back
        // to false.
        Info().SetBuyStarterPack(true);
        // A new record for each set-up, so a free-cash table that one test writes or clears does
        // not reach the next.
        Info().SetUserSegmentData(std::make_shared<state::UserSegmentationData>());
        director = engine::GameObject::Create("Director")->AddComponent<race::GamePlayManager>();
        // The start button ignores clicks while this is false, so the director begins with its
        // cars placed.
        director->vehicleReady = true;

        engine::GameObject* screen = engine::GameObject::Create("Home");
        update = screen->AddComponent<menus::MainMenuUIUpdate>();
        home = screen->AddComponent<MainMenuManager>();
        home->bodyDatabase = bodies;
        home->featureData = feature;
        home->gameRemoteData = remote;
        home->financeData = finance;
        home->gamePlayData = gamePlay;
        home->gameInfoData = gameInfo;
        home->economicEvent = hub;
        home->streetRacingData = street;
        engine::GameObject* freeCash = engine::GameObject::Create("FreeCash", screen->transform());
        freeCashRect = freeCash->AddComponent<engine::RectTransform>();
        home->btnFreeCash = freeCash;
        home->freeCashAmount = freeCash->AddComponent<engine::Text>();
        engine::GameObject* dailyButton = engine::GameObject::Create("Daily", screen->transform());
        dailyButton->AddComponent<engine::RectTransform>();
        dailyReward = dailyButton->AddComponent<menus::MainMenuDailyReward>();
        dailyReward->gamePlayData = gamePlay;
        dailyReward->gameInfoData = gameInfo;
        dailyReward->economicEvent = hub;
        // This must be the rect of the same object the home screen uses as its free-cash button,
        // because the daily button moves it when it appears or disappears.
        dailyReward->buttonAds = freeCashRect;
        home->dailyReward = dailyReward;
        update->UIInStep = {home};
        core::RewardedAdsHook::Install(&ads);
        // The flag is static and outlives the fixture. Left raised, it would send a knock-out
        // level to its own popup instead of the chain.
        Travion::PopupStartKnockOutElement::SetCheckShowPopup(false);
        NotReady();
    }
    void TearDown() override {
        // The hook was given the address of a member of this fixture, so it has to be taken out
        // before the fixture is destroyed.
        core::RewardedAdsHook::Uninstall(&ads);
        EconomyFixture::TearDown();
    }

    state::GameInfoData& Info() const { return *gameInfo->Data(); }
    // The daily bonus is not claimable for a day.
    void NotReady() { Info().SetTimeEndDailyBonus(Stamp(core::Clock::UtcNow().AddDays(1))); }
    // Activated with the director, and its show ended.
    void Show() {
        // Both calls are needed: after the activation alone the start button is still dead, and it
        // is the end of the show that lets the menu act.
        home->OnActiveWithData(director);
        home->OnAnimationShow();
    }
    // The queued adds and releases after the count already read.
    std::vector<std::string> NewCommands() {
        // Takes the whole list and cuts off the part already read: with seen at 2 and three
        // commands in the list, the third alone is returned and seen becomes 3.
        std::vector<std::string> all = Commands();
        // The offset is held to the list's size, since an iterator past the end would be undefined
        // behaviour. A list shorter than the old count gives an empty result and brings the count
        // back in step.
        std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(seen, all.size())), all.end());
        seen = all.size();
        return fresh;
    }
    void Forget() { NewCommands(); }

    state::DailyBonusConfig* daily = nullptr;
    state::GameRemoteDataSO* remote = nullptr;
    race::GamePlayManager* director = nullptr;
    menus::MainMenuUIUpdate* update = nullptr;
    MainMenuManager* home = nullptr;
    menus::MainMenuDailyReward* dailyReward = nullptr;
    engine::RectTransform* freeCashRect = nullptr;
    ScriptedRewardedAds ads;
    size_t seen = 0;  // commands already read
};

using Queue = std::vector<std::string>;

// The table follows one pattern per booster. Nitro is due on its unlock level and 3 levels later
// whatever the stock, the shield on its unlock level and 5 levels later. After that each comes
// back every 6 levels, but just when its stock is empty.
TEST(MainMenuSuggestionTest, TheStartButtonSuggestsByLevelUnlockLevelsAndStock) {
    struct Case {
        int32_t level, nitroLevel, shieldLevel, nitro, shield;
        Suggestion expected;
    };
    // Level 11 is 9 above the nitro level 2, and 9 mod 6 = 3, so an empty nitro stock brings the
    // suggestion and a stock of 1 does not. Level 14 is 11 above the shield level 3, and 11 mod 6
    // = 5, which is the shield's turn.
    const Case cases[] = {
        {1, 2, 3, 0, 0, Suggestion::None},    {2, 2, 3, 5, 5, Suggestion::Nitro},
        {3, 2, 3, 5, 5, Suggestion::Shield},  {4, 2, 3, 0, 0, Suggestion::None},
        {5, 2, 3, 5, 5, Suggestion::Nitro},   {6, 2, 3, 0, 0, Suggestion::None},
        {7, 2, 3, 0, 0, Suggestion::None},    {8, 2, 3, 5, 5, Suggestion::Shield},
        {11, 2, 3, 0, 0, Suggestion::Nitro},  {11, 2, 3, 1, 0, Suggestion::None},
        {14, 2, 3, 0, 0, Suggestion::Shield}, {14, 2, 3, 0, 1, Suggestion::None},
        {17, 2, 3, 0, 5, Suggestion::Nitro},  {20, 2, 3, 5, 0, Suggestion::Shield},
        {9, 2, 3, 0, 0, Suggestion::None},    {5, 2, 5, 0, 0, Suggestion::Nitro},  // both rules: nitro
        {10, 13, 3, 0, 0, Suggestion::Nitro},  // (10 - 13) mod 6 = 3, not -3
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainMenuManager::SuggestionFor(c.level, c.nitroLevel, c.shieldLevel, c.nitro, c.shield), c.expected)
            << "level " << c.level << " n " << c.nitroLevel << " s " << c.shieldLevel;
}

// A start happens in two halves: the click queues the release of the menu, and OnRelease then
// queues the race screen with the director as payload. A click that comes too early is dropped and
// not remembered.
TEST_F(MainMenuManagerTest, TheStartButtonWaitsForTheShowTheCarsAndOneStartAtATime) {
    // On level 4 no booster is suggested, so an accepted click leads straight to the release.
    SetPlayerLevel(4);
    home->OnActiveWithData(director);
    home->OnClick_StartGame();
    EXPECT_EQ(NewCommands(), Queue{}) << "before the show ended";
    home->OnAnimationShow();
    // Drops whatever the end of the show queued, so that the next reads show the effect of the
    // clicks alone.
    Forget();
    director->vehicleReady = false;
    home->OnClick_StartGame();
    EXPECT_EQ(NewCommands(), Queue{}) << "cars not placed";
    director->vehicleReady = true;
    home->OnClick_StartGame();
    // The second click comes before the release has run. It must not queue another release, so one
    // command is expected for both clicks.
    home->OnClick_StartGame();
    EXPECT_EQ(NewCommands(), Queue{"-MainMenuElement"});
    home->OnRelease(false);
    EXPECT_EQ(NewCommands(), Queue{"+UIInGameElement"});
    EXPECT_EQ(*Payload<race::GamePlayManager*>("UIInGameElement"), director);
    EXPECT_FALSE(home->isRacing);
}

// A suggestion takes the place of the start. The click queues the suggestion popup alone, and the
// refocus that follows its closing carries on with the start.
TEST_F(MainMenuManagerTest, AfterASuggestionTheRefocusStartsTheRaceWithoutTheChain) {
    SetPlayerLevel(10);  // the rate popup is due
    Show();
    Forget();
    SetPlayerLevel(3);
    home->OnClick_StartGame();
    EXPECT_EQ(NewCommands(), Queue{"+PopupSuggestElement"});
    EXPECT_EQ(*Payload<core::ItemType>("PopupSuggestElement"), core::ItemType::Shield);
    // Back to a level where the chain would answer a refocus with the rate popup. Getting the
    // menu's release instead shows that the pending start goes before the chain.
    SetPlayerLevel(10);
    home->OnReFocus();
    EXPECT_EQ(NewCommands(), Queue{"-MainMenuElement"});
    home->OnRelease(false);
    EXPECT_EQ(NewCommands(), Queue{"+UIInGameElement"});
}

TEST_F(MainMenuManagerTest, TheChainOpensOnlyTheFirstStepThatMatches) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Queue expected;
    };
    // A case changes just what makes its own step due. The loop below has already set level 7 with
    // the daily feature seen, which lies above level 5 for the daily unlock and below level 10 for
    // the rate popup, so nothing else is due.
    const Case cases[] = {
        {"gift tutorial", [this] { feature->Gift()->needShowTutorial = true; },
         {"+PopupUnlockFeatureElement"}},
        {"chest tutorial", [this] { feature->RewardChest()->needShowTutorial = true; },
         {"+PopupUnlockFeatureElement"}},
        {"garage tutorial pending", [this] { home->tutorialType = TutorialType::Wheel; }, {}},
        {"daily feature",
         [this] {
             // The daily unlock needs both level 5 and a lowered flag. The loop raises the flag
             // for the other cases, so it is lowered again here.
             SetPlayerLevel(5);
             Info().SetIsShowFeatureDailyReward(false);
         },
         {"+PopupUnlockFeatureElement"}},
        {"nitro run to resume",
         [this] { gamePlay->Data()->BoostNitroGamePlayData()->SetIsPlaying(true); },
         {"+PopupLoseNitroChallengeElement"}},
        {"street notice", [this] { remote->Data()->levelUnlockStreetRacing = 7; },
         {"+PopupTutorialStreetRacingChallengeElement"}},
        {"street chooser", [] { race::StreetForceOpenPopupChallenge() = true; },
         {"+PopupChallengeElement"}},
        {"rate after level 9", [this] { SetPlayerLevel(10); }, {"+PopupRateElement"}},
        {"no rate on level 9", [this] { SetPlayerLevel(9); }, {}},
        {"remove ads", [] { Travion::PopupRemoveAdsElement::SetIsShowInMainMenu(true); },
         {"+PopupRemoveAdsElement"}},
        {"daily bonus",
         [this] {
             // Day 2 is used because on day 1 the bonus does not open by itself. An end time of 0
             // has long passed, which makes the bonus claimable.
             SetPlayerLevel(6);
             Info().SetDayActive(2);
             Info().SetTimeEndDailyBonus(0);
         },
         {"+PopupDailyBonusElement"}},
        {"everything due: the gift wins",
         [this] {
             // Gift, chest, rate and remove-ads are all due at once, yet one command is expected:
             // the chain stops at its first match and leaves the rest for later refocus events.
             SetPlayerLevel(10);
             feature->Gift()->needShowTutorial = true;
             feature->RewardChest()->needShowTutorial = true;
             Travion::PopupRemoveAdsElement::SetIsShowInMainMenu(true);
         },
         {"+PopupUnlockFeatureElement"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt for each case, because flags and saved data left by one step
        // could make a step due in the next. The framework's own tear-down then ends the last one.
        TearDown();
        SetUp();
        // These defaults come before arrange, so that a case can overwrite them.
        SetPlayerLevel(7);
        Info().SetIsShowFeatureDailyReward(true);
        c.arrange();
        Forget();
        Show();
        EXPECT_EQ(NewCommands(), c.expected);
    }
}

// This is one continuous session on one screen, so the order of the blocks matters: each starts
// from the tutorial type, refocus counter and flags that the one before left behind.
TEST_F(MainMenuManagerTest, EachChainStepLeavesItsTraces) {
    SetPlayerLevel(7);
    feature->Gift()->needShowTutorial = true;
    Show();
    const auto* unlock = Payload<Travion::PopupUnlockFeatureElement::ActiveData>("PopupUnlockFeatureElement");
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->content, "wheel");
    // The request is lowered as soon as the popup is queued, so the same tutorial does not open
    // again on a later refocus.
    EXPECT_FALSE(feature->Gift()->needShowTutorial);
    EXPECT_EQ(home->tutorialType, TutorialType::Wheel);
    EXPECT_EQ(MainMenuManager::ignoreReFocus(), 2);

    // Two other steps are made due on purpose, so the silence that follows comes from the counter
    // and the pending tutorial and not from a lack of work.
    Travion::PopupRemoveAdsElement::SetIsShowInMainMenu(true);
    SetPlayerLevel(10);
    Forget();
    for (int refocus = 0; refocus < 3; ++refocus) home->OnReFocus();
    EXPECT_EQ(NewCommands(), Queue{}) << "two refocus events skipped, then held by the garage tutorial";
    EXPECT_EQ(MainMenuManager::ignoreReFocus(), 0);
    // Going to the garage takes the tutorial type along in the payload and clears it on the home
    // screen. That clearing is what frees the chain, as the next refocus shows.
    home->OnClick_Garage();
    home->OnRelease(false);
    EXPECT_EQ(NewCommands(), (Queue{"-MainMenuElement", "+GarageElement"}));
    EXPECT_EQ(Payload<state::GarageActiveData>("GarageElement")->tutorialType, TutorialType::Wheel);
    EXPECT_EQ(home->tutorialType, TutorialType::None);
    home->OnReFocus();
    EXPECT_EQ(NewCommands(), Queue{"+PopupRateElement"});
    home->OnReFocus();  // the rate index is unchanged: the rate popup is still due
    EXPECT_EQ(NewCommands(), Queue{"+PopupRateElement"});
    // With the index at 0 level 10 keeps the rate popup due. At 1 it no longer is, so the
    // remove-ads step that has waited behind it gets its turn.
    Info().SetLevelShowRateIndex(1);
    home->OnReFocus();
    EXPECT_EQ(NewCommands(), Queue{"+PopupRemoveAdsElement"});
    EXPECT_FALSE(*Payload<bool>("PopupRemoveAdsElement"));
    // The switch goes down when the popup is queued, so one request gives one popup.
    EXPECT_FALSE(Travion::PopupRemoveAdsElement::IsShowInMainMenu());

    MainMenuManager::ignoreReFocus() = 1;  // a challenge screen closes into the home screen
    race::StreetForceOpenPopupChallenge() = true;
    home->OnReFocus();
    EXPECT_EQ(NewCommands(), Queue{});
    // The refocus before used up the counter, going from 1 to 0, and left the chooser request
    // standing. This one reaches the chain, which serves the request and lowers it.
    home->OnReFocus();
    EXPECT_EQ(NewCommands(), Queue{"+PopupChallengeElement"});
    EXPECT_FALSE(race::StreetForceOpenPopupChallenge());
}

TEST_F(MainMenuManagerTest, AKnockOutLevelOpensTheStartOrRenewPopupInsteadOfTheChain) {
    SetPlayerLevel(10);  // the rate popup is due
    struct Case {
        const char* name;
        bool knockOut;
        Queue expected;
    };
    // The order of the cases matters. The first two have the same inputs and differ in what they
    // find: the first meets an event without prizes and renews it, and the second meets the event
    // that is running since.
    const Case cases[] = {{"event without prizes: renewed", true, {"+PopupRenewKnockOutElement"}},
                          {"running event", true, {"+PopupStartKnockOutElement"}},
                          {"level race", false, {"+PopupRateElement"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director->SetIsKnockOutMode(c.knockOut);
        // Raised before every show and expected to be down afterwards, in the level race as well,
        // so a stale request cannot wait for a later knock-out level.
        Travion::PopupStartKnockOutElement::SetCheckShowPopup(true);
        Forget();
        Show();
        EXPECT_EQ(NewCommands(), c.expected);
        EXPECT_FALSE(Travion::PopupStartKnockOutElement::CheckShowPopup());
    }
    home->OnReFocus();  // the knock-out popup closed: the chain runs
    EXPECT_EQ(NewCommands(), Queue{"+PopupRateElement"});
}

// The label, the granted cash and the reward popup's payload must name the same amount, although
// the label is written by PreUpdate and the grant by the click.
TEST_F(MainMenuManagerTest, FreeCashShowsAndGrantsTheDaysEntryAndWrapsItsCounter) {
    struct Case {
        std::vector<int32_t> table;
        int32_t counter;
        int32_t amount;  // shown and granted
        int32_t next;    // the counter after the reward
    };
    // A counter past the end takes the last entry instead of wrapping: 7 in a table of three gives
    // 300, where 7 mod 3 = 1 would give 225. After the last entry the counter returns to 0.
    const Case cases[] = {{{150, 225, 300, 450, 750}, 0, 150, 1},
                          {{150, 225, 300, 450, 750}, 4, 750, 0},
                          {{150, 225, 300}, 7, 300, 0}};  // a table that became shorter
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        Info().UserSegmentData()->RewardAdsHome = c.table;
        Info().SetCountFreeCash(c.counter);
        home->PreUpdate();
        EXPECT_EQ(home->freeCashAmount->text(), "+" + std::to_string(c.amount));
        const int32_t before = Amount(state::FinanceType::Cash);
        saves.clear();
        Forget();
        // The scripted advert answers within the click, so the grant, the counter and the popup
        // can be read without running a frame.
        home->OnClick_FreeCash();
        EXPECT_EQ(ads.placements.back(), "free_cash");
        EXPECT_EQ(Amount(state::FinanceType::Cash), before + c.amount);
        EXPECT_EQ(Info().CountFreeCash(), c.next);
        EXPECT_EQ(NewCommands(), Queue{"+RewardElement"});
        const auto* reward = Payload<state::RewardSendData>("RewardElement");
        EXPECT_EQ(reward->rewardType, state::RewardType::AdsReward);
        EXPECT_EQ(reward->rewards, (std::vector<state::EconomicContent>{{core::ItemType::Cash, c.amount}}));
        // One save is expected for the whole reward, although both the cash and the counter
        // change.
        EXPECT_EQ(saves, std::vector<int32_t>{7});
    }
    // No PreUpdate ran since the last reward, so the reward itself refreshed the label: the
    // counter is back at 0 and the first entry shows.
    EXPECT_EQ(home->freeCashAmount->text(), "+150");
}

TEST_F(MainMenuManagerTest, AnEmptyFreeCashTableHidesTheButton) {
    Info().UserSegmentData()->RewardAdsHome.clear();
    home->PreUpdate();
    EXPECT_FALSE(home->btnFreeCash->activeSelf());
    // Hiding the button is not enough. The handler is called directly here and has to stop before
    // it asks for an advert, as there is no entry to grant.
    home->OnClick_FreeCash();
    EXPECT_TRUE(ads.placements.empty());
}

// The chain has to wait for the attribution answer before it can choose between the reward and its
// next step, so a first read finds nothing and the outcome appears one frame later.
TEST_F(MainMenuManagerTest, TheComebackRewardGoesOnceToTheTwoCampaigns) {
    struct Case {
        std::string campaign;
        bool fails;       // the first request fails
        bool granted;     // by the first chain run
        bool grantedNext;  // by the next one
    };
    // The campaign is matched without regard to case. In the last case the failed request counts
    // as no match for this run but leaves the reward unclaimed, so the next run asks again and
    // grants it.
    const Case cases[] = {{"ACE/7DAYS", false, true, true},   {"ace/14days", false, true, true},
                          {"ACE/30DAYS", false, false, false}, {"", false, false, false},
                          {"ACE/7DAYS", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campaign + (c.fails ? " (failed)" : ""));
        TearDown();
        SetUp();
        SetPlayerLevel(7);
        Info().SetIsShowFeatureDailyReward(true);
        // Makes the car offer due, so that a run without a reward visibly goes on to the next
        // step.
        Info().SetCountTriggerOffer2(3);
        platform::AttributionRecord record;
        record.campaign = c.campaign;
        fakes.attribution->SetAttribution(record);
        // Just one request fails. The record set above stays in place and answers the second one.
        if (c.fails) fakes.attribution->FailNext("GetAttribution");
        const int32_t cash = Amount(state::FinanceType::Cash);
        Show();
        EXPECT_EQ(NewCommands(), Queue{}) << "the answer comes later";
        Frame();
        EXPECT_EQ(NewCommands(), c.granted ? Queue{"+RewardElement"} : Queue{"+PopupOfferCarElement"});
        EXPECT_EQ(Amount(state::FinanceType::Cash), cash + (c.granted ? 1000 : 0));
        EXPECT_EQ(Info().GetComebackReward(), c.granted);
        EXPECT_EQ(EventsNamed("get_reward_remarketing").size(), c.granted ? 1u : 0u);
        if (c.granted) {
            EXPECT_EQ(Amount(state::FinanceType::Nitro), 2);
            EXPECT_EQ(Amount(state::FinanceType::Shield), 1);
            EXPECT_EQ(Payload<state::RewardSendData>("RewardElement")->rewardType,
                      state::RewardType::ComebackReward);
        }
        home->OnReFocus();
        Frame();
        // A granted reward is remembered, so the second run does not ask at all and the count
        // stays at 1. Without a grant each of the two runs asks once.
        EXPECT_EQ(fakes.attribution->CallCount("GetAttribution"), c.granted ? 1u : 2u) << "asked again";
        EXPECT_EQ(Amount(state::FinanceType::Cash), cash + (c.grantedNext ? 1000 : 0)) << "granted once";
    }
}

TEST_F(MainMenuManagerTest, TheCarOfferResetsItsCounterAndFallsBackToTheVipCars) {
    // The answer now arrives inside the call, so the chain is complete when Show or OnReFocus
    // returns and no frame is needed.
    fakes.attribution->SetDelivery(platform::FakeDelivery::Immediately);
    SetPlayerLevel(7);
    Info().SetIsShowFeatureDailyReward(true);
    Info().SetCountTriggerOffer2(2);
    Show();
    EXPECT_EQ(NewCommands(), Queue{});
    EXPECT_EQ(Info().CountTriggerOffer2(), 2);

    // Three is enough for the offer and two is not. A count below that is left as it was, while an
    // opened offer sets it to 0.
    Info().SetCountTriggerOffer2(3);
    home->OnReFocus();
    EXPECT_EQ(NewCommands(), Queue{"+PopupOfferCarElement"});
    EXPECT_EQ(Info().CountTriggerOffer2(), 0);
    const auto* offer = Payload<menus::PopupOfferCarData>("PopupOfferCarElement");
    ASSERT_NE(offer, nullptr);
    EXPECT_NE(offer->body1, nullptr);
    EXPECT_EQ(offer->body2, adsCar);
    EXPECT_EQ(offer->mainMenuManager.Get(), home);
    EXPECT_EQ(EventsNamed("pop_up").size(), 1u);

    state::VehicleBodyDataSO* vipA = Body("vip_a", VehicleUnlockType::VIP, 0);
    state::VehicleBodyDataSO* vipB = Body("vip_b", VehicleUnlockType::VIP, 0);
    // The advert car is no longer in the database, so the usual pair cannot be formed and the two
    // VIP cars take its place, in the reverse of their order here.
    bodies->_database = {car1, vipA, vipB};
    for (const bool vipOwned : {false, true}) {
        SCOPED_TRACE(vipOwned ? "VIP pack owned" : "VIP pack not owned");
        Info().SetBuyUnlockVipPack(vipOwned);
        Info().SetCountTriggerOffer2(5);
        // Without the pack the VIP pair is offered. With it there is nothing left to offer, but
        // the counter still goes to 0, so the next try has to count up anew.
        home->OnReFocus();
        EXPECT_EQ(Info().CountTriggerOffer2(), 0);
        EXPECT_EQ(NewCommands(), vipOwned ? Queue{} : Queue{"+PopupOfferCarElement"});
        if (!vipOwned) {
            EXPECT_EQ(Payload<menus::PopupOfferCarData>("PopupOfferCarElement")->body1, vipB);
            EXPECT_EQ(Payload<menus::PopupOfferCarData>("PopupOfferCarElement")->body2, vipA);
        }
    }
}

TEST_F(MainMenuManagerTest, TheDailyButtonMovesFreeCashUnlocksOnLevelFiveOnceAndOpensTheBonus) {
    struct Case {
        int32_t level;
        bool seen;
        bool shown;
    };
    // Either condition is enough for the button: being past level 5, or having seen the feature
    // before. The third case, level 2 with the flag raised, shows that the flag alone keeps it
    // visible.
    for (const Case& c : {Case{4, false, false}, Case{6, false, true}, Case{2, true, true}}) {
        SetPlayerLevel(c.level);
        Info().SetIsShowFeatureDailyReward(c.seen);
        dailyReward->PreUpdate();
        EXPECT_EQ(dailyReward->gameObject()->activeSelf(), c.shown) << c.level;
        EXPECT_EQ(freeCashRect->anchoredPosition(), c.shown ? menus::MainMenuDailyReward::kFreeCashWithDaily
                                                               : menus::MainMenuDailyReward::kFreeCashAlone);
    }

    Info().SetIsShowFeatureDailyReward(false);
    SetPlayerLevel(5);
    Forget();
    EXPECT_TRUE(dailyReward->CheckShowUnlockFeature());
    // The first call records the feature as shown, so a second one on the same level finds nothing
    // to do and queues nothing.
    EXPECT_FALSE(dailyReward->CheckShowUnlockFeature());
    EXPECT_EQ(NewCommands(), Queue{"+PopupUnlockFeatureElement"});
    const auto* unlock = Payload<Travion::PopupUnlockFeatureElement::ActiveData>("PopupUnlockFeatureElement");
    EXPECT_EQ(unlock->content, "daily_reward");
    // No flow is running to close the popup, so its callback is called by hand. The button and its
    // tutorial are expected from the closing, not from the opening.
    unlock->onClose();
    EXPECT_TRUE(dailyReward->gameObject()->activeSelf());
    EXPECT_EQ(NewCommands(), Queue{"+GameTutorialElement"});

    // The bonus is claimable on both days, yet only day 2 opens it, which is why the two calls
    // leave a single command.
    for (const int32_t day : {1, 2}) {
        Info().SetDayActive(day);
        Info().SetTimeEndDailyBonus(0);
        EXPECT_EQ(dailyReward->CheckShowDaily(), day == 2);
    }
    EXPECT_EQ(NewCommands(), Queue{"+PopupDailyBonusElement"});
    EXPECT_FALSE(Payload<Travion::PopupDailyBonusElement::ActiveData>("PopupDailyBonusElement")->isClick);
    EXPECT_TRUE(gamePlay->Data()->ShowDaily());
    dailyReward->OnClickDailyReward();
    EXPECT_TRUE(Payload<Travion::PopupDailyBonusElement::ActiveData>("PopupDailyBonusElement")->isClick);
    dailyReward->SetUpNotification();
    EXPECT_NE(core::DotNotificationManager::CheckId(core::DotNotificationType::DailyBonus), nullptr);
    // With the end time a day ahead the bonus is no longer claimable, and the refocus has to take
    // the notification dot away again.
    NotReady();
    dailyReward->OnRefocus();
    EXPECT_EQ(core::DotNotificationManager::CheckId(core::DotNotificationType::DailyBonus), nullptr);
}

TEST_F(MainMenuManagerTest, TheGatedViewsFollowTheLevelBelowThreeOrWhenForced) {
    engine::GameObject* garage = engine::GameObject::Create("Garage");
    engine::GameObject* shop = engine::GameObject::Create("Shop");
    home->activeData = {{garage, 2}, {shop, 3}};
    struct Case {
        int32_t level;
        bool force;
        bool garageShown, shopShown;
    };
    // Both views start hidden, so a view that is shown later was switched on by the call.
    garage->SetActive(false);
    shop->SetActive(false);
    ASSERT_EQ(state::MainMenuManagerHook::Get(), home) << "the set-level command's seam";
    // The order matters, since a view keeps its state between cases. At level 5 without force
    // nothing is touched: the garage stays on from level 2 and the shop stays off although its
    // level 3 is passed. Forcing applies the levels, in both directions.
    for (const Case& c : {Case{1, false, false, false}, Case{2, false, true, false}, Case{5, false, true, false},
                          Case{5, true, true, true}, Case{1, true, false, false}}) {
        SetPlayerLevel(c.level);
        home->SetActiveView(c.force);
        EXPECT_EQ(garage->activeSelf(), c.garageShown) << c.level << c.force;
        EXPECT_EQ(shop->activeSelf(), c.shopShown) << c.level << c.force;
    }
}

TEST_F(MainMenuManagerTest, TheStarterPackButtonCountsDownThePendingPackAndStartsAgainForADay) {
    engine::GameObject* object = engine::GameObject::Create("StarterPack");
    auto* button = object->AddComponent<menus::StarterPackMainMenuButton>();
    button->receiveStarterPackData = gameInfo;
    button->activeTime = object->AddComponent<engine::Text>();
    Info().SetBuyStarterPack(false);
    button->UpdateGraphic();
    EXPECT_FALSE(object->activeSelf()) << "no pack yet";

    // The button needs both a pack that is not bought and a pending pack record, so it can first
    // appear from here on.
    const std::shared_ptr<state::StarterPackData> pack = gameInfo->CreateNewPack();
    const auto resetIn = [&pack] {
        return (core::DateTimeUtilities::ToTimeOrMin(pack->ResetTime()) - core::Clock::Now()).TotalSeconds();
    };
    // The new time counts from now and not from the old reset time. One hour in the past plus a
    // day would leave 23 hours, or 82,800 s, where 86,400 s are expected.
    pack->SetResetTime(Stamp(core::Clock::Now().AddHours(-1)));
    button->UpdateGraphic();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_NEAR(resetIn(), 86'400.0, 2.0) << "a passed reset time moves a day on";
    pack->SetResetTime(Stamp(core::Clock::Now().AddSeconds(61.0)));
    button->UpdateGraphic();
    Frame();
    EXPECT_EQ(button->activeTime->text(), "1:01");
    // 64 frames of one second outlast the 61 s countdown, so zero is crossed inside the loop and
    // the button must renew the reset time by itself.
    for (int i = 0; i < 64; ++i) Frame(1.0);
    EXPECT_NEAR(resetIn(), 86'400.0, 3.0) << "at zero the countdown starts again for another day";
    // The seconds have moved on by an amount not fixed here, so the length alone is compared.
    // Eight characters mean that the hours are shown again.
    EXPECT_EQ(button->activeTime->text().size(), std::string("23:59:59").size());

    Forget();
    button->OnClick();
    EXPECT_EQ(NewCommands(), Queue{"+PopupStarterPackElement"});
    EXPECT_TRUE(*Payload<bool>("PopupStarterPackElement"));
    Info().SetBuyStarterPack(true);
    button->UpdateGraphic();
    EXPECT_FALSE(object->activeSelf()) << "bought";
}

}  // namespace
