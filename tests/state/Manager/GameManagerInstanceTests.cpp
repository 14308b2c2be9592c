/*
 * Drives a live GameManager through saving, focus changes, the daily reset and destruction, with
 * the player, remote and feature records attached. A save request travels through the static
 * ForceSaveGameData event to the manager, which writes the chosen records into PlayerPrefs, where
 * the tests look for their keys. The static load-completed flag gates the writing, so a test that
 * expects a write sets it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameUtilities/MainThreadDispatcher.h"
#include "engine/core/GameObject.h"
#include "state/GameInfo/GameInfoData.h"
#include "state/Manager/GameManager.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/support/StateFixture.h"

using state::GameManager;
using state::SaveDataType;

namespace {

constexpr const char* kRemoteKey = "remote_data";
constexpr const char* kDotsKey = "DotNotification";

// A manager on the three records, loaded; the stored texts are then removed so a test sees what a save
// writes.
class GameManagerInstanceTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        remote = engine::AssetDatabase::Create<state::GameRemoteDataSO>("GameRemoteDataSO");
        remote->m_Path = kRemoteKey;
        player->LoadData();
        remote->LoadData();
        feature->LoadData();
        manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->playerData = player;
        manager->gameRemote = remote;
        manager->featureData = feature;
        ForgetStored();
        fakes.backend->ClearCalls();
    }
    static void ForgetStored() {
        for (const char* key : {kPlayerKey, kRemoteKey, kFeatureKey, kDotsKey})
            platform::PlayerPrefs::DeleteKey(key);
    }
    // Lists the keys in this fixed order, whatever order they were written in, so tests can
    // compare whole lists.
    static std::vector<std::string> Written() {
        std::vector<std::string> written;
        for (const char* key : {kPlayerKey, kRemoteKey, kFeatureKey, kDotsKey})
            if (platform::PlayerPrefs::HasKey(key)) written.emplace_back(key);
        return written;
    }
    state::GameInfoData& Info() const { return *player->Data()->GameInfoData(); }

    state::GameRemoteDataSO* remote = nullptr;
    GameManager* manager = nullptr;
};

TEST_F(GameManagerInstanceTest, NothingIsWrittenBeforeLoadingCompletes) {
    GameManager::ForceSaveGameData().Raise(static_cast<int32_t>(SaveDataType::ALL));
    manager->OnAppFocus(false);
    manager->OnAppQuit();
    EXPECT_TRUE(Written().empty());
    EXPECT_TRUE(PropertyValues("time_play").empty());
}

// The type is a set of bits: 1 for the player record, 2 for the remote one and 4 for the feature
// one, so 3 writes the first two. The red dots are written for 7 and for none of the smaller
// values tried here.
TEST_F(GameManagerInstanceTest, EachSaveTypeWritesItsRecordsAndOnlyAllPushesPropertiesAndRedDots) {
    GameManager::SetLoadDataCompleted(true);
    struct Case {
        int32_t type;
        std::vector<std::string> written;
    };
    const std::vector<Case> cases = {
        {1, {kPlayerKey}},
        {2, {kRemoteKey}},
        {4, {kFeatureKey}},
        {3, {kPlayerKey, kRemoteKey}},
        {7, {kPlayerKey, kRemoteKey, kFeatureKey, kDotsKey}},
    };
    for (const Case& c : cases) {
        ForgetStored();
        fakes.backend->ClearCalls();
        GameManager::ForceSaveGameData().Raise(c.type);
        EXPECT_EQ(Written(), c.written) << c.type;
        const size_t pushes = c.type == 7 ? 1 : 0;
        EXPECT_EQ(PropertyValues("time_play").size(), pushes) << c.type;
        // The constructor with a count gives an empty list for 0 pushes and a single "True" for 1.
        EXPECT_EQ(PropertyValues("status_internet"), std::vector<std::string>(pushes, "True")) << c.type;
    }
}

TEST_F(GameManagerInstanceTest, FocusLossRunsTheStopHooksBeforeWritingAndResumeGoesThroughTheDispatcher) {
    core::MainThreadDispatcher::Initialization();
    GameManager::SetLoadDataCompleted(true);
    std::vector<std::string> seen;
    // The hook looks at the store while it runs: "stop" means nothing had been written yet, "late"
    // that a save came first.
    GameManager::RegisterApplicationStop(
        GameManager::Hook::Lambda([&] { seen.push_back(Written().empty() ? "stop" : "late"); }));
    GameManager::RegisterApplicationResume(GameManager::Hook::Lambda([&] { seen.push_back("resume"); }));
    manager->OnApplicationFocus(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"stop"}));
    EXPECT_EQ(Written().size(), 4u);

    manager->OnApplicationFocus(true);
    EXPECT_EQ(seen.size(), 1u) << "resume hooks wait for the dispatcher";
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"stop", "resume"}));
    // Undoes the Initialization above, so the dispatcher's static state does not carry over into
    // the next test.
    core::MainThreadDispatcher::ResetStatics();
}

TEST_F(GameManagerInstanceTest, TheDailyResetRunsWhenLoadingCompletesOnlyWhenDue) {
    ASSERT_EQ(Info().TimeDailyBonus(), -1);
    Info().SetCountFreeCash(3);
    Info().SetCountBonus(2);
    Info().SetTimeNextDay(1);
    GameManager::SetLoadDataCompleted(true);  // 2025-03-14 15:42:30 UTC
    // The digits read as year, month, day, hour, minute and second, so this is 00:00:01 on 15
    // March, the day after the clock's date. It marks when the next reset is due.
    EXPECT_EQ(Info().TimeDailyBonus(), 20250315000001);
    EXPECT_EQ(Info().CountFreeCash(), 0);
    EXPECT_EQ(Info().CountBonus(), 0);
    EXPECT_EQ(Info().TimeNextDay(), 0);

    Info().SetCountFreeCash(1);
    Info().SetTimeNextDay(1);
    // One second before midnight the clock is still behind the stamp, so completing the load again
    // leaves both values at the 1 they were just given.
    SetUtc(Utc(2025, 3, 14, 23, 59, 59));
    GameManager::SetLoadDataCompleted(true);
    EXPECT_EQ(Info().TimeDailyBonus(), 20250315000001);
    EXPECT_EQ(Info().CountFreeCash(), 1);
    EXPECT_EQ(Info().TimeNextDay(), 1);

    SetUtc(Utc(2025, 3, 15, 8, 0, 0));
    // IsNewDay does more than answer: when the day is due it also moves the stamp on, here to 16
    // March.
    EXPECT_TRUE(GameManager::IsNewDay());
    EXPECT_EQ(Info().TimeDailyBonus(), 20250316000000) << "the current second is 0";
}

TEST_F(GameManagerInstanceTest, TheInstanceAndTheStaticListsGoWithTheManager) {
    EXPECT_EQ(GameManager::instance(), manager);
    GameManager::RegisterApplicationStop(GameManager::Hook::Lambda([] {}));
    // DestroyImmediate runs the manager's clean-up inside the call, so no frame is needed before
    // the checks.
    engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(GameManager::instance(), nullptr);
    EXPECT_TRUE(GameManager::ForceSaveGameData().Empty());
    EXPECT_TRUE(GameManager::onApplicationStop().Empty());
}

}  // namespace
