/*
 * Checks that the static tracking calls reach whichever sink is registered, and that each writes
 * one error when there is none. A recording sink keeps copies of what arrives, so a test can
 * compare them with what it sent. The last test turns to the validators, which are found through
 * their common interface and report whether the matching service is registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "services/Core/Interface/IFirebaseTracking.h"
#include "services/Core/Interface/IValidator.h"
#include "services/Core/Tracking/FirebaseTrackingUtility.h"
#include "services/Core/Tracking/FirebaseTrackingValidator.h"
#include "services/Core/Tracking/RemoteConfigValidator.h"
#include "services/Core/Utility/InterfaceInheritorFinder.h"
#include "services/support/ServicesFixture.h"

using engine::LogType;
using Morvik::FirebaseTrackingUtility;
using platform::AnalyticsParameter;

namespace {

// Records what reaches it; keeps the default record body.
class RecordingSink : public Morvik::IFirebaseTracking {
public:
    using IFirebaseTracking::LogEvent;
    // Makes an owned string of the name, since a string_view may dangle by the time the test reads
    // it.
    void LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) override {
        events.push_back({std::string(eventName), parameters});
    }
    void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) override {
        properties.push_back({std::string(propertyName), std::string(propertyValue)});
    }
    struct Sent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    std::vector<Sent> events;                    // events in arrival order
    std::vector<AnalyticsParameter> properties;  // properties in arrival order
};

// Answers the same name and parameters each time, so a fresh AdTrack can also serve as the
// expected value.
class AdTrack : public Morvik::ITrackingScript {
public:
    std::string EventName() const override { return "ad_track"; }
    std::vector<AnalyticsParameter> Parameters() const override {
        return {{"ad_format", "inter"}, {"action_name", "_show"}};
    }
};

using FirebaseTrackingUtilityTest = ServicesFixture;

TEST_F(FirebaseTrackingUtilityTest, CallsReachTheRegisteredSinkOnce) {
    RecordingSink sink;
    Morvik::IFirebaseTracking::Register(&sink);
    engine::ScopedLogCapture log;
    FirebaseTrackingUtility::SetUserProperty("ad_provider", "max_default");
    // The sink doesn't override the overload that takes a record, so the default body has to turn
    // AdTrack into the name and parameter list recorded above.
    FirebaseTrackingUtility::LogEvent(AdTrack{});
    ASSERT_EQ(sink.properties.size(), 1u);
    EXPECT_EQ(sink.properties[0], (AnalyticsParameter{"ad_provider", "max_default"}));
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].name, "ad_track");
    EXPECT_EQ(sink.events[0].parameters, AdTrack{}.Parameters());
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(FirebaseTrackingUtilityTest, WithoutASinkEachCallWritesTheErrorOnce) {
    engine::ScopedLogCapture log;
    FirebaseTrackingUtility::SetUserProperty("ad_provider", "max_default");
    // One entry here and two after the next call show that every call reports for itself, not just
    // the first.
    EXPECT_EQ(log->Entries().size(), 1u);
    EXPECT_TRUE(log->Contains(LogType::Error, "FirebaseTracking is not initialized"));
    FirebaseTrackingUtility::LogEvent(AdTrack{});
    EXPECT_EQ(log->Entries().size(), 2u);
}

TEST_F(FirebaseTrackingUtilityTest, TheBridgeValidatorsAreFoundByTypeAndCheckTheGlobalLocator) {
    Morvik::InterfaceInheritorFinder::ClearCache();
    std::vector<std::string> names;
    for (const auto& validator :
         Morvik::InterfaceInheritorFinder::CreateInstancesOfAllInheritors<Morvik::IValidator>()) {
        // The search may find other validators as well; their state doesn't matter here.
        if (validator->Name() != "IFirebaseTracking" && validator->Name() != "IRemoteConfig") continue;
        EXPECT_EQ(validator->Level(), Morvik::EValidatorLevel::Error);
        // Neither service is registered yet, so both validators must report failure.
        EXPECT_FALSE(validator->IsValid());
        names.push_back(validator->Name());
    }
    // Comparing whole lists also fixes the order and would catch a validator that is missing or
    // found twice.
    EXPECT_EQ(names, (std::vector<std::string>{"IFirebaseTracking", "IRemoteConfig"}));

    RecordingSink sink;
    Morvik::IFirebaseTracking::Register(&sink);
    // With just the tracking sink registered, one validator turns valid and the other stays
    // invalid, so each looks at its own service.
    EXPECT_TRUE(Morvik::FirebaseTrackingValidator().IsValid());
    EXPECT_FALSE(Morvik::RemoteConfigValidator().IsValid());
}

}  // namespace
