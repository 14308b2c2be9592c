/*
 * Runs the end-of-race result screen and the knock-out popups in a game started on the platform
 * fakes, and checks cash, streak, chests and closing in simulated time. A test sends a GameCommand
 * with the screen's data, steps frames, then reads the live view, the finance data or the shared
 * knock-out record. The end of a chain shows in counters: the counting director's for the result
 * screen, and the next and resetLevel callbacks' for the knock-out popup. Rewarded adverts are
 * answered by a scripted object that sits in a global hook from set-up to tear-down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Scenes.h"
#include "app/race/LevelCompletedTemplate.h"
#include "app/support/GameFixture.h"
#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "core/Seams/RewardedAdsHook.h"
#include "core/support/ScriptedRewardedAds.h"
#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/ui/SpriteAtlas.h"
#include "flow/ElementScripts/LevelCompletedElement.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/PopupKnockOutCompletedElement.h"
#include "flow/ElementScripts/PopupRenewKnockOutElement.h"
#include "flow/ElementScripts/PopupStartKnockOutElement.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Elements/ElementCollection.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"
#include "flow/Runtime/Loading/LoadingController.h"
#include "race/Actors/CarPlaceInfoManager.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/KnockOut/PopupKnockOutCompletedManager.h"
#include "race/KnockOut/PopupRenewKnockOutView.h"
#include "race/KnockOut/PopupStartKnockOutManager.h"
#include "race/KnockOut/WinStreakManager.h"
#include "race/Player/PlayerCarController.h"
#include "race/Results/AnimationLevelComplete.h"
#include "race/Results/LevelCompletedView.h"
#include "state/BattlePass/BattlePassDataSO.h"
#include "state/BattlePass/ItemBattlePass.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Feature/KnockOutData.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace {

using engine::GameObject;

// A director whose end-of-race chain only counts its calls.
class CountingDirector : public race::GamePlayManager {
public:
    // Does not call the base, so the real end-of-race chain stays out of the test and the count
    // shows how often the screen asked for it.
    void HandleCompleted() override { ++completed; }
    int completed = 0;
};

// The game run on the platform fakes into the race scene, with a counting director for the result screens.
class ResultScreensTest : public GameFixture {
protected:
    // A failed ASSERT in here makes gtest skip the test body, so the tests use the pointers found
    // below without checking them again.
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_EQ(StartIntoRaceScene(), app::kRaceScene);
        // The home screen opens over the placed cars first, so the screens under test stack above it.
        for (int i = 0; i < 1000 && !MainMenuOpen(); ++i) Frame();
        ASSERT_TRUE(MainMenuOpen());
        scene = GameObject::FindObjectOfType<race::GamePlayManager>();
        ASSERT_NE(scene, nullptr);
        GameObject* holder = GameObject::Create("CountingDirector");
        // Deactivated before the component goes on, so the director never sits on an active object
        // beside the scene's own manager. The tests reach it through the pointer alone.
        holder->SetActive(false);
        director = holder->AddComponent<CountingDirector>();
        // The car is shared with the scene's manager: a rank set through the director is set on
        // the real car.
        director->playerCar = scene->playerCar;
        director->carPlaceInfoManager = scene->carPlaceInfoManager;
        ASSERT_TRUE(director->playerCar && director->carPlaceInfoManager);
        auto& bots = director->carPlaceInfoManager->botInfo;
        bots.clear();
        // Eight names serve seven rows, because the entry at index place - 1 is skipped. With
        // place 1, Bot0 drops out and the rows read Bot1 to Bot7.
        for (int i = 0; i < 8; ++i) bots.push_back({"Bot" + std::to_string(i), {}});
        finance = engine::AssetDatabase::FindFirst<state::FinanceDataSO>();
        ASSERT_NE(finance, nullptr);
        feature = engine::AssetDatabase::FindFirst<state::FeatureDataSO>();
        ASSERT_NE(feature, nullptr);
        ads.grant = true;
        core::RewardedAdsHook::Install(&ads);
    }
    void TearDown() override {
        // The hook was given the address of a fixture member, so it has to be released before the
        // fixture is destroyed.
        core::RewardedAdsHook::Uninstall(&ads);
        GameFixture::TearDown();
    }

    int32_t Cash() const { return finance->GetFinanceElement(state::FinanceType::Cash)->Value().Value(); }
    // Looks at the first loading controller alone. A missing instance, an empty list or an expired
    // entry all read as false, so false does not prove that an overlay exists.
    static bool OverlayOn() {
        const Travion::LoadingController* loading = Travion::LoadingController::instance();
        if (!loading || loading->controllers.empty()) return false;
        const Travion::BaseLoadingTypeController* overlay = loading->controllers[0].Get();
        return overlay && overlay->isShow();
    }
    // Asks the flow's element collection for the home screen. A missing collection, element or
    // runtime instance counts as not open, which lets SetUp poll this while the game is still
    // loading.
    static bool MainMenuOpen() {
        const Travion::ElementCollection* elements = Travion::TravionRuntimeController::GetElements();
        const auto* element =
            elements ? elements->GetElement(&Travion::ElementType::Of<Travion::MainMenuElement>()) : nullptr;
        const GameObject* screen = element ? element->runtimeInstance.Get() : nullptr;
        return screen && screen->activeInHierarchy();
    }
    // Steps simulated time by 0.02 a frame, so Seconds(0.4) runs about 20 frames however fast the
    // machine is.
    static void Seconds(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.02) Frame(0.02);
    }
    // The tests take null from here as the sign that a screen has closed.
    template <class T>
    static T* Screen() {
        return GameObject::FindObjectOfType<T>();
    }
    // The rank is set before the command is built, because the screen works out its rows, climb
    // and reward from the director's car.
    race::LevelCompletedView* OpenResults(int32_t place) {
        director->playerCar->rank = place;
        // The cast makes ActiveData deduce the base pointer type. The screen then reaches the
        // counting override through virtual dispatch.
        Travion::GameCommand::Add<Travion::LevelCompletedElement>()
            .ActiveData(static_cast<race::GamePlayManager*>(director))
            .Build();
        Frames(10);
        return Screen<race::LevelCompletedView>();
    }
    // Wins or loses `wins` races in a row from a new week, then starts the next knock-out race.
    state::KnockOutData& StreakBeforeRace(int32_t wins) {
        // A reference into the shared feature data, so later reads see what the popup writes to
        // the same record.
        state::KnockOutData& record = *feature->KnockOutData();
        record.ResetData();
        for (int32_t i = 0; i < wins; ++i) {
            record.StartRace();
            record.WinGame();
        }
        // This start has no result yet, which leaves the record in the middle of a race. After 7
        // wins the streak already reads 5 at this point, before any loss is shown.
        record.StartRace();
        return record;
    }
    race::PopupKnockOutCompletedManager* OpenKnockOut(bool won) {
        race::LevelCompletedActiveData data;
        data.isWin = won;
        // Both callbacks capture the fixture and may run many frames after this function has
        // returned.
        data.next = [this] { ++nextCalls; };
        // Set for a loss only, so a won popup is opened without a replay callback.
        if (!won) data.resetLevel = [this] { ++replays; };
        Travion::GameCommand::Add<Travion::PopupKnockOutCompletedElement>().ActiveData(data).Build();
        Frames(5);
        return Screen<race::PopupKnockOutCompletedManager>();
    }
    // GetCurrentProgress fills the streak and the number of opened chests together. This helper
    // and the next keep one value each.
    static int32_t Streak(const state::KnockOutData& record) {
        int32_t streak = 0, opened = 0;
        record.GetCurrentProgress(streak, opened);
        return streak;
    }
    static int32_t Opened(const state::KnockOutData& record) {
        int32_t streak = 0, opened = 0;
        record.GetCurrentProgress(streak, opened);
        return opened;
    }

    // These four pointers are borrowed from scene objects and assets; the fixture deletes none of
    // them.
    race::GamePlayManager* scene = nullptr;
    CountingDirector* director = nullptr;
    state::FinanceDataSO* finance = nullptr;
    state::FeatureDataSO* feature = nullptr;
    ScriptedRewardedAds ads;
    int nextCalls = 0;
    int replays = 0;
};

// Builds the sprite name from the place, such as cup1 for the winner, and gives null if the atlas
// does not load. The tests compare the result by pointer with the sprite on the rank image.
engine::Sprite* Cup(int place) {
    auto* atlas = engine::Resources::Load<engine::SpriteAtlas>(app::LevelCompletedTemplate::kSpritesAtlas);
    return atlas ? atlas->GetSprite("cup" + std::to_string(place)) : nullptr;
}

TEST_F(ResultScreensTest, AWinnerClimbsAllSevenPlacesIsPaidWhenTheShowEndsAndTheScreenClosesByItself) {
    // Capturing starts before the screen opens, so errors logged while it is being built reach the
    // check at the end too.
    engine::ScopedLogCapture log;
    const int32_t before = Cash();
    race::LevelCompletedView* view = OpenResults(1);
    ASSERT_NE(view, nullptr);
    race::AnimationLevelComplete* climb = view->m_AnimationCompleted.Get();
    ASSERT_NE(climb, nullptr);
    ASSERT_EQ(climb->m_RankItem.size(), 7u);
    EXPECT_EQ(climb->m_RankItem[0]->target->text(), "Bot1") << "the player's place is left out of the roster";
    EXPECT_EQ(climb->m_RankItem[6]->target->text(), "Bot7");
    // The climb starts from the bottom place although the race is already won, so the player has
    // seven rows to pass.
    EXPECT_EQ(climb->m_Player->currentRank, 8);

    Seconds(0.4);
    EXPECT_EQ(Cash(), before + 300) << "credited once the show motion has ended";
    // About 2.6 seconds in, the player has gone from 8 to 1 and Bot1's row has moved down to 2.
    // The screen is still open then, so the director has not been called.
    Seconds(2.2);
    EXPECT_EQ(climb->m_Player->currentRank, 1);
    EXPECT_EQ(climb->m_RankImage->sprite(), Cup(1));
    EXPECT_EQ(climb->m_RankItem[0]->currentRank, 2) << "every passed row went one place down";
    EXPECT_EQ(climb->m_RewardCashAnimation->activeCount, 6);
    EXPECT_EQ(director->completed, 0);

    // No tap is sent, so the screen has to close on its own. The unchanged balance shows that
    // closing does not pay the 300 a second time.
    Seconds(4.5);
    EXPECT_EQ(Screen<race::LevelCompletedView>(), nullptr);
    EXPECT_EQ(director->completed, 1);
    EXPECT_EQ(Cash(), before + 300);
    for (const engine::LogEntry& entry : log->Entries()) {
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
    }
}

TEST_F(ResultScreensTest, TheLastPlaceDoesNotClimbAndEarnsTheTablesLastEntry) {
    const int32_t before = Cash();
    race::LevelCompletedView* view = OpenResults(8);
    ASSERT_NE(view, nullptr);
    race::AnimationLevelComplete* climb = view->m_AnimationCompleted.Get();
    // Place 8 skips index 7, so Bot7 is the name left out and the last row is Bot6.
    EXPECT_EQ(climb->m_RankItem[6]->target->text(), "Bot6");
    // Start and finish are both 8, so there is no climb to wait for. The pay is 75 against the
    // winner's 300, with 3 active cash items against 6.
    Seconds(1.0);
    EXPECT_EQ(Cash(), before + 75);
    EXPECT_EQ(climb->m_Player->currentRank, 8);
    EXPECT_EQ(climb->m_RankImage->sprite(), Cup(8));
    EXPECT_EQ(climb->m_RewardCashAnimation->activeCount, 3);
}

TEST_F(ResultScreensTest, OneTapChangesNothingAndTheSecondClosesAtOnce) {
    race::LevelCompletedView* view = OpenResults(4);
    ASSERT_NE(view, nullptr);
    race::AnimationLevelComplete* climb = view->m_AnimationCompleted.Get();
    Seconds(0.5);
    climb->OnClick_TapToContinue();
    // Thirty frames give a wrongly started close time to show before the screen is checked as
    // still open.
    Frames(30);
    EXPECT_NE(Screen<race::LevelCompletedView>(), nullptr);
    EXPECT_EQ(director->completed, 0);
    climb->OnClick_TapToContinue();
    Seconds(1.0);
    EXPECT_EQ(Screen<race::LevelCompletedView>(), nullptr);
    EXPECT_EQ(director->completed, 1);
    view = OpenResults(4);
    ASSERT_NE(view, nullptr) << "the screen opens again for the next race";
}

TEST_F(ResultScreensTest, DifficultyAndBattlePassAreFedOnlyFromTheirLevels) {
    auto* gamePlay = engine::AssetDatabase::FindFirst<state::GamePlayDataSO>();
    auto* difficulty = engine::AssetDatabase::FindFirst<race::LevelDifficultySO>();
    auto* pass = engine::AssetDatabase::FindFirst<state::BattlePassDataSO>();
    ASSERT_TRUE(gamePlay && gamePlay->Data() && difficulty && pass);
    // The top-level case needs a top level that differs from the 0 the other cases start from.
    ASSERT_GT(pass->GetTotalLevel(), 1);
    state::BattlePassData& season = *gamePlay->Data()->BattlePassData();
    ASSERT_NE(season.batlePass, nullptr);
    struct Case {
        int32_t currentLevel;  // already raised for the next race
        double seasonDaysLeft;
        bool topLevel;
        bool difficultyFed;
        bool passPoint;
    };
    // The rows sit on both sides of each limit: 3 and 4 for the difficulty, 10 and 11 for the
    // battle pass. As the level is already raised, 4 stands for a finished level 3 and 11 for a
    // finished level 10. The last two rows keep 11 and show that an ended season or a full pass
    // gains nothing.
    const Case cases[] = {
        {3, 5.0, false, false, false}, {4, 5.0, false, true, false},   {10, 5.0, false, true, false},
        {11, 5.0, false, true, true},  {11, -1.0, false, true, false}, {11, 5.0, true, true, false},
    };
    for (const Case& c : cases) {
        gamePlay->Data()->SetLevel(c.currentLevel);
        // No race gives place -1, so finding it afterwards proves the rank was not written.
        difficulty->m_LastRank = -1;
        // The end is counted from the game's own clock, so -1.0 puts it one day in the past.
        season.timeEndBattlePass =
            core::DateTimeUtilities::ToLong(core::Clock::UtcNow().AddDays(c.seasonDaysLeft));
        season.batlePass->level_batlepass = c.topLevel ? pass->GetTotalLevel() : 0;
        season.batlePass->exp_batlepass = 0;
        race::LevelCompletedView* view = OpenResults(2);
        ASSERT_NE(view, nullptr);
        // No further time is stepped before these checks, so both values must be fed while the
        // screen opens, not when it closes.
        EXPECT_EQ(difficulty->m_LastRank, c.difficultyFed ? 2 : -1) << c.currentLevel;
        // A point can raise the level and leave the experience at 0, so a change in either one
        // counts as a gain.
        const bool gained = season.batlePass->exp_batlepass != 0 ||
                            season.batlePass->level_batlepass != (c.topLevel ? pass->GetTotalLevel() : 0);
        EXPECT_EQ(gained, c.passPoint) << c.currentLevel << " " << c.seasonDaysLeft << " " << c.topLevel;
        Seconds(0.5);
        // Two taps close the screen. Were it left open, the lookup in the next case could return
        // this old view.
        view->m_AnimationCompleted->OnClick_TapToContinue();
        view->m_AnimationCompleted->OnClick_TapToContinue();
        Seconds(1.0);
        ASSERT_EQ(Screen<race::LevelCompletedView>(), nullptr);
    }
}

TEST_F(ResultScreensTest, AWinToTheFirstMilestoneMovesTheBarOpensTheFirstChestAndPays) {
    state::KnockOutData& record = StreakBeforeRace(1);
    const int32_t before = Cash();
    race::PopupKnockOutCompletedManager* popup = OpenKnockOut(true);
    ASSERT_NE(popup, nullptr);
    race::WinStreakManager* bar = popup->winStreakManager.Get();
    EXPECT_EQ(Streak(record), 2);
    // The record already holds 2 wins while the bar still stands at 0.057, its place for 1. That
    // leaves it the move to 0.212 to play.
    EXPECT_FLOAT_EQ(bar->progress->value(), 0.057f) << "one win behind";
    EXPECT_TRUE(OverlayOn());

    Seconds(2.0);
    EXPECT_TRUE(OverlayOn()) << "the chest is opening";
    EXPECT_FLOAT_EQ(bar->progress->value(), 0.212f);
    EXPECT_EQ(bar->chest[0].status, race::WinStreakManager::ChestStatus::Claimed);
    EXPECT_EQ(bar->chest[1].status, race::WinStreakManager::ChestStatus::NonClaim);
    EXPECT_EQ(Cash(), before + 300) << "the win's cash is paid when the show clip ends";
    Seconds(1.0);
    EXPECT_EQ(Opened(record), 1);
    EXPECT_FALSE(OverlayOn());
    // The chest's amount comes from the record's own reward table, so the check follows a change
    // there. The total shows two separate payments, the win's and the chest's.
    EXPECT_EQ(Cash(), before + 300 + record.GetRewardContent(0)[0].amount)
        << "the chest's cash, on the reward screen";
    EXPECT_EQ(nextCalls, 0);
}

TEST_F(ResultScreensTest, AWinAboveTenLeavesTheBarAndDropsTheOverlay) {
    // The twelfth win lies beyond the end of the bar, which therefore stays full at 1.0.
    state::KnockOutData& record = StreakBeforeRace(11);
    race::PopupKnockOutCompletedManager* popup = OpenKnockOut(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Streak(record), 12);
    Seconds(3.0);
    EXPECT_FALSE(OverlayOn());
    EXPECT_FLOAT_EQ(popup->winStreakManager->progress->value(), 1.0f);
    // The helper's eleven wins went straight into the record without a popup, so no chest was
    // opened on the way either.
    EXPECT_EQ(Opened(record), 0) << "no chest opens";
    for (const auto& chest : popup->winStreakManager->chest)
        EXPECT_NE(chest.status, race::WinStreakManager::ChestStatus::Claimed);
}

TEST_F(ResultScreensTest, ALossRetriesOnlyForAGrantedAdvertAndEveryExitContinuesTheChain) {
    state::KnockOutData& record = StreakBeforeRace(7);
    // Starting the race has already taken the 7 wins down to 5, and 0.528 is the bar's place for
    // 5.
    ASSERT_EQ(Streak(record), 5);
    race::PopupKnockOutCompletedManager* popup = OpenKnockOut(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->winStreakManager->progress->value(), 0.528f) << "the bar as it is";
    Seconds(2.0);

    ads.grant = false;
    popup->OnClickResetLevel();
    Frames(10);
    // The placement is recorded even though the advert is refused, which proves that the retry did
    // ask for one.
    EXPECT_EQ(ads.placements, std::vector<std::string>{"reset_knock_out"});
    EXPECT_EQ(Streak(record), 5);
    EXPECT_EQ(replays, 0);
    EXPECT_NE(Screen<race::PopupKnockOutCompletedManager>(), nullptr) << "a refused advert leaves it open";

    ads.grant = true;
    popup->OnClickResetLevel();
    Seconds(1.0);
    // The retry gives back the 7 wins held before the race and adds none for the race itself.
    EXPECT_EQ(Streak(record), 7);
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(Screen<race::PopupKnockOutCompletedManager>(), nullptr);
    // A granted retry runs next as well as resetLevel, so the owner of these callbacks must expect
    // both.
    EXPECT_EQ(nextCalls, 1);
}

TEST_F(ResultScreensTest, TappingTwiceAfterAWinShowsTheOfferThenLeaves) {
    StreakBeforeRace(3);
    race::PopupKnockOutCompletedManager* popup = OpenKnockOut(true);
    ASSERT_NE(popup, nullptr);
    Seconds(3.0);
    popup->OnClickTapToContinue();
    // Checked without stepping a frame, since the first tap shows the offer within the call. The
    // five frames after it show that the same tap did not start a close.
    EXPECT_TRUE(popup->unlockLedView->gameObject()->activeSelf());
    Frames(5);
    EXPECT_NE(Screen<race::PopupKnockOutCompletedManager>(), nullptr);
    popup->OnClickTapToContinue();
    Seconds(1.0);
    EXPECT_EQ(Screen<race::PopupKnockOutCompletedManager>(), nullptr);
    EXPECT_EQ(nextCalls, 1);
}

TEST_F(ResultScreensTest, TheStartPopupSortsAboveItsStackPlaceAndCountsDownTheWeek) {
    Travion::GameCommand::Add<Travion::PopupStartKnockOutElement>().Build();
    Frames(10);
    auto* popup = Screen<race::PopupStartKnockOutManager>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->element.Get(), nullptr);
    // The popup lifts its canvas two steps over the order its element was given in the stack.
    EXPECT_EQ(popup->GetCanvas()->sortingOrder(), popup->element->currentSortingOrder + 2);
    // Searching backwards from index 0 can match only at the start, so a result of 0 means the
    // text begins with this tag. The time behind it changes and is not compared.
    EXPECT_EQ(popup->timeCountdown->text().rfind("<sprite=0>", 0), 0u);
}

TEST_F(ResultScreensTest, TheRenewPopupOpensTheStartPopupAndClosesWhenItIsOnTopAgain) {
    Travion::GameCommand::Add<Travion::PopupRenewKnockOutElement>().Build();
    Frames(10);
    auto* renew = Screen<race::PopupRenewKnockOutView>();
    ASSERT_NE(renew, nullptr);
    renew->OnClick();
    Frames(10);
    auto* start = Screen<race::PopupStartKnockOutManager>();
    ASSERT_NE(start, nullptr);
    // Only the start popup is released here. The renew popup gets no call of its own and must
    // close once it is back on top.
    start->ReleaseCanvas();
    Seconds(1.0);
    EXPECT_EQ(Screen<race::PopupStartKnockOutManager>(), nullptr);
    EXPECT_EQ(Screen<race::PopupRenewKnockOutView>(), nullptr);
}

}  // namespace
