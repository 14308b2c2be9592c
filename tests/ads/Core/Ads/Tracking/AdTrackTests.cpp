/*
 * Checks how an advert's life is written down as "ad_track" records. AdTrack keeps one opportunity
 * per format in OptMap: starting one gives it a new ID, and the success and failure steps that
 * follow carry that ID so the records can be joined. TrackingScript_AdTrack turns such a record
 * into an ordered parameter list, leaving out what is not set. The tests compare whole lists, so
 * the order of the parameters is part of the contract.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ads/Core/Ads/Tracking/AdTrack.h"
#include "ads/Core/Ads/Tracking/TrackingScript_AdTrack.h"
#include "ads/support/AdsFixture.h"
#include "platform/reachability/FakeReachability.h"

using namespace Morvik::Advertisement;
using Params = std::vector<platform::AnalyticsParameter>;

namespace {

using AdTrackTest = AdsFixture;

TEST_F(AdTrackTest, AnOpportunityOpensUnderAFreshUuidAndSucceedsOnce) {
    AdTrack::StartOpportunity(EAdFormat::RewardedVideo);
    AdTrack::OpportunitySuccess(EAdFormat::RewardedVideo);
    // The repeated success is dropped, which leaves two tracks: the opportunity and one
    // sdk_success.
    AdTrack::OpportunitySuccess(EAdFormat::RewardedVideo);
    const auto tracks = sink.Tracks();
    ASSERT_EQ(tracks.size(), 2u);
    const std::string id = AdTrack::OptMap().at(EAdFormat::RewardedVideo).ID;
    // This is the lower-case form of a random (version 4) UUID: the third group starts with 4 and
    // the fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(tracks[0].parameters, (Params{{"action_name", "opportunity"},
                                            {"ad_format", "RewardedVideo"},
                                            {"opportunity_id", id},
                                            {"status_internet", "1"}}));
    EXPECT_EQ(tracks[1].parameters, (Params{{"action_name", "sdk_success"},
                                            {"ad_format", "RewardedVideo"},
                                            {"opportunity_id", id},
                                            {"status_internet", "1"}}));

    // Starting again for the same format replaces the ID and makes a success possible again: two
    // tracks before, plus one opportunity and one success, gives four.
    AdTrack::StartOpportunity(EAdFormat::RewardedVideo);
    EXPECT_NE(AdTrack::OptMap().at(EAdFormat::RewardedVideo).ID, id);
    AdTrack::OpportunitySuccess(EAdFormat::RewardedVideo);
    EXPECT_EQ(sink.Tracks().size(), 4u);  // the new opportunity succeeds once more
}

TEST_F(AdTrackTest, StepsThatNeedAnOpenOpportunityAreDroppedWithoutOne) {
    // No opportunity has been opened for this format, so there is no ID to report under and both
    // steps send nothing.
    AdTrack::OpportunitySuccess(EAdFormat::Interstitial);
    AdTrack::TrackAdShowFailNotReadyEvent("race_end", EAdFormat::Interstitial);
    EXPECT_TRUE(sink.events.empty());

    AdTrack::StartOpportunity(EAdFormat::Interstitial);
    AdTrack::TrackAdShowFailNotReadyEvent("race_end", EAdFormat::Interstitial);
    // The failure is the newest track here. Both error fields read "not_ready", since no network
    // or mediation error lies behind it.
    const auto fail = sink.Tracks().back();
    EXPECT_EQ(fail.parameters, (Params{{"action_name", "show_fail"},
                                       {"ad_format", "Interstitial"},
                                       {"placement", "race_end"},
                                       {"opportunity_id", AdTrack::OptMap().at(EAdFormat::Interstitial).ID},
                                       {"network_error_info", "not_ready"},
                                       {"mediation_error_info", "not_ready"},
                                       {"status_internet", "1"}}));
}

TEST_F(AdTrackTest, ParametersComeInOrderAndOnlyWhenPresent) {
    // The record is filled by hand without an opportunity ID or a network error, so neither
    // parameter may appear in the list, not even as an empty value.
    TrackingScript_AdTrack record;
    record.action_name = ACTION_NAME::click;
    record.AddAdInfo(EAdFormat::Banner, "ban-1", "shop", EAdPlatform::Admob, "AdMob");
    record.mediation_error_info = "m";
    EXPECT_EQ(record.EventName(), "ad_track");
    EXPECT_EQ(record.Parameters(), (Params{{"action_name", "click"},
                                           {"ad_format", "Banner"},
                                           {"ad_platform", "Admob"},
                                           {"ad_unit_id", "ban-1"},
                                           {"ad_network", "AdMob"},
                                           {"placement", "shop"},
                                           {"mediation_error_info", "m"},
                                           {"status_internet", "1"}}));

    // The same record is read again after the network goes away. Its status changes to 0, so the
    // connection is looked up when Parameters() is called and not when the record is made.
    fakes.reachability->SetReachability(platform::NetworkReachability::NotReachable);
    record.ad_platform = EAdPlatform::Applovin;
    const Params offline = record.Parameters();
    // Index 2 held ad_platform in the list above. With that parameter left out, ad_unit_id moves
    // up into its place.
    EXPECT_EQ(offline[2].first, "ad_unit_id");  // no platform parameter for Applovin
    EXPECT_EQ(offline.back(), (platform::AnalyticsParameter{"status_internet", "0"}));
}

}  // namespace
