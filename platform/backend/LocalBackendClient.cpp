/*
 * Answers backend calls from local files: remote values are merged from two JSON files, and
 * analytics and crash records are appended as lines. Values move in two steps, since Fetch fills
 * m_Fetched and GetValue reads m_Active, so new values stay invisible until Activate copies them
 * across. Fetch updates m_Info before it returns, while its callback is posted to the main thread
 * and arrives later. No method takes a lock, so calls from several threads need outside ordering.
 */
#include "platform/backend/LocalBackendClient.h"

#include <filesystem>

#include "engine/core/DateTime.h"
#include "engine/core/MainThread.h"
#include "engine/log/Debug.h"
#include "platform/DataFolders.h"
#include "platform/files/TextFiles.h"
#include "platform/json/JsonText.h"
#include "platform/json/SettingsFile.h"
#include "platform/text/Uuid.h"

namespace platform {
namespace {

// The device clock, so a set clock source stamps the records too.
int64_t DeviceNowMs() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    // Joins whole seconds with the milliseconds within the second: 12 s and 345 ms give 12345.
    return now.ToUnixSeconds() * 1000 + now.Millisecond();
}

// A remote value as the backend hands it out: strings as they are, anything else as compact JSON.
std::string ValueText(const Json& value) {
    // The number 5 and the string "5" both come out as 5, so the JSON type is lost to callers of
    // GetValue.
    return value.is_string() ? value.get<std::string>() : JsonText::Write(value, JsonStyle::Compact);
}

}  // namespace

LocalBackendClient::LocalBackendClient(LocalBackendOptions options) : m_Options(std::move(options)) {
    // Fills in the clock once, so the other methods can call nowMs without testing it.
    if (!m_Options.nowMs) m_Options.nowMs = DeviceNowMs;
}

LocalBackendOptions LocalBackendClient::DefaultOptions() {
    LocalBackendOptions options;
    options.dataFolder = DataFolders::PersistentDataPath();
    options.defaultsFile = DataFolders::ContentPath() / "remote_config.json";
    options.userFile = options.dataFolder / "remote_config.json";
    return options;
}

void LocalBackendClient::CheckDependencies(std::function<void(DependencyStatus)> onDone) {
    engine::MainThread::Post([onDone = std::move(onDone)] { onDone(DependencyStatus::Available); });
}

void LocalBackendClient::Fetch(int64_t cacheExpirySeconds, std::function<void(TaskStatus)> onDone) {
    const int64_t now = m_Options.nowMs();
    TaskStatus status = TaskStatus::Completed;
    // Times are pushed in call order, so the oldest is in front and dropping from there is enough.
    // A fetch exactly throttleWindowMs old no longer counts.
    while (!m_RecentFetches.empty() && now - m_RecentFetches.front() >= m_Options.throttleWindowMs) {
        m_RecentFetches.pop_front();
    }
    // Needs the last fetch to have succeeded, so after a failed or throttled one even young values
    // are not taken as fresh. With an expiry of 0, an age of 0 ms is already too old.
    const bool fresh = m_Info.lastFetchStatus == LastFetchStatus::Success &&
                       now - m_Info.fetchTimeMs < cacheExpirySeconds * 1000;
    if (fresh) {
        // The values fetched last are young enough to keep.
    } else if (static_cast<int>(m_RecentFetches.size()) >= m_Options.maxFetchesPerWindow) {
        // A throttled call is not added to m_RecentFetches, so retrying does not lengthen the
        // wait. With the default 5 per 3,600,000 ms and fetches at 0, 10, 20, 30 and 40 s, one at
        // 50 s fails and throttledEndTimeMs becomes 3,600,000, when the first fetch leaves the
        // window.
        status = TaskStatus::Faulted;
        m_Info.lastFetchStatus = LastFetchStatus::Failure;
        m_Info.lastFetchFailureReason = FetchFailureReason::Throttled;
        m_Info.throttledEndTimeMs = m_RecentFetches.front() + m_Options.throttleWindowMs;
    } else {
        // Counted before the read, so fetches that fail on a bad file use up the allowance too.
        m_RecentFetches.push_back(now);
        // Reads into a local map, so a failure halfway leaves m_Fetched with its earlier values.
        Values values;
        if (ReadRemoteValues(values)) {
            m_Fetched = std::move(values);
            m_Info.lastFetchStatus = LastFetchStatus::Success;
            m_Info.fetchTimeMs = now;
        } else {
            status = TaskStatus::Faulted;
            m_Info.lastFetchStatus = LastFetchStatus::Failure;
            m_Info.lastFetchFailureReason = FetchFailureReason::Error;
        }
    }
    engine::MainThread::Post([onDone = std::move(onDone), status] { onDone(status); });
}

