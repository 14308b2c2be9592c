#pragma once

#include <map>
#include <string>

#include "ads/support/AdsFixture.h"
#include "platform/adnetwork_b/AdmobClient.h"
#include "platform/adnetwork_b/FakeAdmobClient.h"
#include "services/Core/Interface/IRemoteConfig.h"

// Remote configuration as the game's asset answers it: defaults until fetched.
class FakeRemoteConfig : public Morvik::IRemoteConfig {
public:
    bool IsDataFetched() const override { return fetched; }
    std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const override {
        if (!fetched) return std::string(defaultValue);
        const auto it = values.find(std::string(key));
        return it == values.end() || it->second.empty() ? std::string(defaultValue) : it->second;
    }

    bool fetched = true;
    std::map<std::string, std::string> values;
};

// The ads SDK with both network fakes installed and a recording analytics sink.
class AdmobFixture : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        admob = &platform::AdmobClient::InstallFake();
    }

    platform::FakeAdmobClient* admob = nullptr;  // the network B client
    FakeRemoteConfig remote;                     // registered by the tests that want it
};
