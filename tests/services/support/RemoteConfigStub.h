#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/Core/Interface/IRemoteConfig.h"

// A remote-configuration source with values set by the test.
class RemoteConfigStub : public Morvik::IRemoteConfig {
public:
    bool IsDataFetched() const override { return fetched; }
    std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const override {
        const auto it = values.find(std::string(key));
        return it == values.end() ? std::string(defaultValue) : it->second;
    }

    bool fetched = true;                        // what IsDataFetched answers
    std::map<std::string, std::string> values;  // remote values by key
};
