#pragma once

#include <any>

namespace state {

// Data whose values remote configuration may override.
class IDataCanBeOverrider {
public:
    virtual ~IDataCanBeOverrider() = default;
    // remoteConfig: the backend's remote-configuration object.
    virtual void OverriderData(const std::any& remoteConfig) = 0;
};

}  // namespace state
