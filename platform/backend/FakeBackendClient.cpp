/*
 * Models remote configuration in three stages: Fetch copies the remote values to the fetched set,
 * Activate copies that to the active set, and GetValue reads only the active set, so new values
 * need both steps in that order. Methods with a callback settle their outcome and change state at
 * once, then hand the result to Answer, which decides only when it arrives. The analytics and
 * crash calls just record their arguments.
 */
#include "platform/backend/FakeBackendClient.h"

#include <cmath>
#include <stdexcept>

namespace platform {

void FakeBackendClient::SetAnswerDelay(std::string_view operation, double seconds) {
    m_Delays.insert_or_assign(std::string(operation), seconds);
}

void FakeBackendClient::Answer(std::string_view operation, std::function<void()> answer) {
    const auto it = m_Delays.find(operation);
    // The delay is read when the answer is handed over, so changing it later does not move answers
    // already queued. With 2.5 the answer waits on m_Delayed; with 0, a negative value or no entry
    // it goes to Deliver; kNever is not finite, so the answer is dropped.
    if (it == m_Delays.end() || it->second <= 0) {
        Deliver(std::move(answer));
    } else if (std::isfinite(it->second)) {
        m_Delayed.Schedule(it->second, std::move(answer));
    }
}

void FakeBackendClient::ScriptFetch(TaskStatus status, ConfigInfo info) {
    // Replaces a script not yet used, so only the latest one counts.
    m_ScriptedFetch.emplace(status, info);
}

void FakeBackendClient::ThrowIfScripted(std::string_view operation) {
    if (const auto it = m_ThrowNext.find(operation); it != m_ThrowNext.end()) {
        // Erased before the throw, so the operation works again on the following call. Callers
        // check this before Call, which keeps the refused attempt out of the record.
        m_ThrowNext.erase(it);
        throw std::runtime_error(std::string(operation) + " could not start");
    }
}

void FakeBackendClient::CheckDependencies(std::function<void(DependencyStatus)> onDone) {
    ThrowIfScripted("CheckDependencies");
    const bool fail = Call("CheckDependencies");
    Answer("CheckDependencies", [onDone = std::move(onDone), fail] {
        onDone(fail ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
    });
}

void FakeBackendClient::SetAnalyticsCollectionEnabled(bool enabled) {
    Call("SetAnalyticsCollectionEnabled", {enabled ? "true" : "false"});
}

void FakeBackendClient::SetCrashReportingEnabled(bool enabled) {
    Call("SetCrashReportingEnabled", {enabled ? "true" : "false"});
}

void FakeBackendClient::Fetch(int64_t cacheExpirySeconds, std::function<void(TaskStatus)> onDone) {
    ThrowIfScripted("Fetch");
    const bool fail = Call("Fetch", {std::to_string(cacheExpirySeconds)});
    TaskStatus status = TaskStatus::Completed;
    // A script takes precedence over a failure reported by Call and is used up by this one fetch.
    if (m_ScriptedFetch) {
        status = m_ScriptedFetch->first;
        m_Info = m_ScriptedFetch->second;
        m_ScriptedFetch.reset();
    } else if (fail) {
        status = TaskStatus::Faulted;
        m_Info.lastFetchStatus = LastFetchStatus::Failure;
        m_Info.lastFetchFailureReason = FetchFailureReason::Error;
    } else {
        m_Info.lastFetchStatus = LastFetchStatus::Success;
    }
    // The info decides this, not the task status: a script with a Failure or Pending info leaves
    // the earlier fetched values in place. The copy is made now, even when the answer is delayed
    // or never comes.
    if (m_Info.lastFetchStatus == LastFetchStatus::Success) m_Fetched = {m_Remote.begin(), m_Remote.end()};
    Answer("Fetch", [onDone = std::move(onDone), status] { onDone(status); });
}

void FakeBackendClient::Activate(std::function<void(bool)> onDone) {
    const bool fail = Call("Activate");
    // Whole sets are compared: with "a"="1" fetched and nothing active the answer is true, and a
    // second Activate without a new fetch answers false.
    const bool changed = !fail && m_Fetched != m_Active;
    if (changed) m_Active = m_Fetched;
    Answer("Activate", [onDone = std::move(onDone), changed] {
        // An empty callback is accepted here; the other operations call theirs unchecked.
        if (onDone) onDone(changed);
    });
}

std::string FakeBackendClient::GetValue(std::string_view key) const {
    if (Call("GetValue", {std::string(key)})) throw std::runtime_error("remote value unavailable");
    const auto it = m_Active.find(key);
    return it == m_Active.end() ? std::string() : it->second;
}

void FakeBackendClient::GetInstallationId(std::function<void(std::optional<std::string>)> onDone) {
    const bool fail = Call("GetInstallationId");
    Answer("GetInstallationId", [onDone = std::move(onDone),
                                 id = fail ? std::nullopt : std::optional(m_InstallationId)] { onDone(id); });
}

void FakeBackendClient::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    std::vector<std::string> args{std::string(name)};
    // Each parameter becomes one argument after the event name, so "level" with "3" is recorded as
    // "level=3".
    for (const auto& [key, value] : parameters) args.push_back(key + "=" + value);
    Call("LogEvent", std::move(args));
}

void FakeBackendClient::LogEvent(std::string_view name) {
    Call("LogEvent", {std::string(name)});
}

void FakeBackendClient::SetUserProperty(std::string_view name, std::string_view value) {
    Call("SetUserProperty", {std::string(name), std::string(value)});
}

void FakeBackendClient::SetUserId(std::string_view id) {
    Call("SetUserId", {std::string(id)});
}

void FakeBackendClient::RecordException(std::string_view message, std::string_view stackTrace) {
    Call("RecordException", {std::string(message), std::string(stackTrace)});
}

}  // namespace platform
