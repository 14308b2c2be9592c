/*
 * Exercises a ladder of advert units: one default unit without a floor, and bid-floor units
 * ordered by the prices in a registered table. Build registers the table and initialises the
 * ladder, which loads the default unit at once; 2 s later a pass tries bid-floor units from the
 * highest floor down, while the floor beats the default's price. The tests script fills and
 * revenue, advance frames, and compare the loads and the unit that a show picks. Revenue is USD
 * for one advert and floors are per thousand, so 0.0015 competes as 1.5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/Max/AdProvider/BidfloorSuper/AdUnitEcpmDictionary.h"
#include "ads/Max/AdUnit/InterstitialBidfloorSuper.h"
#include "ads/Max/AdUnit/RewardedBIdfloorSuper.h"
#include "ads/support/AdsFixture.h"
#include "ads/support/LoadRecorder.h"
#include "engine/log/Debug.h"

using namespace Morvik::Advertisement::Max;
using namespace Morvik::Advertisement::Max::BidfloorSuper;
using engine::LogType;

namespace {

class AdUnitLadderTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // The network is up before a ladder exists, so Init can send the default load without
        // waiting for a frame.
        InitializeNetwork();
    }
    // Registers the floor table and builds the interstitial ladder over it.
    void Build(const std::string& table, AdUnitConfig_BidfloorSuper config) {
        // The table has one `id,floor` pair per line. It is registered ahead of Init, which needs
        // the floors to name and sort the units.
        floors = std::make_unique<AdUnitEcpmDictionary>(table);
        IAdEcpmProvider::Register(floors.get());
        ladder.Init(std::move(config));
    }
    // The ids loaded so far, in order.
    std::vector<std::string> Loaded() const {
        std::vector<std::string> ids;
        for (const auto& call : max->Calls())
            if (call.operation == "LoadInterstitial") ids.push_back(call.args[0]);
        return ids;
    }
    // Shows the best unit and lets it display and close.
    void ShowAndClose() {
        // A failed ASSERT leaves only this helper, not the test that called it, and works only in
        // functions that return void.
        ASSERT_TRUE(ladder.Show(nullptr));
        Frames(3);
    }

    // Declared before the ladder and so destroyed after it, which keeps the table alive as long as
    // the ladder.
    std::unique_ptr<AdUnitEcpmDictionary> floors;
    InterstitialBidfloorSuper ladder;
};

TEST_F(AdUnitLadderTest, UnitsAreCreatedDefaultFirstThenAscendingByFloorWithTheirNames) {
    engine::ScopedLogCapture log;
    Build("a,0.5\nb,2\nc,1", {"d", {"a", "b", "c", "z"}});

    struct Row {
        std::string identifier, adId;
        double floor;
    };
    // The number in a name is the place after sorting, not the place in the config: z comes last
    // in the config but has floor 0 and gets 0, while b has the highest floor and gets 3.
    const std::vector<Row> expected = {{"InterstitialDefault", "d", 0},
                                       {"InterstitialBidfloor0_0", "z", 0},  // not in the table
                                       {"InterstitialBidfloor1_0.5", "a", 0.5},
                                       {"InterstitialBidfloor2_1", "c", 1},
                                       {"InterstitialBidfloor3_2", "b", 2}};
    const std::vector<AdUnit*> units = ladder.AllIds();
    ASSERT_EQ(units.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].identifier);
        EXPECT_EQ(units[i]->Identifier(), expected[i].identifier);
        EXPECT_EQ(units[i]->AdId(), expected[i].adId);
        EXPECT_DOUBLE_EQ(units[i]->Bidfloor(), expected[i].floor);
    }
    EXPECT_EQ(ladder.DefaultAdUnit(), units[0]);
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] AdUnit Created: InterstitialBidfloor1_0.5, AdId: a, Bidfloor: 0.5"));
    EXPECT_EQ(max->CallCount("SetInterstitialExtraParameter"), 4u);  // the bid-floor units only

    RewardedBIdfloorSuper rewarded;
    // Reuses the table registered by Build, where b has floor 2; the numbering starts again at 0
    // for this ladder.
    rewarded.Init({"rd", {"b"}});
    EXPECT_EQ(rewarded.AllIds()[1]->Identifier(), "RewardedVideoBidfloor0_2");
}

TEST_F(AdUnitLadderTest, TheFirstPassWalksDownFromTheTopWhileTheFloorBeatsTheDefaultPrice) {
    max->ScriptLoad("d", {.revenue = 0.0015});
    // No bid-floor unit fills, so the pass goes as far down as the price rule lets it.
    max->SetDefaultLoad({.fill = false});
    Build("f05,0.5\nf1,1\nf2,2\nf4,4", {"d", {"f05", "f1", "f2", "f4"}});
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"d"}));  // the default unit loads at once
    Frames(10);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"d"}));  // the pass waits 2 s after the default load
    Frames(100);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"d", "f4", "f2"}));  // 1 is not above 1.5
    EXPECT_TRUE(ladder.DefaultAdUnit()->IsReady());
}

TEST_F(AdUnitLadderTest, ALaterPassTriesAtMostThreeFloorsAboveTheDefaultPriceAndOnlyAfterAClose) {
    // One script for the first default load and one for the reload after the close, so the price
    // is 1.5 in both passes.
    max->ScriptLoad("d", {.revenue = 0.0015});
    max->ScriptLoad("d", {.revenue = 0.0015});
    max->SetDefaultLoad({.fill = false});
    Build("f05,0.5\nf1,1\nf2,2\nf4,4\nf8,8\nf16,16", {"d", {"f05", "f1", "f2", "f4", "f8", "f16"}});
    LoadRecorder loads(*max);
    loads.Run(3);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"d", "f16", "f8", "f4", "f2"}));
    engine::ScopedLogCapture log;
    loads.Run(130);  // every tried unit failed: no new pass until an advert closes
    EXPECT_EQ(Loaded().size(), 5u);
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Default ad unit is ready, no need to load."));

    ShowAndClose();  // the default unit was shown and reloads
    loads.Run(3);
    // The later pass takes the three lowest floors above 1.5, which are 2, 4 and 8, and walks them
    // from the top; 16 is now skipped, though the first pass tried it.
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"d", "f16", "f8", "f4", "f2", "d", "f8", "f4", "f2"}));
}

TEST_F(AdUnitLadderTest, NoFloorAboveTheDefaultPriceLoadsNothing) {
    // Prices the default at 20, above both floors.
    max->SetDefaultLoad({.revenue = 0.02});
    Build("f1,1\nf4,4", {"d", {"f1", "f4"}});
    Frames(150);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"d"}));
}

TEST_F(AdUnitLadderTest, DefaultFailuresRetryWithOneChainBesideTheMinuteCheck) {
    max->SetDefaultLoad({.fill = false});
    Build("", {"d", {}});
    LoadRecorder loads(*max);
    // Notes the load that Build has already sent, which gives the entry at 0.
    loads.Note();
    loads.Run(200, 0.02);
    // 2, 4, 8, 16, 32, then 64 s; the 60 s checks load beside the pending retry without a second chain.
    ExpectTimesNear(loads.Of("d"), {0, 2, 6, 14, 30, 60, 62, 120, 126, 180, 190});
    // Eleven loads have failed by now, yet the count ends at 6, the exponent of the longest delay,
    // 64 s.
    EXPECT_EQ(ladder.RetryAttempt(), 6);
}

TEST_F(AdUnitLadderTest, AShowTakesTheBestPayingUnitWithTiesToTheEarlierOne) {
    // Both adverts are worth 2. Floor 3 lies above that, so the pass loads f3, while f1 with floor
    // 1 is not tried.
    max->ScriptLoad("d", {.revenue = 0.002});
    max->ScriptLoad("f3", {.revenue = 0.002});
    Build("f1,1\nf3,3", {"d", {"f1", "f3"}});
    Frames(150);  // the default loads at once, the pass 2 s later loads f3 at the same price
    ASSERT_TRUE(ladder.DefaultAdUnit()->IsReady());
    ASSERT_TRUE(ladder.IsAdBidfloorReady());

    // Queued after the first load has used up its own script; the reload will be worth 1 against
    // f3's 2.
    max->ScriptLoad("d", {.revenue = 0.001});  // the next default load
    int closes = 0;
    EXPECT_TRUE(ladder.Show([&] { ++closes; }));
    Frames(3);
    EXPECT_EQ(max->CallCount("ShowInterstitial"), 1u);
    EXPECT_TRUE(max->Calls().end() != std::find(max->Calls().begin(), max->Calls().end(),
                                                platform::FakeCall{"ShowInterstitial", {"d"}}));
    EXPECT_EQ(closes, 1);

    Frames(3);  // the closed default reloads cheaper: now the bid-floor unit pays more
    EXPECT_TRUE(ladder.Show(nullptr));
    Frames(3);
    EXPECT_TRUE(max->Calls().end() != std::find(max->Calls().begin(), max->Calls().end(),
                                                platform::FakeCall{"ShowInterstitial", {"f3"}}));
}

TEST_F(AdUnitLadderTest, WithNothingReadyTheCloseCallbackRunsAndNoRewardIsGiven) {
    max->SetDefaultLoad({.fill = false});
    Build("", {"d", {}});
    RewardedBIdfloorSuper rewarded;
    rewarded.Init({"rd", {}});
    // Lets both default loads fail before the log capture starts, so the two warnings counted
    // below come from the shows.
    Frame();
    engine::ScopedLogCapture log;
    int closes = 0, rewards = 0;
    EXPECT_FALSE(ladder.Show([&] { ++closes; }));
    // The interstitial's callback only means closed and so runs on a refusal; this one means a
    // reward and must stay silent.
    EXPECT_FALSE(rewarded.Show([&] { ++rewards; }));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(log->Count(LogType::Warning), 2u);
    EXPECT_TRUE(log->Contains(LogType::Warning, "[Ads] No ad unit is ready to show."));
}

TEST_F(AdUnitLadderTest, ARewardedShowRewardsWhenTheNetworkGrantsIt) {
    RewardedBIdfloorSuper rewarded;
    rewarded.Init({"rd", {}});
    Frame();
    int rewards = 0;
    EXPECT_TRUE(rewarded.Show([&] { ++rewards; }));
    Frames(3);
    EXPECT_EQ(rewards, 1);
}

}  // namespace
