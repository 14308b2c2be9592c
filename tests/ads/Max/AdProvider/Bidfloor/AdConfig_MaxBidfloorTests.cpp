/*
 * Checks how remote values are laid over the bidfloor settings. A test fills the remote stub,
 * copies the asset, runs ParseConfig on the copy and compares whole records with the untouched
 * asset, so a value written to the wrong field shows up as well. The current device platform
 * decides which records the keys reach and which ones the accessors return.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/Max/AdProvider/Bidfloor/AdConfig_MaxBidfloor.h"
#include "ads/support/AdsFixture.h"
#include "services/support/RemoteConfigStub.h"
#include "engine/log/Debug.h"
#include "platform/device/FakeDeviceInfo.h"

using namespace Morvik::Advertisement::Max::Bidfloor;
using engine::LogType;

namespace {

class AdConfigMaxBidfloorTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Morvik::IRemoteConfig::Register(&remote);
        // These values differ from a new record's defaults, for example {2, 3} against {6, 7} and
        // a cache of 2 against 1. A field that was reset can therefore be told from one that was
        // kept. The iOS records are left at their defaults.
        for (AdUnitConfig_MaxBidfloor* record : {&asset.interAndroid, &asset.rewardedAndroid}) {
            record->MainId = "main";
            record->BfIds = {"bf0", "bf1"};
            record->BackUpId = "backup";
            record->MainIdLoadInterval = {2, 3};
            record->BfIdsLoadInterval = {2, 3};
            record->BackUpIdLoadInterval = {1, 5};
            record->AdsCacheSize = 2;
        }
    }
    RemoteConfigStub remote;
    AdConfig_MaxBidfloor asset;
};

// One remote key with its text, and the single change it should make. The change is applied to a
// fresh copy of the asset to build the expected result.
struct OverrideCase {
    const char* key;
    const char* value;
    std::function<void(AdConfig_MaxBidfloor&)> expect;  // the asset's change
};

TEST_F(AdConfigMaxBidfloorTest, EachRemoteKeyOverridesItsFieldAndLogsIt) {
    // An interval is replaced as a whole: a bound missing from the JSON becomes 0 or 6 instead of
    // keeping the asset's value. With {2, 3} in the asset, {"MaxAttempts":4} gives {0, 4},
    // {"MinAttempts":3} gives {3, 6} and {} gives {0, 6}.
    const std::vector<OverrideCase> cases = {
        {"bidfloor_interstitial_main_id", "m2", [](auto& c) { c.interAndroid.MainId = "m2"; }},
        {"bidfloor_interstitial_main_load_delay", R"({"MaxAttempts":4})",
         [](auto& c) { c.interAndroid.MainIdLoadInterval = {0, 4}; }},
        {"bidfloor_interstitial_bf_ids", R"(["x"])", [](auto& c) { c.interAndroid.BfIds = {"x"}; }},
        {"bidfloor_interstitial_bf_load_delay", R"({"MinAttempts":1,"MaxAttempts":2})",
         [](auto& c) { c.interAndroid.BfIdsLoadInterval = {1, 2}; }},
        {"bidfloor_interstitial_backup_id", "d2", [](auto& c) { c.interAndroid.BackUpId = "d2"; }},
        {"bidfloor_interstitial_backup_load_delay", "{}",
         [](auto& c) { c.interAndroid.BackUpIdLoadInterval = {0, 6}; }},
        {"bidfloor_rewarded_main_id", "rm", [](auto& c) { c.rewardedAndroid.MainId = "rm"; }},
        {"bidfloor_rewarded_main_load_delay", R"({"MinAttempts":3})",
         [](auto& c) { c.rewardedAndroid.MainIdLoadInterval = {3, 6}; }},
        {"bidfloor_rewarded_bf_ids", R"(["a","b"])", [](auto& c) { c.rewardedAndroid.BfIds = {"a", "b"}; }},
        {"bidfloor_rewarded_bf_load_delay", R"({"MaxAttempts":9})",
         [](auto& c) { c.rewardedAndroid.BfIdsLoadInterval = {0, 9}; }},
        {"bidfloor_rewarded_backup_id", "rd", [](auto& c) { c.rewardedAndroid.BackUpId = "rd"; }},
        {"bidfloor_rewarded_backup_load_delay", R"({"MinAttempts":2,"MaxAttempts":2})",
         [](auto& c) { c.rewardedAndroid.BackUpIdLoadInterval = {2, 2}; }},
        {"bidfloor_rewarded_ads_cache", " 3 ", [](auto& c) { c.rewardedAndroid.AdsCacheSize = 3; }},
    };
    for (const OverrideCase& test : cases) {
        SCOPED_TRACE(test.key);
        // Replaces the whole map, so no key from the previous case is still set.
        remote.values = {{test.key, test.value}};
        const auto config = asset.Copy();
        engine::ScopedLogCapture log;
        config->ParseConfig();

        const auto expected = asset.Copy();
        test.expect(*expected);
        EXPECT_EQ(config->interAndroid, expected->interAndroid);
        EXPECT_EQ(config->rewardedAndroid, expected->rewardedAndroid);
        // The keys name no platform; on this device they reach the Android records, and the iOS
        // ones must stay as they were.
        EXPECT_EQ(config->interIOS, asset.interIOS);
        EXPECT_EQ(config->rewardedIOS, asset.rewardedIOS);
        EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] Start Parsing Ads Remote Config"));
        // The cache size is logged as the parsed number, so " 3 " appears as 3. The other values
        // are logged exactly as received.
        const std::string shown = std::string(test.key) == "bidfloor_rewarded_ads_cache" ? "3" : test.value;
        EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] ParseConfig: " + std::string(test.key) + " = " + shown));
    }
}

TEST_F(AdConfigMaxBidfloorTest, EmptyOrUnreadableValuesLeaveTheirFields) {
    // A value is taken completely or not at all: ["a",2] holds one usable string, but the list in
    // the asset stays. Each bad value affects just its own field, and parsing carries on with the
    // next key.
    remote.values = {
        {"bidfloor_interstitial_main_id", ""},
        {"bidfloor_interstitial_main_load_delay", "{not json"},
        {"bidfloor_interstitial_bf_ids", "null"},
        {"bidfloor_interstitial_bf_load_delay", "[1,2]"},
        {"bidfloor_interstitial_backup_load_delay", R"({"MinAttempts":"one"})"},
        {"bidfloor_rewarded_bf_ids", R"(["a",2])"},
        {"bidfloor_rewarded_main_load_delay", "null"},
        {"bidfloor_rewarded_ads_cache", "3.5"},
        {"bidfloor_rewarded_backup_id", "kept-going"},  // a later key is still read
    };
    const auto config = asset.Copy();
    engine::ScopedLogCapture log;
    config->ParseConfig();

    EXPECT_EQ(config->interAndroid, asset.interAndroid);
    AdUnitConfig_MaxBidfloor rewarded = asset.rewardedAndroid;
    rewarded.BackUpId = "kept-going";
    EXPECT_EQ(config->rewardedAndroid, rewarded);
    EXPECT_FALSE(log->ContainsText("bidfloor_interstitial_main_id"));  // empty: not even logged
    EXPECT_FALSE(log->ContainsText("bidfloor_rewarded_ads_cache"));    // not an integer: not logged
    // This text is logged although it changes nothing, unlike the empty id and the cache size that
    // is not an integer.
    EXPECT_TRUE(log->Contains(LogType::Log, "[Ads] ParseConfig: bidfloor_interstitial_bf_ids = null"));
}

TEST_F(AdConfigMaxBidfloorTest, WithoutRemoteConfigurationTheAssetValuesStay) {
    // Drops the registration made in SetUp, so ParseConfig finds no remote configuration, logs an
    // error and leaves the copy alone.
    Morvik::ServiceLocator::ResetStatics();
    const auto config = asset.Copy();
    engine::ScopedLogCapture log;
    config->ParseConfig();
    EXPECT_EQ(config->interAndroid, asset.interAndroid);
    EXPECT_TRUE(log->Contains(LogType::Error, "[Ads] ParseConfig: remoteConfig is null"));
}

TEST_F(AdConfigMaxBidfloorTest, AllIdsReadMainBidfloorsBackupAndIosReadsTheIosRecords) {
    remote.values = {{"bidfloor_rewarded_bf_ids", R"(["a","b"])"}, {"bidfloor_rewarded_main_id", "ios-main"}};
    // Has to be set before ParseConfig, because the same keys then write to the iOS record. The
    // backup id has no remote value and comes from the asset.
    fakes.device->facts.platform = platform::DevicePlatform::IPhonePlayer;
    asset.rewardedIOS.BackUpId = "ios-backup";
    const auto config = asset.Copy();
    config->ParseConfig();
    EXPECT_EQ(config->Rewarded().AllIds(), (std::vector<std::string>{"ios-main", "a", "b", "ios-backup"}));
    EXPECT_EQ(config->rewardedAndroid, asset.rewardedAndroid);

    // The platform is looked up again on each call to Rewarded(), so the same config now returns
    // the Android record, which parsing did not touch.
    fakes.device->facts.platform = platform::DevicePlatform::Android;
    EXPECT_EQ(config->Rewarded().AllIds(), (std::vector<std::string>{"main", "bf0", "bf1", "backup"}));
}

TEST_F(AdConfigMaxBidfloorTest, ANewRecordHasTheDocumentedDefaults) {
    const AdUnitConfig_MaxBidfloor record;
    EXPECT_EQ(record.MainIdLoadInterval, (AdUnitLoadIntervalConfig{6, 7}));
    EXPECT_EQ(record.BfIdsLoadInterval, (AdUnitLoadIntervalConfig{6, 7}));
    // The backup range starts at exponent 0, so its first retry comes far sooner than those of the
    // other two tiers, which start at 6.
    EXPECT_EQ(record.BackUpIdLoadInterval, (AdUnitLoadIntervalConfig{0, 6}));
    EXPECT_EQ(record.AdsCacheSize, 1);
    EXPECT_TRUE(asset.showBannerOnInitAndroid && asset.showBannerOnInitIos);
}

}  // namespace