// Shipped defaults, then the user's file over them. A missing user file is fine; an unreadable one fails.
bool LocalBackendClient::ReadRemoteValues(Values& values) const {
    for (const auto& file : {m_Options.defaultsFile, m_Options.userFile}) {
        // An empty path switches that source off; with no source left the read succeeds with an
        // empty map.
        if (file.empty()) continue;
        std::error_code error;
        // The overload with an error code does not throw; a path that cannot be checked counts as
        // missing. The defaults file gets no such test, so its load has to succeed.
        if (file == m_Options.userFile && !std::filesystem::exists(file, error)) continue;
        const std::optional<SettingsFile> document = SettingsFile::Load(file, "Remote config");
        if (!document) return false;
        // Later files overwrite equal keys, while keys found just in the defaults stay.
        for (const auto& [key, value] : document->Root().items()) values[key] = ValueText(value);
    }
    return true;
}

void LocalBackendClient::Activate(std::function<void(bool)> onDone) {
    // Compares whole maps, so a second Activate without new values reports false. m_Fetched is
    // kept, not moved out, for this comparison.
    const bool changed = m_Fetched != m_Active;
    if (changed) m_Active = m_Fetched;
    engine::MainThread::Post([onDone = std::move(onDone), changed] {
        if (onDone) onDone(changed);
    });
}

std::string LocalBackendClient::GetValue(std::string_view key) const {
    // The map's std::less<> lets a string_view be looked up without building a string; an unknown
    // key gives an empty string.
    const auto it = m_Active.find(key);
    return it == m_Active.end() ? std::string() : it->second;
}

void LocalBackendClient::GetInstallationId(std::function<void(std::optional<std::string>)> onDone) {
    const auto file = m_Options.dataFolder / "installation_id";
    std::optional<std::string> id = TextFiles::Read(file);
    // An empty file counts as missing and gets a new id.
    if (!id || id->empty()) {
        id = Uuid::NewV4();
        if (!TextFiles::WriteAtomically(file, *id)) {
            engine::Debug::LogError("Backend: cannot store the installation id");
            // An id that could not be stored would differ at the next call, so the caller gets
            // none instead.
            id.reset();
        }
    }
    engine::MainThread::Post([onDone = std::move(onDone), id = std::move(id)] { onDone(id); });
}

void LocalBackendClient::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Json params = Json::object();
    // If a parameter name occurs twice, the later value wins.
    for (const auto& [key, value] : parameters) params[key] = value;
    AppendAnalytics("event", name, std::move(params));
}

void LocalBackendClient::LogEvent(std::string_view name) {
    // Passes an empty object, so the value of an event line is an object with or without
    // parameters.
    AppendAnalytics("event", name, Json::object());
}

void LocalBackendClient::SetUserProperty(std::string_view name, std::string_view value) {
    AppendAnalytics("user_property", name, std::string(value));
}

void LocalBackendClient::SetUserId(std::string_view id) {
    // The empty name makes AppendAnalytics leave out the "name" field.
    AppendAnalytics("user_id", "", std::string(id));
}

void LocalBackendClient::RecordException(std::string_view message, std::string_view stackTrace) {
    if (!m_CrashReportingEnabled) return;
    Json line = Json::object();
    line["time"] = m_Options.nowMs();
    line["message"] = std::string(message);
    line["stack"] = std::string(stackTrace);
    // JSON escapes the line breaks of a stack trace, so each report stays on one line of the file.
    Append(m_Options.dataFolder / "crash_reports.jsonl", JsonText::Write(line, JsonStyle::Compact));
}

void LocalBackendClient::AppendAnalytics(std::string_view kind, std::string_view name, Json value) const {
    if (!m_AnalyticsEnabled) return;
    Json line = Json::object();
    line["time"] = m_Options.nowMs();
    line["kind"] = std::string(kind);
    if (!name.empty()) line["name"] = std::string(name);
    line["value"] = std::move(value);
    Append(m_Options.dataFolder / "analytics.jsonl", JsonText::Write(line, JsonStyle::Compact));
}

void LocalBackendClient::Append(const std::filesystem::path& file, const std::string& line) const {
    // A failed write is logged and goes no further; the caller is not told.
    if (!TextFiles::AppendLine(file, line)) engine::Debug::LogError("Backend: cannot write " + file.string());
}

}  // namespace platform
