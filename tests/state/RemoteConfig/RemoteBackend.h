#pragma once

#include <any>
#include <map>
#include <string>

#include "platform/backend/FakeBackendClient.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"

// Makes the values the fake backend's current ones, as a fetch and an activation would.
inline void ServeActive(platform::FakeBackendClient& backend,
                        const std::map<std::string, std::string>& values) {
    backend.SetRemoteValues(values);
    backend.Fetch(0, [](platform::TaskStatus) {});
    backend.Activate({});
}

// The argument the backend start-up hands to the overridable assets.
inline std::any RemoteConfigOf(platform::FakeBackendClient& backend) {
    return std::any(static_cast<platform::IBackendClient*>(&backend));
}
