#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther
};
std::string_view DependencyStatusName(DependencyStatus status);

// How an asynchronous backend task ended.
enum class TaskStatus { Completed, Canceled, Faulted };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

// The remote configuration's state after the latest fetch.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    int64_t throttledEndTimeMs = 0;  // Unix milliseconds; meaningful when throttled
    int64_t fetchTimeMs = 0;         // Unix milliseconds of the last successful fetch
};

using AnalyticsParameter = std::pair<std::string, std::string>;  // name, text value

// The analytics, remote-configuration, installation-id and crash-report backend. Callbacks run on the
// main thread.
class IBackendClient {
public:
    virtual ~IBackendClient() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetCrashReportingEnabled(bool enabled) = 0;

    // Fetches remote values into a pending set; values older than the expiry are fetched again.
    virtual void Fetch(int64_t cacheExpirySeconds, std::function<void(TaskStatus)> onDone) = 0;
    virtual ConfigInfo Info() const = 0;
    // Makes the last fetched values current; answers whether anything changed.
    virtual void Activate(std::function<void(bool)> onDone) = 0;
    // The current value of a key as text, empty when the key is unknown. A backend that cannot read it
    // throws std::exception; callers catch it.
    virtual std::string GetValue(std::string_view key) const = 0;
    virtual void GetInstallationId(std::function<void(std::optional<std::string>)> onDone) = 0;

    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    // A non-fatal crash report.
    virtual void RecordException(std::string_view message, std::string_view stackTrace) = 0;
};

}  // namespace platform
