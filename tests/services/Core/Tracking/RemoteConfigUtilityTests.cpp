/*
 * Checks reads from the remote config and the coroutine that waits for its values to arrive. A
 * test sets the source's fetched flag and drives the frames by hand, while the wait runs as a
 * routine that stores its end time in endedAt. The expected times rest on one check at the start
 * and one each second of real time, with an error once the deadline has passed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "services/Core/Interface/IRemoteConfig.h"
#include "services/Core/MorvikGo.h"
#include "services/Core/Tracking/RemoteConfigUtility.h"
#include "services/support/ServicesFixture.h"

using engine::LogType;
using Morvik::RemoteConfigUtility;

namespace {

constexpr const char* kMissing =
    "RemoteConfig is not exist, please check if you have implemented IRemoteConfig.";
constexpr const char* kTimeout = "RemoteConfig data fetch timeout.";

// A source whose fetched flag the test sets; counts how often it is asked.
class ScriptedSource : public Morvik::IRemoteConfig {
public:
    bool IsDataFetched() const override {
        // Counts inside a const method, which is why the counter is mutable.
        ++checks;
        return fetched;
    }
    std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const override {
        return key == "ad_platform_provider" ? "admob" : std::string(defaultValue);
    }
    bool fetched = false;    // what IsDataFetched answers
    mutable int checks = 0;  // IsDataFetched calls
};

class RemoteConfigUtilityTest : public ServicesFixture {
protected:
    // Starts the wait on the runner; `endedAt` gets the real time at which it ends.
    void StartWait() { Morvik::MorvikGo::StartRoutine(Wait(&endedAt)); }
    // The pointer is copied into the coroutine's frame, so its target must outlive the routine;
    // the tests pass a fixture member.
    static engine::Routine Wait(std::optional<double>* ended) {
        co_await RemoteConfigUtility::WaitForRemoteConfig();
        *ended = engine::Time::realtimeSinceStartupAsDouble();
    }
    // Quarter-second frames until the real time reaches `seconds`.
    static void RunUntil(double seconds) {
        while (engine::Time::realtimeSinceStartupAsDouble() < seconds) Frame(0.25);
    }

    // As a member it stays alive through TearDown, which a local of the test body would not.
    ScriptedSource source;
    std::optional<double> endedAt;  // when the wait ended
};

TEST_F(RemoteConfigUtilityTest, ReadsGoToTheSourceOrAnswerTheDefaultWithAnError) {
    engine::ScopedLogCapture log;
    EXPECT_FALSE(RemoteConfigUtility::Exist());
    EXPECT_EQ(RemoteConfigUtility::GetRemoteConfigData("ad_platform_provider", "max"), "max");
    EXPECT_EQ(RemoteConfigUtility::GetRemoteConfigData("ad_platform_provider", ""), "");
    EXPECT_EQ(log->Entries().size(), 2u);
    EXPECT_TRUE(log->Contains(LogType::Error, kMissing));

    Morvik::IRemoteConfig::Register(&source);
    EXPECT_TRUE(RemoteConfigUtility::Exist());
    EXPECT_EQ(RemoteConfigUtility::GetRemoteConfigData("ad_platform_provider", "max"), "admob");
    // Still two, one for each read made without a source; a read that reaches the source adds
    // none.
    EXPECT_EQ(log->Entries().size(), 2u);
}

TEST_F(RemoteConfigUtilityTest, WithoutASourceTheWaitEndsAtOnceWithTheError) {
    engine::ScopedLogCapture log;
    StartWait();
    // No frame has run, so the routine must have gone through to its end inside StartWait.
    EXPECT_EQ(endedAt, 0.0);
    EXPECT_TRUE(log->Contains(LogType::Error, kMissing));
}

TEST_F(RemoteConfigUtilityTest, FetchedValuesEndTheWaitInTheFrameItStarts) {
    source.fetched = true;
    Morvik::IRemoteConfig::Register(&source);
    StartWait();
    EXPECT_EQ(endedAt, 0.0);
    // The wait asks before it first pauses, so one check is enough.
    EXPECT_EQ(source.checks, 1);
}

TEST_F(RemoteConfigUtilityTest, ValuesArrivingAfterThreeSecondsEndTheWaitAtTheNextOneSecondCheck) {
    Morvik::IRemoteConfig::Register(&source);
    engine::ScopedLogCapture log;
    StartWait();
    RunUntil(3.0);
    EXPECT_FALSE(endedAt);
    EXPECT_EQ(source.checks, 4);  // at 0, 1, 2 and 3 s
    source.fetched = true;
    RunUntil(5.0);
    // The flag is set just after the check at 3 s, so the wait goes on to the one at 4 s. Quarter
    // seconds add up without rounding in binary, which allows an exact comparison.
    EXPECT_EQ(endedAt, 4.0);
    EXPECT_EQ(source.checks, 5);
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(RemoteConfigUtilityTest, NeverFetchedTimesOutOnceAfterTwentySecondsOfRealTimeEvenWhenPaused) {
    Morvik::IRemoteConfig::Register(&source);
    // Scaled time stands still at scale 0, so a pause or deadline measured in it would not end.
    engine::Time::SetTimeScale(0.0f);
    engine::ScopedLogCapture log;
    StartWait();
    // The check at 20 s is not yet past the deadline, so the wait is still running here.
    RunUntil(20.75);
    EXPECT_FALSE(endedAt);
    RunUntil(30.0);
    EXPECT_EQ(endedAt, 21.0);  // the first check past the 20 s deadline
    // Checks at 0 to 20 s make 21, and the one at 21 s makes 22. Running on to 30 s shows that
    // none follow.
    EXPECT_EQ(source.checks, 22);
    EXPECT_EQ(log->Entries().size(), 1u);
    EXPECT_TRUE(log->Contains(LogType::Error, kTimeout));
}

}  // namespace
