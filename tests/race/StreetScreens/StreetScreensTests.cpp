/*
 * Drives the street race's screens from outside: the result popup, the in-race screen, the overlay
 * and the tutorial. Clicks and events go in through their public methods, and the effects are read
 * from text, active flags, the game mode, the time scale and logs kept by fakes. A frame lasts
 * 0.02 s, so frame counts in the tests stand for seconds. The advert fake separates the reward
 * from the closing, which lets a test choose their order or leave one out.
 */
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/Core/Ads/AdEvents.h"
#include "ads/Core/Ads/AdsTypes.h"
#include "ads/Core/Ads/IAdService.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupChallengeElement.h"
#include "flow/ElementScripts/PopupNotificationElement.h"
#include "race/Logic/NormalLogicRig.h"
#include "race/Movement/VehicleMovement.h"
#include "race/Notifications/PopupNotificationDirectional.h"
#include "race/Seams/StreetChallengeRequest.h"
#include "race/Seams/MainMenuReFocus.h"
#include "race/StreetScreens/MainMenuStreetRacingUIHandle.h"
#include "race/StreetScreens/PopupTutorialStreetRacingUIHandle.h"
#include "race/StreetScreens/StreetRacingLevelCompletedUIHandle.h"
#include "race/StreetScreens/StreetRacingUIGamePlay.h"
#include "services/Core/SdkTypes.h"
#include "services/Core/Utility/EventBus/EventBus.h"
#include "services/PerformanceTracker/TrackerManager.h"
#include "state/Finance/IIncreaseCash.h"
#include "state/StreetRacing/IStreetRacingCompleted.h"

namespace {

using race::MainMenuStreetRacingUIHandle;
using race::StreetRacingLevelCompletedUIHandle;
using state::FinanceType;

// A rewarded advert, ready unless told otherwise; it stays on screen until the test grants or closes it.
class HeldRewardedAds : public Morvik::Advertisement::IAdService {
public:
    void Init() override {}
    bool IsInterstitialReady() const override { return false; }
    bool ShowInterstitial(std::string_view, std::function<void()>) override { return false; }
    bool IsRewardedVideoReady() const override { return ready; }
    // The reward is kept and not run, so the game stays in its waiting state for as long as the
    // test likes. A second advert would replace the reward of the first.
    void ShowRewardedVideo(std::string_view placement, std::function<void()> onReward) override {
        shown.emplace_back(placement);
        pending = std::move(onReward);
    }
    bool IsBannerShowing() const override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}

    void Grant() {
        // The reward is taken out before it runs, so a second Grant() does nothing, and a reward
        // that opens another advert does not have its new callback wiped.
        if (auto reward = std::exchange(pending, nullptr)) reward();
    }
    // Closing only raises the event and leaves the pending reward alone. Without a Grant() before
    // it, this is an advert the player left early.
    static void Close() {
        Morvik::Advertisement::AdClosedEvent closed;
        closed.Format = Morvik::Advertisement::EAdFormat::RewardedVideo;
        Morvik::EventBus<Morvik::Advertisement::AdClosedEvent>::Raise(closed);
    }

    std::vector<std::string> shown;  // placements, in order
    std::function<void()> pending;   // the reward of the advert on screen
    bool ready = true;               // an advert can show
};

// The wallet's cash credits as the result popup makes them.
class CreditLog : public engine::DataAsset, public state::IIncreaseCash {
public:
    using engine::DataAsset::DataAsset;
    struct Credit {
        int32_t amount;
        std::string placement, group;
        bool operator==(const Credit&) const = default;
    };
    std::optional<std::vector<core::UiUpdateKey>> IncreaseFinanceCash(int32_t amount, std::string_view placement,
                                                                      std::string_view group) override {
        credits.push_back({amount, std::string(placement), std::string(group)});
        // The credit is logged at once, but the counter update is handed back as a callback. The
        // two can thus be checked apart: credits shows what was paid, counted shows how often the
        // display was told. The callback holds this asset's pointer, so the asset must outlive it.
        return std::vector<core::UiUpdateKey>{[this](const core::UiUpdateArgument&) { ++counted; }};
    }
    std::vector<Credit> credits;
    int counted = 0;  // counter updates run
};

// The street record's kilometres.
class KmLog : public engine::DataAsset, public state::IStreetRacingCompleted {
public:
    using engine::DataAsset::DataAsset;
    // Adds the distance to a running total and returns the new total. The total starts at 10, so a
    // popup that showed just this race's distance would be noticed.
    float LevelCompleted(float km, bool, bool) override { return total += km; }
    float total = 10.0f;
};

