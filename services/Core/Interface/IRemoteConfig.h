#pragma once

#include <string>
#include <string_view>

#include "services/Core/Utility/ServiceLocator/IGlobalService.h"

namespace Morvik {

// A source of remote-configuration strings; the game registers one in the global locator.
class IRemoteConfig : public IGlobalService<IRemoteConfig> {
public:
    virtual ~IRemoteConfig() = default;
    // The remote values can be read.
    virtual bool IsDataFetched() const = 0;
    // The remote value of the key, or the default.
    virtual std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const = 0;
};

}  // namespace Morvik
