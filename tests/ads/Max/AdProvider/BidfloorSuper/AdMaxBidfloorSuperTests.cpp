/*
 * Covers the provider that builds one ladder of units per format from a default id and a list of
 * bidfloor ids. Init waits for the remote configuration or a timeout, merges the remote JSON into
 * a copy of the settings asset and then starts the network; the ladders exist once the network has
 * reported ready. A separate remote text gives the floor price of each id. Requests made earlier
 * get an answer at once instead of being queued.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/Max/AdProvider/Bidfloor/AdConfig_MaxBidfloor.h"
#include "ads/Max/AdProvider/BidfloorSuper/AdConfig_BidfloorSuper.h"
#include "ads/Max/AdProvider/BidfloorSuper/AdMaxBidfloorSuper.h"
#include "ads/Max/AdProvider/BidfloorSuper/AdUnitEcpmDictionary.h"
#include "ads/Max/AdUnit/InterstitialBidfloorSuper.h"
#include "ads/Max/AdUnit/RewardedBIdfloorSuper.h"
#include "ads/support/AdsFixture.h"
#include "services/support/RemoteConfigStub.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

using namespace Morvik::Advertisement::Max;
using namespace Morvik::Advertisement::Max::BidfloorSuper;
using engine::LogType;

namespace {

class AdMaxBidfloorSuperTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Morvik::IRemoteConfig::Register(&remote);
        asset.interAndroid = {"i-default", {"i-a", "i-b"}};
        asset.rewardedAndroid = {"r-default", {"r-a"}};
        asset.bannerAndroid = "banner";
        asset.interIos = {"ios-inter", {}};
        // The copy is made when the settings are requested, so parsing in the provider never
        // alters the fixture's asset, which stays usable as the expected value.
        engine::Resources::RegisterLoader("AdConfig_BidfloorSuper", [this] { return asset.Copy(); });
    }
    // Initialises the provider and runs until the network has reported ready.
    void Start() {
        provider.Init();
        Frames(2);
    }

    RemoteConfigStub remote;
    AdConfig_BidfloorSuper asset;
    AdMaxBidfloorSuper provider;
};

TEST_F(AdMaxBidfloorSuperTest, TheRemoteJsonMergesMemberByMember) {
    struct Case {
        const char* json;
        AdUnitConfig_BidfloorSuper inter, rewarded;
        const char* banner;
    };
    const AdUnitConfig_BidfloorSuper inter = asset.interAndroid, rewarded = asset.rewardedAndroid;
    // A member missing from the JSON keeps the asset's value, while an empty array counts as a
    // value and clears the list. The iOS block has no effect on what the accessors return on this
    // device.
    const std::vector<Case> cases = {
        {R"({"interAndroid":{"DefaultId":"x","BidfloorIds":["y"]}})", {"x", {"y"}}, rewarded, "banner"},
        {R"({"interAndroid":{"DefaultId":"x"}})", {"x", {"i-a", "i-b"}}, rewarded, "banner"},
        {R"({"rewardedAndroid":{"BidfloorIds":[]},"bannerAndroid":"b2"})", inter, {"r-default", {}}, "b2"},
        {R"({"interIos":{"DefaultId":"never read"}})", inter, rewarded, "banner"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        const auto config = asset.Copy();
        config->ParseConfig(test.json);
        EXPECT_EQ(config->Interstitial(), test.inter);
        EXPECT_EQ(config->Rewarded(), test.rewarded);
        EXPECT_EQ(config->Banner(), test.banner);
    }
}

TEST_F(AdMaxBidfloorSuperTest, AnEmptyOrUnreadableJsonChangesNothing) {
    // The merge is all or nothing. In the last case interAndroid is valid and comes first, but the
    // bad list in rewardedAndroid means that its "x" is not applied either.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"", "Raw data is empty or null."},
        {"{not json", "Failed to parse raw data: "},
        {"[1]", "Failed to parse raw data: JSON must represent an object type."},
        {R"({"interAndroid":{"DefaultId":"x"},"rewardedAndroid":{"BidfloorIds":"r"}})",
         "Failed to parse raw data: The member \"BidfloorIds\" is not an array of strings."},
    };
    for (const auto& [json, error] : cases) {
        SCOPED_TRACE(json);
        const auto config = asset.Copy();
        engine::ScopedLogCapture log;
        config->ParseConfig(json);
        EXPECT_EQ(config->interAndroid, asset.interAndroid);
        EXPECT_EQ(config->rewardedAndroid, asset.rewardedAndroid);
        ASSERT_EQ(log->Count(LogType::Error), 1u);
        // Tests for a prefix, because the parser may add its own details after the fixed text.
        EXPECT_EQ(log->Entries()[0].message.rfind(error, 0), 0u) << log->Entries()[0].message;
    }
}

TEST_F(AdMaxBidfloorSuperTest, TheFloorTableSkipsLinesThatDoNotRead) {
    // Spaces around ids and numbers are ignored, and a later line wins, so id1 ends at 2 and not
    // 1.5. Brackets mean a negative number, exponents are read and a trailing carriage return does
    // no harm. Lines with a second comma, no id or no number are skipped without affecting their
    // neighbours.
    const AdUnitEcpmDictionary table(
        "id1,1.5\n id1 , 2 \n\nid2,abc\nid3,1,2\n,4\nid4, $1,5 \nid5,(3)\nid6,1e2\r\nid7, -0.25");
    const std::map<std::string, double, std::less<>> expected = {
        {"id1", 2}, {"id5", -3}, {"id6", 100}, {"id7", -0.25}};
    EXPECT_EQ(table.Floors(), expected);
    EXPECT_DOUBLE_EQ(table.GetEcpm("id1"), 2);
    // An id without a floor reads as 0, so a caller cannot tell it from one whose floor is 0.
    EXPECT_DOUBLE_EQ(table.GetEcpm("missing"), 0);
}

TEST_F(AdMaxBidfloorSuperTest, WaitsForRemoteConfigurationThenServesThroughOneLadderPerFormat) {
    // Holds Init in its polling loop: until this turns true, neither the config nor the network
    // start exists.
    remote.fetched = false;
    remote.values["max_bidfloor_super_remote_config_key"] = R"({"interAndroid":{"BidfloorIds":["i-c","i-a"]}})";
    remote.values["ad_unit_bidfloor_dictionary"] = "i-a,1\ni-c,0.5\nr-a,3";
    provider.Init();
    Frames(60);  // about a second of polls
    EXPECT_EQ(max->CallCount("InitializeSdk"), 0u);
    EXPECT_EQ(provider.Config(), nullptr);
    provider.ShowBanner();  // nothing to show yet
    EXPECT_EQ(max->CallCount("ShowBanner"), 0u);

    remote.fetched = true;
    Frames(60);  // the next poll ends the wait
    EXPECT_EQ(max->CallCount("InitializeSdk"), 1u);
    // The list shows the merge at work: the floors i-c and i-a come from the remote JSON, which
    // did not mention DefaultId, so i-default is still the asset's.
    EXPECT_TRUE(max->Calls().end() !=
                std::find(max->Calls().begin(), max->Calls().end(),
                          platform::FakeCall{"SetExtraParameter",
                                             {"disable_b2b_ad_unit_ids", "i-default,i-c,i-a,r-default,r-a"}}));
    ASSERT_NE(provider.Interstitial(), nullptr);
    std::vector<std::string> names;
    for (const auto& units : {provider.InterstitialIds(), provider.RewardIds()})
        for (const AdUnit* unit : units) names.push_back(unit->Identifier() + "=" + unit->AdId());
    // A floor unit's name joins its index in the ladder and its price from the floor table: i-c is
    // at index 0 with 0.5, i-a at index 1 with 1.
    EXPECT_EQ(names, (std::vector<std::string>{"InterstitialDefault=i-default", "InterstitialBidfloor0_0.5=i-c",
                                               "InterstitialBidfloor1_1=i-a", "RewardedVideoDefault=r-default",
                                               "RewardedVideoBidfloor0_3=r-a"}));
    EXPECT_EQ(max->CallCount("CreateBanner"), 1u);
    // The banner is created and hidden during start-up, so it stays out of sight until ShowBanner
    // is called.
    EXPECT_EQ(max->CallCount("HideBanner"), 1u);

    // Gives the first loads time to arrive; without these frames no interstitial would be ready.
    Frames(3);
    ASSERT_TRUE(provider.IsInterstitialReady());
    int closes = 0;
    engine::ScopedLogCapture log;
    EXPECT_TRUE(provider.ShowInterstitial([&] { ++closes; }));
    Frames(3);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Showing Interstitial"));
    int rewards = 0;
    provider.ShowRewardedVideo([&] { ++rewards; });
    Frames(3);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdMaxBidfloorSuperTest, AlreadyFetchedDataStartsAtOnceAndANeverFetchedOneAfterTheTimeout) {
    provider.Init();
    EXPECT_EQ(max->CallCount("InitializeSdk"), 1u);  // no poll interval waited

    // The second provider shares the network fake with the first, so the count of 1 below still
    // belongs to the first one's start.
    remote.fetched = false;
    AdMaxBidfloorSuper late;
    late.Init();
    // After 950 frames the wait is still on. It ends within the next 150, and the network is then
    // started without remote data instead of being given up.
    Frames(19 * 50);
    EXPECT_EQ(max->CallCount("InitializeSdk"), 1u);
    // Opened only now, so the timeout error is known to fall in these last frames.
    engine::ScopedLogCapture log;
    Frames(3 * 50);
    EXPECT_EQ(max->CallCount("InitializeSdk"), 2u);
    EXPECT_TRUE(log->Contains(LogType::Error, "RemoteConfig data fetch timeout."));
}

TEST_F(AdMaxBidfloorSuperTest, RequestsBeforeTheLaddersExistAnswerAtOnce) {
    engine::ScopedLogCapture log;
    // No frame follows Init, so the network has not reported ready and there are no ladders. The
    // interstitial request still runs its close callback, while the rewarded one grants nothing.
    provider.Init();
    int closes = 0, rewards = 0;
    EXPECT_FALSE(provider.ShowInterstitial([&] { ++closes; }));
    provider.ShowRewardedVideo([&] { ++rewards; });
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(log->Contains(LogType::Error, "[Ads] Interstitial is not ready"));
    EXPECT_TRUE(log->Contains(LogType::Error, "[Ads] Rewarded is not initialized"));
}

TEST_F(AdMaxBidfloorSuperTest, WithoutTheSettingsAssetTheNetworkNeverStarts) {
    // Removes the loader that SetUp registered, so Init gets no settings. It logs an error and
    // stops before the network, and later queries report nothing ready and no units.
    engine::Resources::UnregisterLoader("AdConfig_BidfloorSuper");
    engine::ScopedLogCapture log;
    Start();
    EXPECT_EQ(max->CallCount("InitializeSdk"), 0u);
    EXPECT_TRUE(log->Contains(LogType::Error,
                              "AdConfig_BidfloorSuper is null, please check your remote config data."));
    EXPECT_FALSE(provider.IsInterstitialReady());
    EXPECT_TRUE(provider.InterstitialIds().empty());
}

TEST_F(AdMaxBidfloorSuperTest, TheShippedSettingsFilesRead) {
    engine::ScopedLogCapture log;
    const auto super = AdConfig_BidfloorSuper::Read(AdConfig_BidfloorSuper::DefaultFile());
    EXPECT_EQ(super->Interstitial().DefaultId, "local_inter_default");
    EXPECT_EQ(super->Rewarded().BidfloorIds.size(), 3u);
    const auto bidfloor = Bidfloor::AdConfig_MaxBidfloor::Read(Bidfloor::AdConfig_MaxBidfloor::DefaultFile());
    // One main id, three floors and one backup make the 5.
    EXPECT_EQ(bidfloor->Interstitial().AllIds().size(), 5u);
    EXPECT_EQ(bidfloor->Rewarded().BackUpIdLoadInterval, (Bidfloor::AdUnitLoadIntervalConfig{0, 6}));
    EXPECT_EQ(log->Count(LogType::Error), 0u);

    // A missing file still yields a usable object with empty ids, not null, and logs one error.
    const auto missing = AdConfig_BidfloorSuper::Read("no/such/file.json");
    EXPECT_TRUE(missing->Interstitial().DefaultId.empty());
    EXPECT_EQ(log->Count(LogType::Error), 1u);
}

}  // namespace
