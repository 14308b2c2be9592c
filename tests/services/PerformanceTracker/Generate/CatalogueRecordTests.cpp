#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/PerformanceTracker/Generate/Feature_AD_TRACK.h"
#include "services/PerformanceTracker/Generate/Feature_APP_REMOVE.h"
#include "services/PerformanceTracker/Generate/Feature_FIRST_REWARDED.h"
#include "services/PerformanceTracker/Generate/Feature_FIRST_REWARDED_GAMEPLAY_NITRO.h"
#include "services/PerformanceTracker/Generate/Feature_FIRST_REWARDED_UPGRADE_CASH.h"
#include "services/PerformanceTracker/Generate/Feature_RACING_CITY.h"
#include "services/PerformanceTracker/Generate/Feature_SESSION_START.h"
#include "services/PerformanceTracker/Generate/Feature_SOFT_CURRENCY.h"
#include "services/PerformanceTracker/TrackerManager.h"
#include "services/support/CatalogueFixture.h"

using namespace Kestrun::Tracking;

namespace {

// The records that no game code sends, passed to the gateway as any caller would.
using CatalogueRecordTest = CatalogueFixture;

TEST_F(CatalogueRecordTest, RecordsWithoutASenderGoOutInFieldOrder) {
    EXPECT_TRUE(EachSends({
        {"racing city, every field",
         [] {
             Feature_RACING_CITY record;
             record.car_id = "c_1";
             record.action_type = Feature_RACING_CITY::ACTION_TYPE::_end;
             record.crash_counts = "2";
             record.timeup_counts = "1";
             record.theme = "desert";
             record.action_name = Feature_RACING_CITY::ACTION_NAME::_finish;
             record.level = "8";
             record.result = Feature_RACING_CITY::RESULT::_lose;
             record.lose_reason = "time";
             record.duration = "61.20";
             record.position = "3";
             record.reason = Feature_RACING_CITY::REASON::_hit_car;
             record.check_point_index = "4";
             TrackerManager::LogEvent(record);
         },
         {{"racing_city", "car_id=c_1", "action_type=_end", "crash_counts=2", "timeup_counts=1",
           "theme=desert", "action_name=_finish", "level=8", "result=_lose", "lose_reason=time",
           "duration=61.20", "position=3", "reason=_hit_car", "check_point_index=4"}}},
        {"racing city, members outside the lists",
         [] {
             Feature_RACING_CITY record;
             record.action_type = static_cast<Feature_RACING_CITY::ACTION_TYPE>(4);
             record.action_name = static_cast<Feature_RACING_CITY::ACTION_NAME>(7);
             record.result = static_cast<Feature_RACING_CITY::RESULT>(-1);
             record.reason = Feature_RACING_CITY::REASON::_hit_obstacle;
             TrackerManager::LogEvent(record);
         },
         {{"racing_city", "reason=_hit_obstacle"}}},
        {"soft currency",
         [] {
             Feature_SOFT_CURRENCY record;
             record.currency = "gem";
             record.placement = "shop";
             record.action_type = Feature_SOFT_CURRENCY::ACTION_TYPE::_action;
             record.group_placement = "store";
             record.value = "10";
             record.action_name = Feature_SOFT_CURRENCY::ACTION_NAME::_out;
             TrackerManager::LogEvent(record);
         },
         {{"soft_currency", "currency=gem", "placement=shop", "action_type=_action", "group_placement=store",
           "value=10", "action_name=_out"}}},
        {"ad track, every field",
         [] {
             Feature_AD_TRACK record;
             record.ad_platform = "max";
             record.ad_unit_name = "inter_1";
             record.network_error_info = "no fill";
             record.mediation_error_info = "204";
             record.action_name = Feature_AD_TRACK::ACTION_NAME::_show_fail;
             record.status_internet = Feature_AD_TRACK::STATUS_INTERNET::_0;
             record.ad_source = "network_a";
             record.placement = "level_end";
             record.ad_format = "interstitial";
             TrackerManager::LogEvent(record);
         },
         {{"ad_track", "ad_platform=max", "ad_unit_name=inter_1", "network_error_info=no fill",
           "mediation_error_info=204", "action_name=_show_fail", "status_internet=_0", "ad_source=network_a",
           "placement=level_end", "ad_format=interstitial"}}},
        {"ad track, online click",
         [] {
             Feature_AD_TRACK record;
             record.action_name = Feature_AD_TRACK::ACTION_NAME::_click;
             record.status_internet = Feature_AD_TRACK::STATUS_INTERNET::_1;
             TrackerManager::LogEvent(record);
         },
         {{"ad_track", "action_name=_click", "status_internet=_1"}}},
        {"first rewarded",
         [] {
             Feature_FIRST_REWARDED record;
             record.placement = "garage";
             TrackerManager::LogEvent(record);
         },
         {{"first_rewarded", "placement=garage"}}},
        {"first rewarded without placement",
         [] { TrackerManager::LogEvent(Feature_FIRST_REWARDED{}); },
         {{"first_rewarded"}}},
        {"app remove", [] { TrackerManager::LogEvent(Feature_APP_REMOVE{}); }, {{"app_remove"}}},
        {"session start", [] { TrackerManager::LogEvent(Feature_SESSION_START{}); }, {{"session_start"}}},
        {"first rewarded nitro",
         [] { TrackerManager::LogEvent(Feature_FIRST_REWARDED_GAMEPLAY_NITRO{}); },
         {{"first_rewarded_gameplay_nitro"}}},
        {"first rewarded upgrade",
         [] { TrackerManager::LogEvent(Feature_FIRST_REWARDED_UPGRADE_CASH{}); },
         {{"first_rewarded_upgrade_cash"}}},
    }));
}

}  // namespace
