/*
 * Reads remote values through a source that is looked up again for each use, so no pointer to it
 * outlives a suspension. Reading without a source falls back to the caller's default, while
 * waiting polls until the values arrive or time runs out.
 */
#include "services/Core/Tracking/RemoteConfigUtility.h"

#include "engine/core/Time.h"
#include "services/Core/Interface/IRemoteConfig.h"
#include "services/Core/Utility/Debugger/Debugger.h"

namespace Morvik {
namespace {

constexpr std::string_view kMissingSource =
    "RemoteConfig is not exist, please check if you have implemented IRemoteConfig.";

// The registered source, looked up afresh; none when there is none. Writes nothing.
IRemoteConfig* Source() {
    return IRemoteConfig::Exist() ? IRemoteConfig::Global() : nullptr;
}

}  // namespace

bool RemoteConfigUtility::Exist() {
    return IRemoteConfig::Exist();
}

std::string RemoteConfigUtility::GetRemoteConfigData(std::string_view key, std::string_view defaultValue) {
    if (const IRemoteConfig* source = Source()) return source->GetRemoteConfigData(key, defaultValue);
    Debugger::LogError(kMissingSource);
    // The default is copied into a new string, so the result does not depend on the caller's
    // buffer.
    return std::string(defaultValue);
}

engine::Routine RemoteConfigUtility::WaitForRemoteConfig() {
    if (!Source()) {
        Debugger::LogError(kMissingSource);
        co_return;
    }
    const double deadline = engine::Time::realtimeSinceStartupAsDouble() + kFetchTimeoutSeconds;
    while (true) {
        // A source that went away meanwhile counts as not fetched.
        const IRemoteConfig* source = Source();
        // Tested before the deadline, so values that arrive during the last pause still count as
        // fetched.
        if (source && source->IsDataFetched()) co_return;
        // With a 20 second limit and checks a second apart, a check at exactly 20 still waits once
        // more, so the error comes at about 21.
        if (engine::Time::realtimeSinceStartupAsDouble() > deadline) {
            Debugger::LogError("RemoteConfig data fetch timeout.");
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(kPollSeconds);
    }
}

}  // namespace Morvik
