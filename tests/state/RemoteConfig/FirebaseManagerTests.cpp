/*
 * Runs the loading step of FirebaseManager on a manual clock against a fake backend, from the
 * dependency check through the fetch to the applied remote values. A test scripts the backend,
 * calls Begin and then lets Until run frames until a condition holds. Two events are kept apart:
 * progress reaching 1, which lets loading go on after an answer or after about 3 seconds, and the
 * manager vanishing, which comes once it has nothing left to wait for. The last test leaves the
 * step aside and covers the dashboard button that copies the installation id.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dashboard/DevDashboardTemplate.h"
#include "dashboard/Elements/Dashboard_Button.h"
#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/View/DevDashboardView.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "platform/clipboard/FakeClipboard.h"
#include "services/PerformanceTracker/TrackerManager.h"
#include "services/support/AnalyticsFixture.h"
#include "state/Manager/GameManager.h"
#include "state/PlayerData/PlayerDataSO.h"
#include "state/RemoteConfig/FirebaseManager.h"
#include "state/RemoteConfig/RemoteBackend.h"
#include "state/Seams/SimpleNotificationHook.h"

using platform::ConfigInfo;
using platform::FetchFailureReason;
using platform::LastFetchStatus;
using platform::PlayerPrefs;
using platform::TaskStatus;
using state::FirebaseManager;

// The loading step on the manual clock, its object placed under the loading scene's root object, the
// remote record loaded and a fetch that would raise "count_adsDie" to 4.
class FirebaseManagerTest : public AnalyticsFixture {
protected:
    // Seconds per frame, and so the finest step at which Until can notice a change; the time
    // bounds in the tests leave room for it.
    static constexpr double kFrame = 0.05;

    void SetUp() override {
        AnalyticsFixture::SetUp();
        remote = engine::AssetDatabase::Create<state::GameRemoteDataSO>("GameRemoteDataSO");
        remote->m_Path = "remote_data";
        // Has to come before the tests begin, because Applied reads remote->Data() and some tests
        // write to it directly.
        remote->LoadData();
        fakes.backend->SetRemoteValues({{"count_adsDie", "4"}, {"rerize_Threshold", "0.25"}});
        loading = engine::GameObject::Create("Loading");
        manager = AddManager();
    }
    // Callers store the result in manager, since Begin, Until and Gone work on that member alone.
    // The object gets its parent before the component is added, which lets a test see the step
    // move itself to the root. The overriders are set only after AddComponent, so the step must
    // not need them until Begin.
    FirebaseManager* AddManager() {
        engine::GameObject* object = engine::GameObject::Create("FirebaseManager");
        object->transform()->SetParent(loading->transform());
        auto* added = object->AddComponent<FirebaseManager>();
        added->m_DataOverriders = {remote};
        return added;
    }
    // The manual clock stands still between the two statements, so start is the time at which the
    // step began.
    void Begin() {
        manager->Initialization();
        start = engine::Time::realtimeSinceStartupAsDouble();
    }
    double Elapsed() const { return engine::Time::realtimeSinceStartupAsDouble() - start; }
    // Runs frames, polling the progress as the loading screen does, until the condition holds; answers
    // the seconds since the step began, or -1 when it did not hold within the limit.
    double Until(const std::function<bool()>& condition, double limit = 12) {
        // The limit counts from Begin and not from this call, so successive calls in one test
        // share it. Once it has passed, the answer is -1 without another frame, which is why tests
        // compare the result with 0.
        while (Elapsed() < limit) {
            Frame(kFrame);
            // The reference is empty once the manager is destroyed; progress then keeps the last
            // value it had.
            if (FirebaseManager* alive = manager.Get()) progress = alive->GetProgress();
            if (condition()) return Elapsed();
        }
        return -1;
    }
    bool Applied() const { return remote->Data()->count_adsDie == 4; }
    bool Gone() const { return !manager; }
    size_t LoadingScreenStarts() const {
        size_t count = 0;
        // The first recorded argument is the event name; the check for an empty call keeps the
        // index valid.
        for (const auto& call : BackendCalls("LogEvent"))
            if (!call.empty() && call[0] == "loading_screen") ++count;
        return count;
    }

    state::GameRemoteDataSO* remote = nullptr;
    engine::GameObject* loading = nullptr;
    // Becomes empty when the object is destroyed, which is what Gone tests; a plain pointer would
    // keep its old address.
    engine::Ref<FirebaseManager> manager;
    double start = 0;    // real time at which the step began
    float progress = 0;  // the last progress the loading screen saw
};

TEST_F(FirebaseManagerTest, AnAnswerWithinTheBudgetEndsTheStepAtOnceAndIsAppliedAtTheNextPoll) {
    fakes.backend->SetAnswerDelay("Fetch", 1.0);
    Begin();
    float before = 0;
    const double answered = Until([&] {
        // Keeps the last value below 1, because progress itself is already 1 when Until returns.
        // With the answer after about 1 of 3 seconds, that value is still under 0.5.
        if (progress < 1) before = progress;
        return progress == 1;
    });
    EXPECT_GT(answered, 1.0);
    EXPECT_LT(answered, 1.5);
    EXPECT_LT(before, 0.5f) << "the answer, not the budget, ends the step";
    // Loading may go on at this point although the values are not in yet; they are applied at the
    // next poll.
    EXPECT_FALSE(Applied());

    const double applied = Until([&] { return Applied(); });
    // Both times count from Begin, so their difference is the wait for the poll: up to 0.5
    // seconds, plus one frame because Until looks once per frame.
    EXPECT_LE(applied - answered, 0.5 + kFrame);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("rerize_Threshold"), 0.25f);
    EXPECT_GT(Until([&] { return Gone(); }), 0);

    EXPECT_TRUE(Kestrun::Tracking::TrackerManager::IsReady());
    EXPECT_TRUE(FirebaseManager::IsInitialized());
    EXPECT_FALSE(FirebaseManager::IsInitializing());
    EXPECT_EQ(BackendCalls("SetAnalyticsCollectionEnabled"),
              (std::vector<std::vector<std::string>>{{"true"}}));
    EXPECT_EQ(BackendCalls("SetCrashReportingEnabled"), (std::vector<std::vector<std::string>>{{"true"}}));
    EXPECT_EQ(BackendCalls("Fetch"), (std::vector<std::vector<std::string>>{{"0"}}));
    EXPECT_EQ(LoadingScreenStarts(), 1u);
}

TEST_F(FirebaseManagerTest, ALateAnswerLetsLoadingGoOnAtTheBudgetAndIsAppliedWhenItComes) {
    // 4.75 lies beyond the 3 second budget and between two half-second polls, so the answer is
    // noticed at 5.0 at the earliest.
    fakes.backend->SetAnswerDelay("Fetch", 4.75);
    Begin();
    const double budget = Until([&] { return progress == 1; });
    EXPECT_NEAR(budget, 3.0, kFrame);
    EXPECT_FALSE(Applied());
    // The manager has to outlive the budget, as it still must pick up the late answer.
    EXPECT_TRUE(manager);

    const double applied = Until([&] { return Applied(); });
    EXPECT_GE(applied, 5.0);
    // The upper bound is 5.6: one more poll interval of 0.5 and two frames of 0.05.
    EXPECT_LE(applied, 5.0 + 0.5 + 2 * kFrame);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("rerize_Threshold"), 0.25f);
    EXPECT_GT(Until([&] { return Gone(); }), 0);
}

TEST_F(FirebaseManagerTest, UnavailableDependenciesAreLoggedOnceAndNothingIsFetched) {
    engine::ScopedLogCapture log;
    fakes.backend->FailNext("CheckDependencies");
    Begin();
    // A failed check does not count as an answer, so progress takes the whole budget, unlike a
    // fetch that cannot start, which ends the wait early.
    EXPECT_NEAR(Until([&] { return progress == 1; }), 3.0, kFrame);
    EXPECT_GT(Until([&] { return Gone(); }), 0);
    EXPECT_EQ(log->Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log->Contains(engine::LogType::Error,
                              "Could not resolve all Firebase dependencies: UnavailableOther"));
    EXPECT_FALSE(FirebaseManager::IsInitialized());
    EXPECT_FALSE(FirebaseManager::IsInitializing());
    EXPECT_FALSE(Kestrun::Tracking::TrackerManager::IsReady());
    EXPECT_EQ(fakes.backend->CallCount("Fetch"), 0u);
    EXPECT_EQ(fakes.backend->CallCount("SetAnalyticsCollectionEnabled"), 0u);
    EXPECT_FALSE(Applied());
    EXPECT_FALSE(PlayerPrefs::HasKey("rerize_Threshold"));
}

TEST_F(FirebaseManagerTest, EachFetchOutcomeIsLoggedAndOnlyASuccessApplies) {
    // Milliseconds since 1970, so adding 61'000 in the last case gives the expected 00:01:01.
    constexpr int64_t kNewYear = 1'735'689'600'000;  // 2025-01-01 00:00:00 UTC
    struct Case {
        TaskStatus status;
        // The cases fill this by position: fetch status, failure reason, end of throttling, time
        // of the last fetch. The success case therefore names a failure reason and a 0 just to
        // reach the fourth field.
        ConfigInfo info;
        std::vector<std::string> logs;
        std::vector<std::string> errors;
        bool applied;
    };
    // A failure with the reason Invalid expects an empty error list: it gets the general message
    // but no error of its own.
    const std::vector<Case> cases{
        {TaskStatus::Canceled,
         {LastFetchStatus::Pending},
         {"Fetch canceled.", "Latest Fetch call still pending."},
         {},
         false},
        {TaskStatus::Faulted,
         {LastFetchStatus::Failure, FetchFailureReason::Error},
         {"Fetch encountered an error."},
         {"Fetch failed for unknown reason"},
         false},
        {TaskStatus::Faulted,
         {LastFetchStatus::Failure, FetchFailureReason::Throttled, kNewYear},
         {"Fetch encountered an error."},
         {"Fetch throttled until 2025-01-01 00:00:00"},
         false},
        {TaskStatus::Faulted,
         {LastFetchStatus::Failure, FetchFailureReason::Invalid},
         {"Fetch encountered an error."},
         {},
         false},
        {TaskStatus::Completed,
         {LastFetchStatus::Success, FetchFailureReason::Invalid, 0, kNewYear + 61'000},
         {"Fetch completed successfully!",
          "Remote data loaded and ready (last fetch time 2025-01-01 00:01:01)."},
         {},
         true},
    };
    // With 4 already active, a failed fetch that applied the active values anyway would turn the 2
    // set below into 4 and fail its case.
    ServeActive(*fakes.backend, {{"count_adsDie", "4"}});  // an earlier fetch's values are active
    for (const Case& c : cases) {
        remote->Data()->count_adsDie = 2;
        manager = AddManager();
        fakes.backend->ScriptFetch(c.status, c.info);
        // The capture starts just before the step, and whole lists are compared, so one extra Log
        // or Error entry, or a changed order, fails the case. Other entry types are not collected.
        engine::ScopedLogCapture log;
        Begin();
        ASSERT_GT(Until([&] { return Gone(); }), 0);
        std::vector<std::string> logs, errors;
        for (const engine::LogEntry& entry : log->Entries()) {
            if (entry.type == engine::LogType::Log) logs.push_back(entry.message);
            if (entry.type == engine::LogType::Error) errors.push_back(entry.message);
        }
        EXPECT_EQ(logs, c.logs) << c.logs.front();
        EXPECT_EQ(errors, c.errors) << c.logs.front();
        EXPECT_EQ(Applied(), c.applied) << c.logs.front();
    }
}

TEST_F(FirebaseManagerTest, ABackendThatCannotStartIsLoggedAndLoadingGoesOnAtTheBudget) {
    engine::ScopedLogCapture log;
    // A throw means the check never started, whereas FailNext in the earlier test lets it run and
    // report a failure.
    fakes.backend->ThrowNext("CheckDependencies");
    Begin();
    EXPECT_NEAR(Until([&] { return progress == 1; }), 3.0, kFrame);
    EXPECT_TRUE(log->Contains(engine::LogType::Exception, "CheckDependencies could not start"));
    EXPECT_FALSE(FirebaseManager::IsInitialized());
    EXPECT_FALSE(FirebaseManager::IsInitializing());
    EXPECT_EQ(fakes.backend->CallCount("Fetch"), 0u);

    log->Clear();
    // The first manager is not waited for; from here on Until and Gone follow the second one
    // alone.
    manager = AddManager();
    fakes.backend->ThrowNext("Fetch");
    Begin();
    EXPECT_LT(Until([&] { return progress == 1; }), 1.0) << "a fetch that cannot start counts as its answer";
    EXPECT_GT(Until([&] { return Gone(); }), 0);
    EXPECT_TRUE(log->Contains(engine::LogType::Exception, "Fetch could not start"));
    EXPECT_FALSE(Applied());
}

TEST_F(FirebaseManagerTest, ARevenueThresholdThatIsNotANumberLeavesItsPreference) {
    struct Case {
        std::string text;
        float stored;
        bool warned;
    };
    // "abc" is not a number and "1e999" is beyond the range of a float, so both keep 0.5 and log
    // one warning. The spaces around 0.75 are accepted, and the preference becomes 0.75.
    for (const Case& c : std::vector<Case>{
             {"", 0.5f, false}, {"abc", 0.5f, true}, {"1e999", 0.5f, true}, {" 0.75 ", 0.75f, false}}) {
        // Both targets are reset for each case; otherwise the 4 applied in the previous one would
        // hide a missing write.
        PlayerPrefs::SetFloat("rerize_Threshold", 0.5f);
        remote->Data()->count_adsDie = 2;
        fakes.backend->SetRemoteValues({{"count_adsDie", "4"}, {"rerize_Threshold", c.text}});
        manager = AddManager();
        engine::ScopedLogCapture log;
        Begin();
        ASSERT_GT(Until([&] { return Gone(); }), 0);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("rerize_Threshold"), c.stored) << c.text;
        EXPECT_EQ(log->Count(engine::LogType::Warning), c.warned ? 1u : 0u) << c.text;
        EXPECT_TRUE(Applied()) << "the other values still apply: " << c.text;
    }
}

TEST_F(FirebaseManagerTest, TheStepMovesToTheRootAndOutlivesASceneLoadUntilItsFetchAnswers) {
    // Nothing has run since AddManager, so the move to the root took place while the component was
    // being added.
    EXPECT_EQ(manager->transform()->parent(), nullptr);
    engine::SceneManager::RegisterScene("Race", [](engine::Scene) { engine::GameObject::Create("track"); });
    // The scene load destroys this object, and the plain pointer in loading could not show that.
    const engine::Ref<engine::GameObject> loadingRef = loading;
    fakes.backend->SetAnswerDelay("Fetch", platform::FakeBackendClient::kNever);
    Begin();
    Until([&] { return progress == 1; });
    engine::SceneManager::LoadScene("Race");
    // The 20 seconds count from Begin. The budget ends at about 3, which leaves some 17 seconds of
    // polling after the scene load.
    EXPECT_EQ(Until([&] { return Gone(); }, 20), -1) << "a fetch that never answers keeps it polling";
    EXPECT_FALSE(loadingRef);
    EXPECT_TRUE(manager);
}

TEST_F(FirebaseManagerTest, OnceTheGameHasStartedNoLoadingScreenEventIsSent) {
    // Set before Begin, so the step sees a started game from its first moment. Tracking must still
    // become ready; only the event is held back.
    state::GameManager::SetIsStartGame(true);
    Begin();
    Until([&] { return Gone(); });
    EXPECT_TRUE(Kestrun::Tracking::TrackerManager::IsReady());
    EXPECT_EQ(LoadingScreenStarts(), 0u);
}

namespace {
class RecordingToast : public state::ISimpleNotification {
public:
    void Show(std::string_view message, float offset) override {
        // The text is copied because a string_view does not own it, and the caller's buffer may be
        // gone when the test compares.
        shown.emplace_back(std::string(message), offset);
    }
    std::vector<std::pair<std::string, float>> shown;  // every toast in order
};
}  // namespace

// Begin is not called here, so the button has to work without the loading step having run.
TEST_F(FirebaseManagerTest, CopyInstanceIdPutsTheInstallationIdOnTheClipboard) {
    engine::Input::SetSource(std::make_shared<engine::ScriptedInputSource>());
    app::dashboard::RegisterDevDashboardTemplate();
    dashboard::DashboardInstance::Initialization();
    Frame();
    auto* player = engine::AssetDatabase::Create<state::PlayerDataSO>("PlayerDataSO");
    player->m_Path = "player_data";
    player->LoadData();
    auto* button = dashboard::DashboardInstance::View()->GetView<dashboard::Dashboard_Button>(
        "Copy Instance Id", dashboard::DevDashboardView::kDefaultGroup, engine::KeyCode::None);
    // Leaves the test before the local toast is installed, so an early return cannot leave the
    // hook pointing at a destroyed object.
    ASSERT_NE(button, nullptr);
    RecordingToast toast;
    state::SimpleNotificationHook::Install(&toast);

    fakes.backend->SetInstallationId("inst-42");
    button->Click();
    EXPECT_TRUE(toast.shown.empty()) << "waits for the id";
    // The click only asks for the id; the answer arrives during this frame, so the clipboard and
    // the toast are checked after it.
    Frame();
    EXPECT_EQ(fakes.clipboard->GetText(), "inst-42");
    EXPECT_EQ(toast.shown, (std::vector<std::pair<std::string, float>>{{"Copied", 160.0f}}));

    fakes.backend->FailNext("GetInstallationId");
    button->Click();
    // The failed answer needs its frame as well, or the unchanged count below would prove nothing.
    Frame();
    EXPECT_EQ(toast.shown.size(), 1u) << "no id, nothing copied";
    // The toast is a local object, so the hook has to let go of it before the test returns.
    state::SimpleNotificationHook::Uninstall(&toast);
}
