/*
 * Runs the game's start-up on the platform fakes and checks the path from the first scene through
 * the manager and loading scenes into the race scene. Each test prepares its fakes or simulated
 * failures, calls Start and then advances frames until a condition holds, reading scenes, the
 * loading bar and the log between frames. Besides the normal path, the tests cover the timing of
 * the bar, a silent backend, a localisation failure and steps that stop the chain.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "app/flow/FlowAssets.h"
#include "app/support/GameFixture.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/render/QualitySettings.h"
#include "flow/Runtime/Loading/ProgressLoading.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "platform/backend/FakeBackendClient.h"
#include "race/GamePlay/GamePlayManager.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/Manager/GameManager.h"
#include "state/Notifications/NotificationManager.h"
#include "state/PlayerData/PlayerDataSO.h"
#include "state/Seams/LevelDifficultyHook.h"
#include "state/Session/SessionCounter.h"

namespace {

using engine::Scene;
using engine::SceneManager;

class StartupChainTest : public GameFixture {
protected:
    static std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }
    static bool IsLoaded(const char* name) { return SceneManager::GetSceneByName(name).IsValid(); }
    // Runs frames of 20 ms until the predicate holds; false after the limit.
    static bool FramesUntil(const std::function<bool()>& done, int limit = 1000) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the last. The default limit of 1000 frames gives 20 s of game time.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    static bool RaceSceneActive() { return ActiveScene() == app::kRaceScene; }
    // Null while no bar exists, so callers test the result before they read the progress.
    static Travion::ProgressLoading* Bar() {
        return engine::GameObject::FindObjectOfType<Travion::ProgressLoading>(true);
    }
};

TEST_F(StartupChainTest, TheChainGoesFromTheFirstSceneThroughLoadingIntoTheRaceScene) {
    engine::ScopedLogCapture log;
    std::vector<std::string> loaded;
    // Stays empty until the first scene is seen to be gone, so that only the first such
    // observation is kept.
    std::optional<bool> loadingExistedAtFirstUnload;
    SceneManager::sceneLoaded.Add(
        [&](Scene scene, engine::LoadSceneMode) { loaded.push_back(scene.name()); });
    Start();
    const bool reached = FramesUntil([&] {
        // The predicate doubles as a probe between frames. The loading scene has to be present by
        // the time the first scene is gone, otherwise there would be a moment with neither on
        // screen.
        if (!loadingExistedAtFirstUnload && !IsLoaded(app::FirstSceneName()))
            loadingExistedAtFirstUnload = IsLoaded(app::kLoadingScene);
        return RaceSceneActive();
    });
    ASSERT_TRUE(reached);

    EXPECT_TRUE(log->Contains(engine::LogType::Log, "Game started"));
    // Comparing the whole list checks the order and also catches a scene that is loaded twice or
    // in addition.
    EXPECT_EQ(loaded, (std::vector<std::string>{app::FirstSceneName(), app::flow::kManagerScene,
                                                app::kLoadingScene, app::kRaceScene}));
    EXPECT_EQ(loadingExistedAtFirstUnload, std::optional<bool>(true));
    EXPECT_TRUE(state::GameManager::LoadDataCompleted());
    ASSERT_NE(state::GameManager::instance(), nullptr);
    EXPECT_EQ(engine::AssetDatabase::FindAll<state::PlayerDataSO>().size(), 1u);
    ASSERT_NE(state::GameManager::instance()->playerData.Get(), nullptr);
    EXPECT_NE(state::GameManager::instance()->playerData->Data(), nullptr)
        << "the manager saves the loaded record";
    // The result is dropped here because the expectation below makes the check. The limit of 20
    // frames allows 0.4 s for the release.
    FramesUntil([] { return !IsLoaded(app::kLoadingScene); }, 20);
    EXPECT_FALSE(IsLoaded(app::kLoadingScene)) << "the loading element is released";
    FramesUntil([this] { return maxClient->CallCount("ShowBanner") > 0; }, 200);
    EXPECT_GE(maxClient->CallCount("ShowBanner"), 1u) << "the banner is requested";
    EXPECT_FALSE(IsLoaded(app::FirstSceneName()));
    EXPECT_TRUE(
        log->Contains(engine::LogType::Error, "Invalid key 'Flow/UIInGameElement': no such keyed asset."))
        << "the in-race HUD has no template yet";
    auto* director = engine::GameObject::FindObjectOfType<race::GamePlayManager>();
    // A null director keeps the predicate false, so the wait simply runs out after 100 frames, or
    // 2 s, without a dereference.
    FramesUntil([director] { return director && director->IsVehicleReady(); }, 100);
    EXPECT_EQ(engine::Application::targetFrameRate(), 45);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.2f);
    EXPECT_NE(engine::GameObject::FindObjectOfType<state::NotificationManager>(), nullptr);
    EXPECT_NE(state::LevelDifficultyHook::Get(), nullptr) << "the difficulty is loaded with the game data";
    EXPECT_FALSE(log->ContainsText("Bot roster")) << "the roster finds its flag atlas";
    EXPECT_FALSE(log->ContainsText("Can not play a disabled audio source")) << "the race music starts";
    EXPECT_FALSE(log->ContainsText("No text font for locale")) << "every locale names its font";
}

TEST_F(StartupChainTest, TheFirstScenesSessionCounterGetsTheGameInformationOfTheManagerScene) {
    Start();
    Frame();
    auto* counter = engine::GameObject::FindObjectOfType<state::SessionCounter>();
    ASSERT_NE(counter, nullptr) << "placed in the first scene";
    ASSERT_TRUE(FramesUntil([] { return IsLoaded(app::flow::kManagerScene); }));
    Frame();
    EXPECT_EQ(counter->m_GameInfoData.Get(), engine::AssetDatabase::FindFirst<state::GameInfoDataSO>());
    // The comparison above would also hold if both sides were null, so the reference is checked on
    // its own as well.
    EXPECT_NE(counter->m_GameInfoData.Get(), nullptr);
}

TEST_F(StartupChainTest, TheBarStaysUnderItsCapUntilTheMinimumTimeAndActivationComesOnce) {
    Start();
    // The clock starts at the first frame seen with a target above zero, when the bar has begun to
    // move.
    ASSERT_TRUE(FramesUntil([] { return Bar() && Bar()->targetProgress() > 0.0f; }));
    const float stepsBegan = engine::Time::realtimeSinceStartup();
    int activations = 0;
    SceneManager::activeSceneChanged.Add([&](Scene, Scene next) {
        if (next.name() == app::kRaceScene) ++activations;
    });
    float highest = 0.0f;
    std::optional<float> completedAt;
    // Called once before every frame, this predicate has three phases: it tracks the highest
    // target until the data is complete, records the time and checks the bar on the first frame
    // after that, then only waits for the race scene.
    ASSERT_TRUE(FramesUntil([&, this] {
        if (!state::GameManager::LoadDataCompleted()) {
            if (Travion::ProgressLoading* bar = Bar()) highest = std::max(highest, bar->targetProgress());
        } else if (!completedAt) {
            completedAt = engine::Time::realtimeSinceStartup();
            EXPECT_EQ(maxClient->CallCount("ShowBanner"), 0u) << "the banner waits for the race scene";
            if (Travion::ProgressLoading* bar = Bar()) {
                EXPECT_FLOAT_EQ(bar->targetProgress(), 0.9f);
            }
        }
        return RaceSceneActive();
    }));
    EXPECT_LE(highest, 0.85f);
    EXPECT_FLOAT_EQ(highest, 0.85f) << "every step reported done before the minimum time";
    ASSERT_TRUE(completedAt);
    // Both times are read on frame boundaries, so the lower bound gives way by one 20 ms frame and
    // 1 ms for rounding. Accepted are waits from 1.479 s to just under 1.6 s.
    EXPECT_GE(*completedAt - stepsBegan, 1.5f - 0.021f);
    EXPECT_LT(*completedAt - stepsBegan, 1.5f + 0.1f);
    // Another 0.6 s of frames, in which a second activation of the race scene would be counted.
    Frames(30);
    EXPECT_EQ(activations, 1);
}

TEST_F(StartupChainTest, OfflineTheBackendStepEndsAtItsBudget) {
    // With no answer ever coming from the backend, only the step's own time budget can end it.
    fakes.backend->SetAnswerDelay("CheckDependencies", platform::FakeBackendClient::kNever);
    Start();
    ASSERT_TRUE(FramesUntil([] { return Bar() && Bar()->targetProgress() > 0.0f; }));
    const float stepsBegan = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(FramesUntil([] { return state::GameManager::LoadDataCompleted(); }));
    const float waited = engine::Time::realtimeSinceStartup() - stepsBegan;
    // The budget is 3 s, and a wait from 2.95 s to just under 3.3 s is accepted to allow for frame
    // steps.
    EXPECT_GE(waited, 3.0f - 0.05f);
    EXPECT_LT(waited, 3.0f + 0.3f);
    EXPECT_TRUE(FramesUntil(RaceSceneActive, 20));
}

TEST_F(StartupChainTest, ALocalisationFailureIsLoggedAndStartUpGoesOn) {
    // A loader that returns false reports the tables as not loaded. It is set before Start so that
    // the start-up meets it.
    engine::LocalizationSettings::SetTablesLoader([](engine::LocalizationDatabase&) { return false; });
    engine::ScopedLogCapture log;
    Start();
    EXPECT_TRUE(FramesUntil(RaceSceneActive));
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Localization Init Error"));
}

TEST_F(StartupChainTest, AFailingStepStopsTheChainOnTheFirstSceneNamingTheStep) {
    // One failure to simulate, with the step name expected in the log. loadFail tells whether a
    // "Load Fail" error is expected too, which is so only for the keyed assets.
    struct Case {
        const char* name;
        std::function<void()> fail;
        const char* step;
        bool loadFail;
    };
    // The lambdas below hold this by reference, so it has to outlive the loop that calls them.
    engine::LoadSimulation failing;
    failing.failure = "simulated";
    const std::vector<Case> cases = {
        {"keyed assets", [&] { engine::Addressables::SimulateInitialize(failing); }, "A (keyed assets)",
         true},
        {"text settings", [&] { engine::Addressables::Simulate(app::kTextSettingsKey, failing); },
         "B (text settings Settings/TextSettings)", false},
        {"manager scene", [&] { engine::Addressables::Simulate(app::flow::kManagerScene, failing); },
         "D (manager scene)", false},
    };
    for (const Case& c : cases) {
        // Gives each case a fresh game inside one test. The first TearDown closes the SetUp made
        // by the test framework, and the framework's own TearDown closes the last SetUp made here.
        // The failure is set between SetUp and Start, so that it applies to the new game before
        // any step runs.
        TearDown();
        SetUp();
        c.fail();
        engine::ScopedLogCapture log;
        Start();
        // 2.4 s of frames, so that a chain which went on after the failure would have time to load
        // the next scenes.
        Frames(120);
        EXPECT_EQ(ActiveScene(), app::FirstSceneName()) << c.name;
        EXPECT_FALSE(IsLoaded(app::flow::kManagerScene)) << c.name;
        EXPECT_FALSE(IsLoaded(app::kLoadingScene)) << c.name;
        EXPECT_EQ(log->Contains(engine::LogType::Error, "Load Fail"), c.loadFail) << c.name;
        EXPECT_TRUE(log->ContainsText(std::string("Start-up stopped at step ") + c.step + ": ")) << c.name;
    }
}

}  // namespace
