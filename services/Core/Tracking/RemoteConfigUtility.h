#pragma once

#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace Morvik {

// The SDK's way to the registered remote-configuration source.
class RemoteConfigUtility {
public:
    static constexpr float kFetchTimeoutSeconds = 20.0f;  // real seconds WaitForRemoteConfig waits at most
    static constexpr float kPollSeconds = 1.0f;           // real seconds between its checks

    // Whether a source is registered; writes nothing.
    static bool Exist();
    // The source's answer; without a source an error and the default.
    static std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue);
    // Ends once the source reports its values fetched, or at the first check past the deadline (with
    // an error). Ends at once, with an error, when no source is registered.
    static engine::Routine WaitForRemoteConfig();
};

}  // namespace Morvik
