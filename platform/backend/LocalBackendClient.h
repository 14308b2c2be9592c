#pragma once

#include <deque>
#include <filesystem>
#include <map>

#include "platform/backend/IBackendClient.h"
#include "platform/json/JsonText.h"

namespace platform {

// Where the local backend reads and writes, and how it throttles.
struct LocalBackendOptions {
    std::filesystem::path dataFolder;    // analytics, crash reports and the installation id go here
    std::filesystem::path defaultsFile;  // shipped remote values (content/remote_config.json)
    std::filesystem::path userFile;      // optional overrides; its values win
    std::function<int64_t()> nowMs;      // Unix milliseconds; none reads the device clock
    int maxFetchesPerWindow = 5;         // more fetches within the window are throttled
    int64_t throttleWindowMs = 3'600'000;
};

// The backend on this machine: remote values from JSON files, analytics appended as JSON Lines to
// analytics.jsonl, crash reports to crash_reports.jsonl, a random installation id kept in a file.
// Answers are posted to the main thread.
class LocalBackendClient final : public IBackendClient {
public:
    explicit LocalBackendClient(LocalBackendOptions options);
    // The game's files: data folder, content/remote_config.json and <data>/remote_config.json.
    static LocalBackendOptions DefaultOptions();

    void CheckDependencies(std::function<void(DependencyStatus)> onDone) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { m_AnalyticsEnabled = enabled; }
    void SetCrashReportingEnabled(bool enabled) override { m_CrashReportingEnabled = enabled; }
    void Fetch(int64_t cacheExpirySeconds, std::function<void(TaskStatus)> onDone) override;
    ConfigInfo Info() const override { return m_Info; }
    void Activate(std::function<void(bool)> onDone) override;
    std::string GetValue(std::string_view key) const override;
    void GetInstallationId(std::function<void(std::optional<std::string>)> onDone) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void LogEvent(std::string_view name) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view id) override;
    void RecordException(std::string_view message, std::string_view stackTrace) override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    bool ReadRemoteValues(Values& values) const;
    void Append(const std::filesystem::path& file, const std::string& line) const;
    void AppendAnalytics(std::string_view kind, std::string_view name, Json value) const;

    LocalBackendOptions m_Options;        // files, clock and throttle limits
    Values m_Fetched;                     // fetched, not yet active
    Values m_Active;                      // what GetValue reads
    ConfigInfo m_Info;                    // state after the last fetch
    std::deque<int64_t> m_RecentFetches;  // times of fetches inside the throttle window
    bool m_AnalyticsEnabled = true;       // analytics lines are written
    bool m_CrashReportingEnabled = true;  // crash reports are written
};

}  // namespace platform