// The street screens on their own over the race scene's director: the result popup with a wallet and a
// street record that log, the street screen's shield control on the wallet, and the overlay; the analytics
// backend ready and a rewarded advert held on screen until granted or closed.
class StreetScreensTest : public NormalLogicRig {
protected:
    void SetUp() override {
        NormalLogicRig::SetUp();
        Morvik::RegisterSdkTypes();
        Morvik::Advertisement::RegisterAdsTypes();
        // Playing mode is a static setting, so TearDown() has to switch it off again; it does so
        // before the rig takes its objects down.
        engine::Application::SetIsPlaying(true);
        Kestrun::Tracking::TrackerManager::NotifyFirebaseReadyEvent();
        Morvik::Advertisement::IAdService::Register(&ads);
        credits = engine::AssetDatabase::Create<CreditLog>("Wallet");
        km = engine::AssetDatabase::Create<KmLog>("StreetRecord");
        GiveScreen<Travion::PopupChallengeElement>("PopupChallenge");
        GiveScreen<Travion::PopupNotificationElement>("PopupNotification");
        ActivateAndPlace();
    }
    void TearDown() override {
        engine::Application::SetIsPlaying(false);
        NormalLogicRig::TearDown();
    }

    // Opens a result popup on the given data with the logging wallet and record. The caller gets
    // it just opened, before any frame has run, so the fade and the counts are still to come.
    StreetRacingLevelCompletedUIHandle* ResultPopup(race::StreetRacingCompletedData data) {
        engine::GameObject* root = engine::GameObject::Create("Result");
        auto* popup = root->AddComponent<StreetRacingLevelCompletedUIHandle>();
        popup->increaseCash.SetValue(credits);
        popup->levelCompleted.SetValue(km);
        popup->gamePlayMode = registry;
        for (auto* text : {&popup->countCashView, &popup->countBonusView, &popup->textTotalCashView})
            *text = engine::GameObject::Create("Count", root->transform())->AddComponent<engine::Text>();
        popup->buttonClaim = engine::GameObject::Create("Claim", root->transform());
        // The claim button starts hidden, so finding it active later proves that the popup itself
        // showed it.
        popup->buttonClaim->SetActive(false);
        data.handleCompletedRacing = director;
        // The street mode is entered so that there is a mode to leave: the tests see that the
        // popup has moved on when the registry is back in its default mode.
        registry->ChangeToMode(race::GamePlayMode::StreetRacing);
        // The data goes in before OnActive(). std::any is read back by exact type, so it has to
        // hold the data struct itself.
        popup->OnActiveWithData(std::any(data));
        popup->OnActive();
        return popup;
    }
    // Builds the in-race screen. The player, its shield module and the screen share one finance
    // object, so a shield spent or gained through any of them changes the same balance.
    MainMenuStreetRacingUIHandle* StreetScreen(bool isReplay) {
        registry->ChangeToMode(race::GamePlayMode::StreetRacing);
        Player()->m_FinanceData = finance;
        Player()->ShieldModule()->m_FinanceData = finance;
        Player()->ShieldModule()->gameMode = registry;
        engine::GameObject* root = engine::GameObject::Create("Street");
        // The object stays inactive while its references are filled in, so the screen is activated
        // with all of them in place.
        root->SetActive(false);
        auto* screen = root->AddComponent<MainMenuStreetRacingUIHandle>();
        screen->financeData = finance;
        screen->gameMode = registry;
        screen->shieldButton = engine::GameObject::Create("Shield", root->transform());
        screen->shieldAdsButton = engine::GameObject::Create("ShieldAds", root->transform());
        screen->shieldText = engine::GameObject::Create("ShieldText", root->transform())->AddComponent<engine::Text>();
        root->SetActive(true);
        screen->OnActiveWithData(std::any(MainMenuStreetRacingUIHandle::SendData{director, isReplay}));
        return screen;
    }
    // Moves the balance to the wanted value through the ordinary increase and decrease calls, so
    // listeners are told as in play. From 3 to 0 it takes away 3; if the value is already right,
    // it makes no call.
    void SetShields(int32_t value) {
        const int32_t now = finance->GetFinanceElement(FinanceType::Shield)->Value().Value();
        if (value > now) finance->IncreaseFinance(FinanceType::Shield, value - now, "", "");
        if (value < now) finance->DecreaseFinance(FinanceType::Shield, now - value, "", "");
    }
    // Reads the finish reports back from the analytics backend. Of each matching call only the
    // result and lose_reason arguments are kept, in the order sent and each followed by a space,
    // as in "result=_lose lose_reason=crash ". This is why the expected strings end in a space.
    std::vector<std::string> Finishes() const {
        std::vector<std::string> sent;
        for (const platform::FakeCall& call : fakes.backend->Calls())
            if (std::find(call.args.begin(), call.args.end(), "action_name=_finish") != call.args.end()) {
                std::string line;
                for (const std::string& arg : call.args)
                    if (arg.rfind("result=", 0) == 0 || arg.rfind("lose_reason=", 0) == 0) line += arg + " ";
                sent.push_back(line);
            }
        return sent;
    }

