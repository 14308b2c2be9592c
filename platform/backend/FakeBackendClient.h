#pragma once

#include <limits>
#include <map>
#include <set>

#include "platform/ads/NetworkCallbackQueue.h"
#include "platform/backend/IBackendClient.h"
#include "platform/fake/FakeService.h"

namespace platform {

// Scriptable backend for tests. A failed CheckDependencies answers `UnavailableOther`; a failed Fetch
// answers Faulted with a Failure/Error info (or the scripted info); a failed GetInstallationId answers none;
// a failed GetValue throws std::runtime_error. An operation given a delay answers once that many real
// seconds have passed on the engine clock, or never.
class FakeBackendClient final : public IBackendClient, public FakeService {
public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    // The calls of `operation` from now on answer after `seconds` of real time (kNever: not at all).
    void SetAnswerDelay(std::string_view operation, double seconds);
    // The next call of CheckDependencies or Fetch throws std::runtime_error instead of starting.
    void ThrowNext(std::string_view operation) { m_ThrowNext.insert(std::string(operation)); }
    // Values the next successful fetch delivers.
    void SetRemoteValues(const std::map<std::string, std::string>& values) {
        m_Remote = {values.begin(), values.end()};
    }
    // Overrides the status and info of the next fetch (e.g. throttled, pending, canceled).
    void ScriptFetch(TaskStatus status, ConfigInfo info);
    void SetInstallationId(std::string id) { m_InstallationId = std::move(id); }

    void CheckDependencies(std::function<void(DependencyStatus)> onDone) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetCrashReportingEnabled(bool enabled) override;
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
    // Hands the answer back as the operation's delay says.
    void Answer(std::string_view operation, std::function<void()> answer);
    // Throws when the operation was told to.
    void ThrowIfScripted(std::string_view operation);

    std::set<std::string, std::less<>> m_ThrowNext;  // operations whose next call throws

    std::map<std::string, double, std::less<>> m_Delays;               // answer delay by operation
    NetworkCallbackQueue m_Delayed;                                    // answers waiting for their delay
    std::map<std::string, std::string, std::less<>> m_Remote;          // served by the next fetch
    std::map<std::string, std::string, std::less<>> m_Fetched;         // fetched, not yet active
    std::map<std::string, std::string, std::less<>> m_Active;          // what GetValue reads
    std::optional<std::pair<TaskStatus, ConfigInfo>> m_ScriptedFetch;  // next fetch's outcome
    ConfigInfo m_Info;                                                 // state after the last fetch
    std::string m_InstallationId = "fake-installation-id";             // answered by GetInstallationId
};

}  // namespace platform
