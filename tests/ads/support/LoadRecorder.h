#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "platform/adnetwork_a/FakeMaxClient.h"

// Runs frames on the manual clock and notes the game time of every load the network A fake receives.
class LoadRecorder {
public:
    explicit LoadRecorder(const platform::FakeMaxClient& max) : m_Max(max) {}

    // Runs frames of `step` seconds for `seconds` seconds.
    void Run(double seconds, double step = 0.1) {
        for (double run = 0; run < seconds - 1e-9; run += step) {
            engine::Engine::Step(step);
            Note();
        }
    }
    // The times of the loads of an id (interstitial or rewarded), in order.
    const std::vector<double>& Of(const std::string& id) { return m_Loads[id]; }
    size_t Count(const std::string& id) { return m_Loads[id].size(); }
    // Notes the loads made since the last note.
    void Note() {
        const auto& calls = m_Max.Calls();
        for (; m_Seen < calls.size(); ++m_Seen) {
            const auto& call = calls[m_Seen];
            if (call.operation == "LoadInterstitial" || call.operation == "LoadRewardedAd")
                m_Loads[call.args[0]].push_back(engine::Time::time());
        }
    }

private:
    const platform::FakeMaxClient& m_Max;               // the network watched
    size_t m_Seen = 0;                                  // calls already looked at
    std::map<std::string, std::vector<double>> m_Loads;  // load times by id
};

// Each time within half a second of the one expected (frames and callbacks add a little).
inline void ExpectTimesNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.5) << "load " << i;
}
