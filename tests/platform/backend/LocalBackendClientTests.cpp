/*
 * Runs the file-backed backend client in a temp folder on a clock the tests set by hand. The
 * fixture prepares the options, a test adds a user file or changes an option, and the client built
 * from them answers once the main-thread queue is drained. Covered are staged and activated
 * values, fetch throttling, a broken values file, analytics lines and the kept installation id.
 * The last test needs no client and checks the shipped defaults file itself.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/DateTime.h"
#include "engine/core/MainThread.h"
#include "engine/log/Debug.h"
#include "platform/TempFolder.h"
#include "platform/backend/LocalBackendClient.h"
#include "platform/files/TextFiles.h"
#include "platform/json/JsonText.h"

using namespace platform;

namespace {

class LocalBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextFiles::WriteAtomically(m_Folder / "defaults.json",
                                   R"({"interstitialAds_Interval": "30", "count": 5,
                                                                   "dict": {"a": 1.5}, "flag": true})");
        m_Options.dataFolder = m_Folder.path();
        m_Options.defaultsFile = m_Folder / "defaults.json";
        m_Options.userFile = m_Folder / "user.json";
        // Reads m_Now at each call, so a test moves time by changing the field even after the
        // client was built.
        m_Options.nowMs = [this] { return m_Now; };
        m_Options.maxFetchesPerWindow = 2;
        m_Options.throttleWindowMs = 1000;
    }
    void TearDown() override { engine::MainThread::Reset(); }

    // The callback writes to a local by reference, so the queue is drained before returning. An
    // expiry of 0 makes each call count as a real fetch.
    TaskStatus FetchNow(LocalBackendClient& backend, int64_t expirySeconds = 0) {
        TaskStatus status{};
        backend.Fetch(expirySeconds, [&](TaskStatus s) { status = s; });
        engine::MainThread::Drain();
        return status;
    }

    TempFolder m_Folder;
    LocalBackendOptions m_Options;
    int64_t m_Now = 10'000;
};

}  // namespace

TEST_F(LocalBackendTest, ServesShippedValuesWithUserOverridesAfterActivation) {
    // The user file wins over the defaults for the same key: "30" becomes "45", while keys found
    // only in the defaults stay.
    TextFiles::WriteAtomically(m_Folder / "user.json", R"({"interstitialAds_Interval": "45"})");
    LocalBackendClient backend(m_Options);
    EXPECT_EQ(FetchNow(backend), TaskStatus::Completed);
    // Fetched values are only staged. Until Activate, a read gives the same empty text as an
    // unknown key.
    EXPECT_EQ(backend.GetValue("interstitialAds_Interval"), "");
    bool changed = false;
    backend.Activate([&](bool c) { changed = c; });
    engine::MainThread::Drain();
    EXPECT_TRUE(changed);
    EXPECT_EQ(backend.GetValue("interstitialAds_Interval"), "45");
    // Values that are not texts come back as compact JSON: 5 as "5", the object without its
    // spaces, true as "true".
    EXPECT_EQ(backend.GetValue("count"), "5");
    EXPECT_EQ(backend.GetValue("dict"), R"({"a":1.5})");
    EXPECT_EQ(backend.GetValue("flag"), "true");
    EXPECT_EQ(backend.GetValue("unknown"), "");
    EXPECT_EQ(backend.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(backend.Info().fetchTimeMs, 10'000);
}

TEST_F(LocalBackendTest, FetchesBeyondTheLimitAreThrottledUntilTheWindowPasses) {
    LocalBackendClient backend(m_Options);
    EXPECT_EQ(FetchNow(backend), TaskStatus::Completed);
    m_Now += 100;
    EXPECT_EQ(FetchNow(backend), TaskStatus::Completed);
    m_Now += 100;
    // The third fetch at 10,200 falls in the window opened at 10,000, where two are allowed. It
    // may succeed again at 10,000 + 1,000 = 11,000, and that exact millisecond already counts as
    // past the window.
    EXPECT_EQ(FetchNow(backend), TaskStatus::Faulted);
    EXPECT_EQ(backend.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(backend.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(backend.Info().throttledEndTimeMs, 11'000);
    m_Now = 11'000;
    EXPECT_EQ(FetchNow(backend), TaskStatus::Completed);
    // Within the cache expiry the last values are kept without counting a fetch.
    EXPECT_EQ(FetchNow(backend, 3600), TaskStatus::Completed);
    // If cached answers counted, this would be the third fetch since 11,000 and would be refused.
    EXPECT_EQ(FetchNow(backend, 3600), TaskStatus::Completed);
}

TEST_F(LocalBackendTest, MalformedValuesFileFailsTheFetch) {
    // The defaults are still valid here; one unreadable file is enough to fail the whole fetch.
    TextFiles::WriteAtomically(m_Folder / "user.json", "{not json");
    LocalBackendClient backend(m_Options);
    engine::ScopedLogCapture log;
    EXPECT_EQ(FetchNow(backend), TaskStatus::Faulted);
    EXPECT_EQ(backend.Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(log->ContainsText("is not a JSON object"));
}

TEST_F(LocalBackendTest, AnalyticsAreAppendedAsJsonLinesAndTheInstallationIdIsKept) {
    {
        LocalBackendClient backend(m_Options);
        backend.LogEvent("level_track", {{"level", "3"}});
        backend.SetUserProperty("status_internet", "True");
        // Events logged while collection is off are lost rather than held back: "dropped" is
        // missing below although collection is turned on again.
        backend.SetAnalyticsCollectionEnabled(false);
        backend.LogEvent("dropped");
        backend.SetAnalyticsCollectionEnabled(true);
        backend.LogEvent("get_reward_remarketing");
    }
    const auto text = TextFiles::Read(m_Folder / "analytics.jsonl");
    ASSERT_TRUE(text);
    // Compares the whole file, so key order, spacing and the final newline are part of the format.
    // An event without parameters still writes an empty object.
    EXPECT_EQ(*text,
              "{\"time\":10000,\"kind\":\"event\",\"name\":\"level_track\",\"value\":{\"level\":\"3\"}}\n"
              "{\"time\":10000,\"kind\":\"user_property\",\"name\":\"status_internet\",\"value\":\"True\"}\n"
              "{\"time\":10000,\"kind\":\"event\",\"name\":\"get_reward_remarketing\",\"value\":{}}\n");

    std::optional<std::string> first, second;
    // Each temporary client is gone before the drain, so its answer must not need it alive. Equal
    // ids show that the id is kept outside the client object.
    LocalBackendClient(m_Options).GetInstallationId([&](auto id) { first = id; });
    LocalBackendClient(m_Options).GetInstallationId([&](auto id) { second = id; });
    engine::MainThread::Drain();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 36u);
    EXPECT_EQ(first, second);
}

TEST_F(LocalBackendTest, WithoutAClockOfItsOwnTheRecordsReadTheDeviceClock) {
    m_Options.nowMs = nullptr;
    // 1,800,000,000.25 seconds become 1,800,000,000,250 ms; a quarter is exact in binary, so no
    // rounding blurs the check.
    engine::DateTime::SetUtcNowSource([] { return engine::DateTime::FromUnixSeconds(1'800'000'000.25); });
    LocalBackendClient(m_Options).LogEvent("level_track");
    // The time source is shared by the process, so it is put back before an ASSERT can leave the
    // test.
    engine::DateTime::SetUtcNowSource(nullptr);
    const auto text = TextFiles::Read(m_Folder / "analytics.jsonl");
    ASSERT_TRUE(text);
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(text->rfind("{\"time\":1800000000250,", 0), 0u) << *text;
}

TEST(RemoteConfigContent, ShippedDefaultsAreAJsonObjectOfTexts) {
    const auto text = TextFiles::Read(std::filesystem::path(RACER_SOURCE_DIR) / "content/remote_config.json");
    ASSERT_TRUE(text);
    const JsonParseResult parsed = JsonText::Parse(*text);
    // Must be an ASSERT, because the loop below dereferences the parsed value.
    ASSERT_TRUE(parsed.ok() && parsed.value->is_object()) << parsed.error;
    for (const auto& [key, value] : parsed.value->items()) EXPECT_TRUE(value.is_string()) << key;
}
