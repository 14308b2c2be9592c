#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "engine/core/GameObject.h"
#include "platform/attribution/FakeAttributionClient.h"
#include "services/PerformanceTracker/TrackerManager.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/PlayerData/PlayerDataSO.h"
#include "state/Session/SessionCounter.h"
#include "support/EngineFixture.h"

namespace {

using Kestrun::Tracking::TrackerManager;

// A loaded player record whose last save is set by the test, a session counter started on it, and the
// analytics gateway left not ready until the test says so.
class SessionCounterTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const engine::DateTime utc =
            *engine::DateTime::FromFields(2025, 3, 14, 15, 0, 0, engine::DateTimeKind::Utc);
        core::Clock::Install(std::make_unique<core::SystemClock>(
            utc.AddHours(2), utc, engine::Time::realtimeSinceStartupAsDouble()));
        gameInfo = engine::AssetDatabase::Create<state::GameInfoDataSO>("GameInfoDataSO");
        player = engine::AssetDatabase::Create<state::PlayerDataSO>("PlayerDataSO");
        player->m_Path = "player_data";
        player->m_GameInfoData = gameInfo;
    }
    void TearDown() override {
        core::Clock::Install(nullptr);
        EngineFixture::TearDown();
    }

    // Loads the player with its last save the minutes before now.
    void LoadPlayerSavedAgo(double minutes) {
        player->LoadData();
        gameInfo->Data()->SetLastActiveTime(
            core::DateTimeUtilities::ToLong(core::Clock::UtcNow().AddMinutes(-minutes)));
    }
    void StartCounter() {
        engine::Engine::BeginBuild();
        object = engine::GameObject::Create("SessionCounter");
        counter = object->AddComponent<state::SessionCounter>();
        counter->m_GameInfoData = gameInfo;
        counter->OnSessionRecorded.Add([this](int32_t session) { recorded.push_back(session); });
        engine::Engine::EndBuild();
        Frame();
    }
    // Runs frames of real time with the game paused, so only real-time waits advance.
    static void PlayPausedFor(double seconds) {
        engine::Time::SetTimeScale(0);
        for (double played = 0; played < seconds - 1e-9; played += 0.1) Frame(0.1);
    }
    int32_t Session() const { return gameInfo->Data()->Session(); }
    std::vector<std::string> AttributionEvents() const {
        std::vector<std::string> tokens;
        for (const platform::FakeCall& call : fakes.attribution->Calls())
            if (call.operation == "TrackEvent") tokens.push_back(call.args.at(0));
        return tokens;
    }

    state::GameInfoDataSO* gameInfo = nullptr;
    state::PlayerDataSO* player = nullptr;
    engine::Ref<engine::GameObject> object;
    engine::Ref<state::SessionCounter> counter;
    std::vector<int32_t> recorded;  // the numbers the counter reported
};

TEST_F(SessionCounterTest, AStartCountsOnlyLongAfterTheLastSaveAndAfterTheEngagementWaitInRealTime) {
    struct Case {
        double minutesSinceSave;
        double secondsPlayed;
        int32_t sessionsAdded;
    };
    const std::vector<Case> cases = {
        {10, 20, 0},    // too soon after the last save
        {29.5, 20, 0},  // still inside the half hour
        {40, 9.8, 0},   // a new session, but not yet engaged
        {40, 10.1, 1},  // a new session counted after ten real seconds
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        recorded.clear();
        LoadPlayerSavedAgo(c.minutesSinceSave);
        gameInfo->Data()->SetSession(3);
        StartCounter();
        PlayPausedFor(c.secondsPlayed);
        EXPECT_EQ(Session(), 3 + c.sessionsAdded)
            << c.minutesSinceSave << " min, " << c.secondsPlayed << " s";
        EXPECT_EQ(recorded, c.sessionsAdded ? std::vector<int32_t>{4} : std::vector<int32_t>{});
    }
}

TEST_F(SessionCounterTest, TheCounterWaitsForThePlayerDataKeepsAcrossLoadsAndRemovesItself) {
    StartCounter();
    PlayPausedFor(30);
    ASSERT_TRUE(object.Get()) << "nothing is read before the player data has loaded";
    EXPECT_EQ(object->scene().name(), "DontDestroyOnLoad");

    LoadPlayerSavedAgo(60);
    PlayPausedFor(10.1);
    EXPECT_EQ(Session(), 1);
    Frame();
    EXPECT_FALSE(object.Get());
}

TEST_F(SessionCounterTest, QuittingWithinTheWaitCountsNothing) {
    LoadPlayerSavedAgo(60);
    StartCounter();
    PlayPausedFor(5);
    engine::Object::Destroy(object.Get());
    PlayPausedFor(10);
    EXPECT_EQ(Session(), 0);
}

TEST_F(SessionCounterTest, TheSessionMilestoneGoesOutWhenTheCountHappensWithTheGatewayReadyBeforeOrAfter) {
    // Ready before the count: sent at the count, with the new number.
    LoadPlayerSavedAgo(60);
    TrackerManager::NotifyFirebaseReadyEvent();
    StartCounter();
    PlayPausedFor(9.8);
    EXPECT_TRUE(AttributionEvents().empty());
    PlayPausedFor(0.3);
    EXPECT_EQ(AttributionEvents(), std::vector<std::string>{"g7rvou"}) << "session 1";

    // Ready after the count and after the counter removed itself: sent at ready.
    TearDown();
    SetUp();
    LoadPlayerSavedAgo(60);
    gameInfo->Data()->SetSession(1);
    StartCounter();
    PlayPausedFor(10.1);
    Frame();
    ASSERT_FALSE(object.Get());
    EXPECT_TRUE(AttributionEvents().empty());
    TrackerManager::NotifyFirebaseReadyEvent();
    EXPECT_EQ(AttributionEvents(), std::vector<std::string>{"u9pqse"}) << "session 2";

    // Never ready: counted all the same, nothing sent.
    TearDown();
    SetUp();
    LoadPlayerSavedAgo(60);
    StartCounter();
    PlayPausedFor(10.1);
    EXPECT_EQ(Session(), 1);
    EXPECT_TRUE(AttributionEvents().empty());
}

TEST_F(SessionCounterTest, AStartThatCountsNothingSendsNoSessionMilestone) {
    LoadPlayerSavedAgo(5);
    StartCounter();
    PlayPausedFor(10.1);
    TrackerManager::NotifyFirebaseReadyEvent();
    EXPECT_TRUE(AttributionEvents().empty());
}

TEST_F(SessionCounterTest, TheDayTwoRetentionEventIsSentOncePerPlayer) {
    LoadPlayerSavedAgo(5);
    gameInfo->Data()->SetDayActive(2);
    StartCounter();
    EXPECT_TRUE(AttributionEvents().empty()) << "waits for the gateway";
    TrackerManager::NotifyFirebaseReadyEvent();
    EXPECT_EQ(AttributionEvents(), std::vector<std::string>{"t4mvqe"});
    EXPECT_TRUE(gameInfo->Data()->RRD1());

    PlayPausedFor(10.1);
    StartCounter();  // a later start on the same day
    PlayPausedFor(10.1);
    EXPECT_EQ(AttributionEvents(), std::vector<std::string>{"t4mvqe"});

    gameInfo->Data()->SetDayActive(3);
    gameInfo->Data()->SetRRD1(false);
    StartCounter();
    EXPECT_EQ(AttributionEvents(), std::vector<std::string>{"t4mvqe"}) << "only the second day";
}

}  // namespace
