/*
 * Checks which level and session milestones send an attribution event, and that other numbers send
 * nothing. The tests call the static tracking functions and read the recorded calls back from a
 * fake client. A last test covers the rank suffixes of the old game config.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/attribution/FakeAttributionClient.h"
#include "services/KestrunTracking/AdjustTracking.h"
#include "services/KestrunTracking/GameConfigOld.h"
#include "services/support/AnalyticsFixture.h"

using Kestrun::Tracking::AdjustTracking;
using Kestrun::Tracking::GameConfigOld;

namespace {

class AdjustTrackingTest : public AnalyticsFixture {
protected:
    // The tokens tracked so far.
    std::vector<std::string> Tracked() const {
        // The first argument of a recorded TrackEvent call is the token; calls of other kinds are
        // passed over.
        std::vector<std::string> tokens;
        for (const platform::FakeCall& call : fakes.attribution->Calls())
            if (call.operation == "TrackEvent") tokens.push_back(call.args.at(0));
        return tokens;
    }
};

TEST_F(AdjustTrackingTest, LevelMilestonesHaveTheirTokensAndOtherLevelsNone) {
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {10, "d2fjsa"}, {15, "b8utqm"}, {20, "q7wlbe"}, {25, "e9bruk"}, {30, "s6ajnh"},
        {40, "r8ckpu"}, {50, "m3tgyo"}, {60, "f3lyep"}, {70, "p2zmwd"}, {80, "v5hnca"},
        {1, ""},        {35, ""},       {90, ""},       {0, ""},        {-10, ""},
    };
    for (const auto& [level, token] : cases) {
        // The fake keeps adding to its record, so it is emptied before each case to judge that
        // call alone.
        fakes.attribution->ClearCalls();
        AdjustTracking::TrackingLevel(level);
        // An empty token in the table stands for no event at all, not for an event with an empty
        // token.
        EXPECT_EQ(Tracked(), token.empty() ? std::vector<std::string>{} : std::vector<std::string>{token})
            << level;
    }
}

TEST_F(AdjustTrackingTest, SessionMilestonesHaveTheirTokensAndOtherCountsNone) {
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {1, "g7rvou"}, {2, "u9pqse"}, {3, ""}, {4, "k4dcnb"}, {5, ""}, {6, "w5bnly"}, {7, ""}, {0, ""},
    };
    for (const auto& [session, token] : cases) {
        fakes.attribution->ClearCalls();
        AdjustTracking::TrackingSession(session);
        EXPECT_EQ(Tracked(), token.empty() ? std::vector<std::string>{} : std::vector<std::string>{token})
            << session;
    }
}

TEST_F(AdjustTrackingTest, MilestonesGoOutBeforeTheBackendIsReadyAndAgainEachTime) {
    AdjustTracking::TrackingLevel(10);
    // The repeat sends the same token again: the sender does not remember which milestones it has
    // already reported.
    AdjustTracking::TrackingLevel(10);
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"d2fjsa", "d2fjsa"}));
}

TEST_F(AdjustTrackingTest, NothingIsSentWhileTheRegionGateIsClosed) {
    // Level 10 and session 1 both have tokens in the tables above, so the empty result is due to
    // the closed gate and not to the numbers chosen.
    DecideRegion("CN");
    AdjustTracking::TrackingLevel(10);
    AdjustTracking::TrackingSession(1);
    EXPECT_TRUE(Tracked().empty());
}

TEST(GameConfigOldTest, RankSuffixesReadThOutsideOneToEight) {
    // Just 1, 2 and 3 have a suffix of their own. Zero, negative ranks and INT_MIN must give the
    // default as well.
    const std::vector<std::pair<int32_t, std::string_view>> cases = {
        {1, "st"}, {2, "nd"}, {3, "rd"},  {4, "th"},       {8, "th"},
        {9, "th"}, {0, "th"}, {-1, "th"}, {INT_MIN, "th"},
    };
    for (const auto& [rank, suffix] : cases) EXPECT_EQ(GameConfigOld::RankSuffix(rank), suffix) << rank;
}

}  // namespace