    HeldRewardedAds ads;
    CreditLog* credits = nullptr;
    KmLog* km = nullptr;
};

}  // namespace

TEST(StreetCountdown, ReadsMinutesAndWholeSecondsLeft) {
    // Seconds are cut, not rounded: 65.9 becomes 65 and reads 1:05, and 9.99 reads 0:09. Minutes
    // are not padded. Time below zero and NaN both read 0:00.
    const std::pair<float, const char*> cases[] = {{65.9f, "1:05"}, {9.99f, "0:09"}, {0.0f, "0:00"},
                                                   {-3.0f, "0:00"}, {600.0f, "10:00"}, {NAN, "0:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(race::StreetRacingUIGamePlay::CountdownText(seconds), text) << seconds;
}

TEST_F(StreetScreensTest, TheResultCreditsOnlyAWinAndReportsHowTheRaceEnded) {
    struct Case {
        const char* name;
        race::StreetRacingCompletedData data;
        std::vector<CreditLog::Credit> credited;
        bool forceChooser;
        const char* finish;
    };
    // The last three flags tell the cases apart: won, crashed, replay. A loss without the crash
    // flag is reported as a time-out. The chooser is forced open after a lost first race, but not
    // after a win or a lost replay.
    const Case cases[] = {
        {"a win with 37 coins", {{}, 2500.0f, 37, 0, 1, true, false, false},
         {{237, "street_racing_completed", "level"}}, false, "result=_win "},
        {"a crash in the first race", {{}, 800.0f, 5, 2, 0, false, true, false}, {}, true,
         "result=_lose lose_reason=crash "},
        {"a time-out", {{}, 800.0f, 5, 0, 2, false, false, false}, {}, true, "result=_lose lose_reason=time_out "},
        {"a crash in a replay", {{}, 800.0f, 5, 2, 0, false, true, true}, {}, false,
         "result=_lose lose_reason=crash "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wallet log, the chooser flag and the recorded calls outlive a popup, so they are
        // emptied before each case.
        credits->credits.clear();
        race::StreetForceOpenPopupChallenge() = false;
        fakes.backend->ClearCalls();
        StreetRacingLevelCompletedUIHandle* popup = ResultPopup(c.data);
        // The street record is not reset between cases and its total keeps growing, so the popup
        // is compared with the record and not with a fixed number.
        EXPECT_NEAR(popup->TotalKm(), km->total, 1e-4f);
        // 80 frames are 1.6 s, long enough for the counts but well short of the 15 s at which the
        // popup moves on.
        Frames(80);  // fade and counts
        EXPECT_EQ(credits->credits, c.credited);
        EXPECT_EQ(race::StreetForceOpenPopupChallenge(), c.forceChooser);
        // The whole list is compared, so a race reported twice fails as well as one not reported.
        EXPECT_EQ(Finishes(), std::vector<std::string>{c.finish});
        // The shown total is the collected coins plus 200 in each case, 237 for the win and 205
        // for the losses, though a loss credits nothing.
        EXPECT_EQ(popup->textTotalCashView->text(), std::to_string(c.data.cashCollect + 200) + " <sprite=1>");
        EXPECT_EQ(popup->buttonClaim->activeSelf(), c.data.isWin);
        // The popup is destroyed and a frame is run, so that its counts and its timed advance do
        // not carry on into the next case.
        engine::Object::Destroy(popup->gameObject());
        Frame();
    }
}

TEST_F(StreetScreensTest, ADoublingCreditsTheSameAgainAndTheAdvanceWaitsForTheAdvert) {
    StreetRacingLevelCompletedUIHandle* popup = ResultPopup({{}, 1000.0f, 37, 0, 0, true, false, false});
    popup->OnClick_ClaimX2();  // before the counts end: not yet
    EXPECT_TRUE(ads.shown.empty());
    Frames(80);
    ASSERT_TRUE(popup->CanClickX2());
    // The second call must find nothing left to run; a display update belongs to one credit and is
    // used up.
    popup->ActiveUIUpdateKey();
    popup->ActiveUIUpdateKey();
    EXPECT_EQ(credits->counted, 1);  // once per credit
    popup->OnClick_ClaimX2();
    ASSERT_EQ(ads.shown, std::vector<std::string>{"street_racing_x2"});

    // The 15 s advance comes while the advert shows: it waits for it.
    Frames(700);
    EXPECT_FALSE(registry->IsDefaultMode());
    ads.Grant();
    HeldRewardedAds::Close();
    ASSERT_EQ(credits->credits.size(), 2u);
    // Doubling is a second credit of the same 237 under the same placement and group, not one
    // credit of 474.
    EXPECT_EQ(credits->credits[1], (CreditLog::Credit{237, "street_racing_completed", "level"}));
    // The claim button goes once the reward is given, so the player has no button left for a third
    // credit.
    EXPECT_FALSE(popup->buttonClaim->activeSelf());
    popup->ActiveUIUpdateKey();
    EXPECT_EQ(credits->counted, 2);
    // The advance that was held back happens on the next frame after the close, with no new wait
    // of 15 s.
    Frame();
    EXPECT_TRUE(registry->IsDefaultMode());
}

TEST_F(StreetScreensTest, TheResultMovesOnByItselfFifteenSecondsAfterItOpened) {
    // A lost race is used, so the advance is seen to work without a claim button or any click.
    ResultPopup({{}, 1000.0f, 3, 2, 0, false, true, false});
    // 745 frames are 14.9 s and the ten after them bring it to 15.1 s, which puts the limit
    // between the two checks.
    Frames(745);
    EXPECT_FALSE(registry->IsDefaultMode());
    Frames(10);
    EXPECT_TRUE(registry->IsDefaultMode());
}

TEST_F(StreetScreensTest, TheShieldControlFollowsTheShieldBalanceOnly) {
    SetShields(0);
    MainMenuStreetRacingUIHandle* screen = StreetScreen(false);
    screen->OnUpdateDisplayFinance(FinanceType::Shield, 0);
    EXPECT_TRUE(screen->shieldAdsButton->activeSelf());
    EXPECT_FALSE(screen->shieldText->enabled());
    // The screen is not called here; the change of balance has to reach it by itself and swap the
    // advert button for the number.
    SetShields(2);
    EXPECT_FALSE(screen->shieldAdsButton->activeSelf());
    EXPECT_EQ(screen->shieldText->text(), "2");
    // News of another currency arrives with the value 0. If the screen did not check the type, it
    // would take this as an empty shield.
    screen->OnUpdateDisplayFinance(FinanceType::Nitro, 0);
    EXPECT_EQ(screen->shieldText->text(), "2");
    EXPECT_TRUE(screen->shieldText->enabled());
}

// The steps share one screen and one balance, so their order matters: the first leaves 3 shields,
// which are cleared before the second, and the third turns adverts off for the rest of the test.
TEST_F(StreetScreensTest, AnEmptyShieldAsksForAnAdvertAndTheRaceResumesHoweverItEnds) {
    SetShields(0);
    MainMenuStreetRacingUIHandle* screen = StreetScreen(false);
    {
        SCOPED_TRACE("rewarded");
        screen->OnClick_Shield();
        ASSERT_EQ(ads.shown.back(), "gameplay_shield_street_racing");
        // The race is frozen by a time scale of 0 from the click on, before any frame has run.
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        ads.Grant();
        // The reward gives 3 shields and restarts the race at once; the close event that follows
        // must not disturb this.
        EXPECT_EQ(finance->GetFinanceElement(FinanceType::Shield)->Value().Value(), 3);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        HeldRewardedAds::Close();
        Frame();
    }
    SetShields(0);
    {
        SCOPED_TRACE("closed without a reward");
        screen->OnClick_Shield();
        // A few frames with the advert still open show that the freeze does not run out by itself.
        Frames(3);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        HeldRewardedAds::Close();
        // Without a reward the close event alone has to restart the race, here within two frames,
        // and the balance stays at 0.
        Frames(2);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(finance->GetFinanceElement(FinanceType::Shield)->Value().Value(), 0);
    }
    {
        SCOPED_TRACE("no advert ready");
        // With no advert to show there will be no close event either, so the click must not leave
        // the race frozen.
        ads.ready = false;
        screen->OnClick_Shield();
        Frames(2);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
    // Adverts are still off at this point, so the shield that is switched on can only have been
    // paid for from the balance, 1 down to 0.
    SetShields(1);
    screen->OnClick_Shield();
    EXPECT_EQ(finance->GetFinanceElement(FinanceType::Shield)->Value().Value(), 0);
    EXPECT_TRUE(Player()->ShieldModule()->isUsingShield);
}

TEST_F(StreetScreensTest, AReplayAsksBeforeGoingToTheChooser) {
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "first race");
        // The rig's record of opened screens is cleared for each pass; otherwise the chooser
        // opened by the first race would be counted for the replay.
        opened.clear();
        MainMenuStreetRacingUIHandle* screen = StreetScreen(replay);
        screen->OnClick_Challenge();
        Frames(3);
        EXPECT_EQ(opened.count("PopupChallenge"), replay ? 0u : 1u);
        if (!replay) continue;
        ASSERT_TRUE(opened.count("PopupNotification"));
        // std::any_cast needs the exact type stored, here the shared base pointer; the yes and no
        // callbacks belong to the derived class, hence the dynamic_cast after it.
        const auto question = std::any_cast<race::PopupNotificationDataPtr>(opened["PopupNotification"]);
        EXPECT_EQ(question->title, "are_you_sure");
        EXPECT_EQ(question->content, "are_you_sure_title");
        auto* yesNo = dynamic_cast<race::PopupNotificationDirectional*>(question.get());
        ASSERT_NE(yesNo, nullptr);
        // Calling the callback stands for pressing yes. The chooser opens after that and is given
        // the director, so it can act on the running race.
        yesNo->onOk();
        Frames(3);
        ASSERT_TRUE(opened.count("PopupChallenge"));
        EXPECT_EQ(std::any_cast<race::GamePlayManager*>(opened["PopupChallenge"]), director);
    }
}

TEST_F(StreetScreensTest, TheCrashAndTimeOutViewsGrowInWhileTheRaceIsFrozen) {
    auto* overlay = engine::GameObject::Create("Overlay")->AddComponent<race::StreetRacingUIGamePlay>();
    overlay->_uiTime.endGameTimeOutView = engine::GameObject::Create("TimeOut")->transform();
    engine::GameObject* tap = engine::GameObject::Create("Tap", overlay->_uiTime.endGameTimeOutView.Get());
    auto* button = tap->AddComponent<engine::Button>();
    auto* prompt = tap->AddComponent<core::TapToContinueAnimation>();
    prompt->m_Button = button;
    overlay->_uiTime.tapToContinue = prompt;
    overlay->_uiTime.timeCountDown = engine::GameObject::Create("Clock")->AddComponent<engine::Text>();
    overlay->uiCarCrash.view = engine::GameObject::Create("Crash")->transform();
    // With the time scale at 0, anything animated on game time would stand still, so the views and
    // the prompt have to run on real time.
    engine::Time::SetTimeScale(0.0f);
    overlay->TimeOutChange({65.9f, 0.4f});
    EXPECT_EQ(overlay->_uiTime.timeCountDown->text(), "1:05");
    // Both values are sent, so that the crash view and the time-out view are each opened.
    overlay->OnDie(true);
    overlay->OnDie(false);
    // The crash view is put at zero size straight away, before a frame is drawn, and then has to
    // grow from there.
    EXPECT_EQ(overlay->uiCarCrash.view->localScale(), engine::Vector3::zero());
    Frames(20);  // 0.4 s of real time
    EXPECT_EQ(overlay->_uiTime.endGameTimeOutView->localScale(), engine::Vector3::one());
    EXPECT_EQ(overlay->uiCarCrash.view->localScale(), engine::Vector3::one());
    EXPECT_TRUE(prompt->isShow());
    // The prompt is already visible while its button is still locked, so a tap meant for the race
    // cannot skip the view. After 100 more frames, 2.4 s in all, it can be pressed.
    EXPECT_FALSE(button->interactable());
    Frames(100);
    EXPECT_TRUE(button->interactable());
}

TEST_F(StreetScreensTest, TheTutorialMarksItselfSeenHoldsItsButtonAndRacesNowInTheStreetMode) {
    // Opens a fresh popup in either form. Intro and tutorial views are both created active, so the
    // popup must hide the one it does not need.
    const auto open = [this](bool tutorial) {
        auto* popup = engine::GameObject::Create("Tutorial")->AddComponent<race::PopupTutorialStreetRacingUIHandle>();
        popup->streetRacingData = street;
        popup->modeManager = registry;
        popup->intro = engine::GameObject::Create("Intro");
        popup->tutorial = engine::GameObject::Create("TutorialView");
        popup->okButton = engine::GameObject::Create("Ok")->transform();
        popup->OnActiveWithData(std::any(race::PopupTutorialStreetRacingData{director, tutorial}));
        return popup;
    };
    race::PopupTutorialStreetRacingUIHandle* intro = open(false);
    EXPECT_TRUE(intro->intro->activeSelf());
    EXPECT_FALSE(intro->tutorial->activeSelf());
    // Opening the intro sets the time for the next showing but does not use up the tutorial, which
    // can still be shown.
    EXPECT_GT(street->Data()->NextTimeShowTutorial, 0);
    EXPECT_TRUE(street->CanShowTutorial());

    race::PopupTutorialStreetRacingUIHandle* tutorial = open(true);
    EXPECT_TRUE(tutorial->tutorial->activeSelf());
    // The tutorial counts as seen from the moment it opens, not when it is finished, so leaving it
    // early does not bring it back.
    EXPECT_FALSE(street->CanShowTutorial());
    EXPECT_FALSE(tutorial->okButton->gameObject()->activeSelf());
    Frames(145);  // 2.9 s
    EXPECT_FALSE(tutorial->okButton->gameObject()->activeSelf());
    // 160 frames are 3.2 s, so the button appears between 2.9 s and 3.2 s. The ten frames after
    // that let it grow to full size.
    Frames(15);
    EXPECT_TRUE(tutorial->okButton->gameObject()->activeSelf());
    Frames(10);
    EXPECT_EQ(tutorial->okButton->localScale(), engine::Vector3::one());

    tutorial->OnClick_RaceNow();
    EXPECT_TRUE(registry->IsMode(race::GamePlayMode::StreetRacing));
    // Starting the race also asks the main menu to skip one refocus.
    EXPECT_EQ(race::MainMenuIgnoreReFocus(), 1);
}

TEST_F(StreetScreensTest, TheHudShowsKilometresPerHourAndTheRoadProgress) {
    MainMenuStreetRacingUIHandle* screen = StreetScreen(false);
    screen->_textSpeed = engine::GameObject::Create("Speed")->AddComponent<engine::Text>();
    screen->speedProgress = engine::GameObject::Create("SpeedBar")->AddComponent<engine::Image>();
    screen->_roadProgress = engine::GameObject::Create("Road")->AddComponent<engine::Image>();
    race::VehicleMovement* movement = Player()->vehicleMovement.Get();
    // No finite top speed can cap the reading, and the bar cannot be a share of the car's own
    // maximum, which would come out as 0.
    movement->SetMaxSpeed(std::numeric_limits<float>::infinity());
    movement->surfaceSpeed = 26.5f;  // 100.3 km/h
    movement->randomDisplaySpeed = 1.0f;
    movement->randomDisplaySpeedTime = std::numeric_limits<int32_t>::min();
    screen->OnProgressUpdate(0.25f);
    EXPECT_EQ(screen->_textSpeed->text(), "100");
    // The bar is filled from the whole number on show, out of 304: 100 / 304 is about 0.3289.
    // Using 100.3 would give about 0.3299 and fail the tolerance.
    EXPECT_NEAR(screen->speedProgress->fillAmount(), 100.0f / 304.0f, 1e-5f);
    EXPECT_FLOAT_EQ(screen->_roadProgress->fillAmount(), 0.25f);
}

TEST_F(StreetScreensTest, TheReplayControlRespawnsOnlyALivingCarUnderControl) {
    MainMenuStreetRacingUIHandle* screen = StreetScreen(false);
    Player()->isAlive = true;
    // The car is alive here, so the lack of control alone must make the click do nothing.
    Player()->canControl = false;  // on the grid
    screen->OnClick_Replay();
    EXPECT_TRUE(Player()->isAlive);
    Player()->canControl = true;
    screen->OnClick_Replay();
    // The respawn is seen by the car no longer being alive right after the click, with no frame in
    // between.
    EXPECT_FALSE(Player()->isAlive);
}
