#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Debug.h"
#include "platform/backend/FakeBackendClient.h"
#include "platform/device/FakeDeviceInfo.h"
#include "services/PerformanceTracker/Generate/USER_PROPERTIES.h"
#include "services/PerformanceTracker/TrackerManager.h"
#include "services/PerformanceTracker/TrackingRecord.h"
#include "services/support/AnalyticsFixture.h"

using Kestrun::Tracking::TrackerManager;
using Kestrun::Tracking::USER_PROPERTIES;
using Kestrun::Tracking::USER_PROPERTIES_TYPE;
using Strings = std::vector<std::string>;

namespace {

struct Feature_LOADING_SCREEN : Kestrun::Tracking::IParametersConvert {
    std::string action_name;
    std::string screen_name;
    std::vector<Kestrun::Tracking::EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "loading_screen";
        return Kestrun::Tracking::TrackingRecord::ToParameters(
            {{"action_name", action_name}, {"screen_name", screen_name}});
    }
};

Feature_LOADING_SCREEN Start() {
    Feature_LOADING_SCREEN record;
    record.action_name = "_start";
    record.screen_name = "_open_game";
    return record;
}

class TrackerManagerTest : public AnalyticsFixture {
protected:
    std::vector<Strings> Events() const { return BackendCalls("LogEvent"); }
    std::vector<Strings> Properties() const { return BackendCalls("SetUserProperty"); }
    static void SetLevel(const std::string& level) {
        TrackerManager::SetUserProperties(USER_PROPERTIES(USER_PROPERTIES_TYPE::unlock_level, level));
    }
};

TEST_F(TrackerManagerTest, WhatComesBeforeTheBackendIsReadyIsDroppedNotQueued) {
    EXPECT_FALSE(TrackerManager::IsReady());
    TrackerManager::LogEvent(Start());
    TrackerManager::LogEventFirebase("get_reward_remarketing");
    SetLevel("3");
    TrackerManager::NotifyFirebaseReadyEvent();
    EXPECT_TRUE(TrackerManager::IsReady());
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Properties().empty());

    TrackerManager::LogEvent(Start());
    TrackerManager::LogEventFirebase("get_reward_remarketing");
    SetLevel("4");
    EXPECT_EQ(Events(),
              (std::vector<Strings>{{"loading_screen", "action_name=_start", "screen_name=_open_game"},
                                    {"get_reward_remarketing"}}));
    EXPECT_EQ(Properties(), (std::vector<Strings>{{"unlock_level", "4"}}));
}

TEST_F(TrackerManagerTest, ARecordWithNothingSetGoesOutAsItsBareName) {
    TrackerManager::NotifyFirebaseReadyEvent();
    TrackerManager::LogEvent(Feature_LOADING_SCREEN{});
    EXPECT_EQ(Events(), (std::vector<Strings>{{"loading_screen"}}));
}

TEST_F(TrackerManagerTest, AUserPropertyOutsideTheListIsNotSet) {
    TrackerManager::NotifyFirebaseReadyEvent();
    TrackerManager::SetUserProperties(USER_PROPERTIES(static_cast<USER_PROPERTIES_TYPE>(17), "x"));
    TrackerManager::SetUserProperties(USER_PROPERTIES(USER_PROPERTIES_TYPE::notification_status, "denied"));
    EXPECT_EQ(Properties(), (std::vector<Strings>{{"notification_status", "denied"}}));
}

TEST_F(TrackerManagerTest, TheUserIdIsSetToTheDeviceIdBeforeAnyOtherReadyCallback) {
    fakes.device->facts.deviceId = "device-42";
    std::vector<platform::FakeCall> seenByFirst;
    TrackerManager::AddOnFirebaseReady([&] { seenByFirst = fakes.backend->Calls(); });
    EXPECT_EQ(fakes.backend->CallCount("SetUserId"), 0u);
    TrackerManager::NotifyFirebaseReadyEvent();
    EXPECT_EQ(seenByFirst, (std::vector<platform::FakeCall>{{"SetUserId", {"device-42"}}}));
}

