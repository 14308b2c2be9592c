#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/PerformanceTracker/TrackerManager.h"
#include "services/support/AnalyticsFixture.h"

// The analytics gateway ready and the region gate open, so every event a sender makes reaches the
// backend fake. Events read as {name, "parameter=value", ...}.
class CatalogueFixture : public AnalyticsFixture {
protected:
    using Event = std::vector<std::string>;

    // One sender call and the events it must send.
    struct SenderCase {
        std::string name;
        std::function<void()> send;
        std::vector<Event> events;
    };

    void SetUp() override {
        AnalyticsFixture::SetUp();
        Kestrun::Tracking::TrackerManager::NotifyFirebaseReadyEvent();
    }

    std::vector<Event> Events() const { return BackendCalls("LogEvent"); }

    // Runs each case on its own and compares exactly what it sent.
    ::testing::AssertionResult EachSends(const std::vector<SenderCase>& cases) {
        std::string failures;
        for (const SenderCase& c : cases) {
            fakes.backend->ClearCalls();
            c.send();
            const std::vector<Event> sent = Events();
            if (sent != c.events)
                failures += c.name + ": sent " + ::testing::PrintToString(sent) + ", expected " +
                            ::testing::PrintToString(c.events) + "\n";
        }
        if (failures.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << failures;
    }
};
