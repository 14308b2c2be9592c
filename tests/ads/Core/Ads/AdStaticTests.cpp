/*
 * Checks the two jobs of AdStatic that reach analytics: limiting how often a not-ready failure is
 * reported, and publishing the current ad provider as a user property. The limit is shared by the
 * formats and measured in game time, so the tests step time with Frame and count the records that
 * arrive in the fixture's sink. Opportunities must be opened first, because a failure without one
 * is dropped and would look like a silenced report.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/Core/Ads/AdStatic.h"
#include "ads/Core/Ads/Tracking/AdTrack.h"
#include "ads/support/AdsFixture.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

using namespace Morvik::Advertisement;

namespace {

class AdStaticTest : public AdsFixture {
protected:
    // The not-ready reports sent so far.
    size_t Reports() const {
        // Opening an opportunity sends a track too, so the total number of tracks would count too
        // much. Filtering on show_fail leaves the failures.
        size_t count = 0;
        for (const auto& track : sink.Tracks())
            if (track["action_name"] == "show_fail") ++count;
        return count;
    }
    void OpenOpportunities() {
        AdTrack::StartOpportunity(EAdFormat::Interstitial);
        AdTrack::StartOpportunity(EAdFormat::RewardedVideo);
    }
};

TEST_F(AdStaticTest, NotReadyReportsAreSentAtMostOncePerFiveSecondsOfGameTime) {
    OpenOpportunities();
    Frame(4.9);
    AdStatic::RaiseAdShowFailNotReady("race_end", EAdFormat::Interstitial);
    EXPECT_EQ(Reports(), 0u);  // the first 5 s never report

    // Game time is now 5.1 s, just past the quiet start.
    Frame(0.2);
    AdStatic::RaiseAdShowFailNotReady("race_end", EAdFormat::Interstitial);
    EXPECT_EQ(Reports(), 1u);
    // At 8.1 s the last report is 3 s old. Two more seconds make it 5 s, and the next one goes
    // through.
    Frame(3);
    AdStatic::RaiseAdShowFailNotReady("garage", EAdFormat::RewardedVideo);  // any format is silenced
    EXPECT_EQ(Reports(), 1u);
    Frame(2);
    AdStatic::RaiseAdShowFailNotReady("garage", EAdFormat::RewardedVideo);
    EXPECT_EQ(Reports(), 2u);

    const auto last = sink.Tracks().back();
    EXPECT_EQ(last["action_name"], "opportunity");  // the report opens the next opportunity
    EXPECT_EQ(last["ad_format"], "RewardedVideo");
}

TEST_F(AdStaticTest, TheWindowStandsStillWhileGameTimeIsStopped) {
    OpenOpportunities();
    Frame(6);
    AdStatic::RaiseAdShowFailNotReady("a", EAdFormat::Interstitial);
    ASSERT_EQ(Reports(), 1u);
    // With a scale of 0 the 10 s frame adds no game time, so the report made at 6 s still silences
    // this one.
    engine::Time::SetTimeScale(0);
    Frame(10);
    AdStatic::RaiseAdShowFailNotReady("a", EAdFormat::Interstitial);
    EXPECT_EQ(Reports(), 1u);
    engine::Time::SetTimeScale(1);
    Frame(5);
    AdStatic::RaiseAdShowFailNotReady("a", EAdFormat::Interstitial);
    EXPECT_EQ(Reports(), 2u);
}

TEST_F(AdStaticTest, SettingTheProviderSetsTheAdProviderUserProperty) {
    struct Case {
        EAdProvider provider;
        const char* property;
    };
    for (const Case& c : {Case{EAdProvider::MaxBidfloorSuper, "max_bidfloor_super"},
                          Case{EAdProvider::MaxDefault, "max_default"}, Case{EAdProvider::Admob, "admob"}}) {
        // Without clearing, the property of the previous case would still be there and the size
        // check below would fail.
        sink.properties.clear();
        AdStatic::SetAdProvider(c.provider);
        EXPECT_EQ(AdStatic::CurrentAdProvider(), c.provider);
        ASSERT_EQ(sink.properties.size(), 1u);
        EXPECT_EQ(sink.properties[0], (platform::AnalyticsParameter{"ad_provider", c.property}));
    }
}

TEST_F(AdStaticTest, AFailingPropertyOnlyWarns) {
    sink.failProperties = true;
    engine::ScopedLogCapture log;
    AdStatic::SetAdProvider(EAdProvider::MaxBidfloor);
    // The provider is kept although publishing it failed, so analytics trouble does not change
    // which provider is current.
    EXPECT_EQ(AdStatic::CurrentAdProvider(), EAdProvider::MaxBidfloor);
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "Failed to track ad provider: sink down"));
}

}  // namespace