TEST_F(TrackerManagerTest, TheReadyListRunsOnceInOrderAndLaterSubscriptionsWaitForAnotherNotice) {
    std::vector<std::string> ran;
    TrackerManager::AddOnFirebaseReady([&] {
        ran.push_back("first");
        TrackerManager::AddOnFirebaseReady([&] { ran.push_back("added while running"); });
    });
    const engine::ListenerToken removed =
        TrackerManager::AddOnFirebaseReady([&] { ran.push_back("removed"); });
    TrackerManager::AddOnFirebaseReady([&] { ran.push_back("second"); });
    EXPECT_TRUE(TrackerManager::RemoveOnFirebaseReady(removed));
    TrackerManager::NotifyFirebaseReadyEvent();
    EXPECT_EQ(ran, (Strings{"first", "second"}));

    TrackerManager::AddOnFirebaseReady([&] { ran.push_back("after ready"); });
    Frames(5);
    EXPECT_EQ(ran.size(), 2u);
    TrackerManager::NotifyFirebaseReadyEvent();
    EXPECT_EQ(ran, (Strings{"first", "second", "added while running", "after ready"}));
    EXPECT_TRUE(TrackerManager::IsReady());
    EXPECT_EQ(fakes.backend->CallCount("SetUserId"), 1u);
}

TEST_F(TrackerManagerTest, AFailingReadyCallbackIsLoggedAndTheOthersStillRun) {
    int ran = 0;
    TrackerManager::AddOnFirebaseReady([] { throw std::runtime_error("ready failure"); });
    TrackerManager::AddOnFirebaseReady([&] { ++ran; });
    engine::ScopedLogCapture log;
    TrackerManager::NotifyFirebaseReadyEvent();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log->Contains(engine::LogType::Exception, "ready failure"));
}

TEST_F(TrackerManagerTest, SubscriptionsFromOtherThreadsAreNeverLost) {
    constexpr int kThreads = 4;
    constexpr int kEach = 2000;
    std::atomic<int> ran{0};
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) TrackerManager::AddOnFirebaseReady([&] { ++ran; });
            ++finished;
        });
    }
    while (finished < kThreads) TrackerManager::NotifyFirebaseReadyEvent();
    for (std::thread& thread : threads) thread.join();
    TrackerManager::NotifyFirebaseReadyEvent();
    EXPECT_EQ(ran, kThreads * kEach);
}

TEST_F(TrackerManagerTest, AnEngineResetStartsTheGatewayAfresh) {
    TrackerManager::NotifyFirebaseReadyEvent();
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    fakes = platform::Services::InstallFakes();
    EXPECT_FALSE(TrackerManager::IsReady());
    TrackerManager::NotifyFirebaseReadyEvent();
    EXPECT_EQ(fakes.backend->CallCount("SetUserId"), 1u);
}

TEST_F(TrackerManagerTest, AClosedRegionGateStopsEventsButNotUserProperties) {
    TrackerManager::NotifyFirebaseReadyEvent();
    TrackerManager::LogEvent(Start());
    DecideRegion("CN");
    ASSERT_TRUE(CheckLocationManager::IsLocationChina());
    TrackerManager::LogEvent(Start());
    TrackerManager::LogEventFirebase("get_reward_remarketing");
    SetLevel("9");
    EXPECT_EQ(Events(),
              (std::vector<Strings>{{"loading_screen", "action_name=_start", "screen_name=_open_game"}}));
    EXPECT_EQ(Properties(), (std::vector<Strings>{{"unlock_level", "9"}}));
}

TEST_F(TrackerManagerTest, AnotherCountryKeepsEventsFlowing) {
    TrackerManager::NotifyFirebaseReadyEvent();
    DecideRegion("US");
    TrackerManager::LogEvent(Start());
    EXPECT_EQ(Events().size(), 1u);
}

}  // namespace
