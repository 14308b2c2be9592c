#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "ads/Core/Ads/AdsTypes.h"
#include "ads/Max/Common/MaxTypes.h"
#include "platform/adnetwork_a/FakeMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "services/Core/Interface/IFirebaseTracking.h"
#include "services/support/ServicesFixture.h"

// The analytics sink the ad policy would be: records every event and user property.
class RecordingSink : public Morvik::IFirebaseTracking {
public:
    using IFirebaseTracking::LogEvent;
    struct Sent {
        std::string name;
        std::vector<platform::AnalyticsParameter> parameters;
        // The parameter's value, or "<absent>".
        std::string operator[](const std::string& key) const {
            for (const auto& [name_, value] : parameters)
                if (name_ == key) return value;
            return "<absent>";
        }
        bool Has(const std::string& key) const { return (*this)[key] != "<absent>"; }
    };

    void LogEvent(std::string_view eventName,
                  const std::vector<platform::AnalyticsParameter>& parameters) override {
        events.push_back({std::string(eventName), parameters});
    }
    void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) override {
        if (failProperties) throw std::runtime_error("sink down");
        properties.emplace_back(std::string(propertyName), std::string(propertyValue));
    }
    // The "ad_track" records in order.
    std::vector<Sent> Tracks() const {
        std::vector<Sent> tracks;
        for (const Sent& sent : events)
            if (sent.name == "ad_track") tracks.push_back(sent);
        return tracks;
    }
    // The action names of the "ad_track" records in order.
    std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const Sent& sent : Tracks()) actions.push_back(sent["action_name"]);
        return actions;
    }

    bool failProperties = false;                           // SetUserProperty throws
    std::vector<Sent> events;                              // events in arrival order
    std::vector<platform::AnalyticsParameter> properties;  // user properties in arrival order
};

// The SDK on a manual clock with the network A fake installed and a recording analytics sink.
class AdsFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Morvik::Advertisement::RegisterAdsTypes();
        Morvik::Advertisement::Max::RegisterMaxTypes();
        max = &platform::MaxClient::InstallFake();
        Morvik::IFirebaseTracking::Register(&sink);
    }

    // Initialises the fake network and runs the frame that reports it.
    void InitializeNetwork() {
        max->InitializeSdk();
        Frame();
    }

    platform::FakeMaxClient* max = nullptr;  // the network A client
    RecordingSink sink;                      // where the records go
};
