#pragma once

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "platform/backend/FakeBackendClient.h"
#include "platform/http/LoopbackServer.h"
#include "services/PerformanceTracker/CheckLocationManager.h"
#include "services/PerformanceTracker/CheckLocationSetting.h"
#include "services/support/ServicesFixture.h"

// The SDK on a manual clock with a region-gate setting that tests point at loopback servers.
class AnalyticsFixture : public ServicesFixture {
protected:
    using CheckLocationManager = Kestrun::Tracking::CheckLocationManager;
    using CheckState = CheckLocationManager::CheckState;

    void SetUp() override {
        ServicesFixture::SetUp();
        unsetenv(Kestrun::Tracking::CheckLocationSetting::kEndpointVariable);
        setting =
            engine::AssetDatabase::Create<Kestrun::Tracking::CheckLocationSetting>("CheckLocationSetting");
    }

    static std::string CountryAnswer(const std::string& country) {
        return LoopbackServer::Answer(200, R"({"ip":"203.0.113.7","country":")" + country + R"("})");
    }

    // Runs frames with the clock standing still while the gate waits for an answer.
    static void AwaitAnswer() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Gate()->State() == CheckState::Requesting && std::chrono::steady_clock::now() < deadline) {
            Frame(0.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_NE(Gate()->State(), CheckState::Requesting);
    }

    // Starts the gate against a server answering the country and runs it to its decision.
    void DecideRegion(const std::string& country) {
        LoopbackServer server({{"/json", CountryAnswer(country)}});
        setting->endpoint = server.Url("");
        CheckLocationManager::CheckChinaLocation();
        Frame(CheckLocationManager::kFirstAttemptDelay);
        AwaitAnswer();
        ASSERT_EQ(Gate()->State(), CheckState::Decided);
    }

    static CheckLocationManager* Gate() { return CheckLocationManager::Instance(); }

    // The backend calls of one operation, each as its arguments.
    std::vector<std::vector<std::string>> BackendCalls(const std::string& operation) const {
        std::vector<std::vector<std::string>> calls;
        for (const platform::FakeCall& call : fakes.backend->Calls())
            if (call.operation == operation) calls.push_back(call.args);
        return calls;
    }

    Kestrun::Tracking::CheckLocationSetting* setting = nullptr;  // the gate's setting asset
};
