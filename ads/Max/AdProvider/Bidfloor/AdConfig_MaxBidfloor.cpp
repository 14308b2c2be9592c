/*
 * Builds the bid-floor ad settings from two sources. Read fills a fresh object from a JSON file,
 * for both platforms; ParseConfig lays remote values over whatever the object holds, but only in
 * the records of the platform it runs on. A record missing from the file keeps its defaults, and
 * an absent or empty remote text keeps the present value. The accessors choose the platform's half
 * on each call, and ParseConfig writes through the references they return, so it changes the
 * object in place.
 */
#include "ads/Max/AdProvider/Bidfloor/AdConfig_MaxBidfloor.h"

#include <functional>

#include "platform/DataFolders.h"
#include "platform/Services.h"
#include "platform/device/IDeviceInfo.h"
#include "platform/json/SettingsFile.h"
#include "platform/json/JsonText.h"
#include "services/Core/Interface/IRemoteConfig.h"
#include "services/Core/Tracking/RemoteValue.h"
#include "services/Core/Utility/Debugger/AdDebugger.h"

namespace Morvik::Advertisement::Max::Bidfloor {
namespace {

using platform::Json;

void LogOverride(std::string_view key, std::string_view value) {
    AdDebugger::Log("ParseConfig: " + std::string(key) + " = " + std::string(value));
}

// A text id: any non-empty value applies as it stands.
void OverrideId(std::string_view key, const std::string& value, std::string& target) {
    LogOverride(key, value);
    target = value;
}

// A JSON value; a text that does not read leaves the field.
void OverrideJson(std::string_view key, const std::string& value,
                  const std::function<bool(std::string_view)>& parse) {
    // Logged before parsing, so the log shows the text as received even when it does not parse.
    // The result of parse is not passed on.
    LogOverride(key, value);
    parse(value);
}

// Replaces the interval as a whole. Reading starts from a fresh AdUnitLoadIntervalConfig, so the
// target's earlier attempts are not mixed with those of the file; a record without this member
// leaves the target untouched.
void ReadInterval(const platform::SettingsFile& file, const Json& record, std::string_view member,
                  AdUnitLoadIntervalConfig& target) {
    const Json* interval = file.Object(record, member);
    if (!interval) return;
    AdUnitLoadIntervalConfig read;
    file.Read(*interval, "MinAttempts", read.MinAttempts);
    file.Read(*interval, "MaxAttempts", read.MaxAttempts);
    target = read;
}

void ReadRecord(const platform::SettingsFile& file, std::string_view member,
                AdUnitConfig_MaxBidfloor& target) {
    const Json* record = file.Object(file.Root(), member);
    if (!record) return;
    file.Read(*record, "MainId", target.MainId);
    ReadInterval(file, *record, "MainIdLoadInterval", target.MainIdLoadInterval);
    file.Read(*record, "BfIds", target.BfIds);
    ReadInterval(file, *record, "BfIdsLoadInterval", target.BfIdsLoadInterval);
    file.Read(*record, "AdsCacheSize", target.AdsCacheSize);
    file.Read(*record, "BackUpId", target.BackUpId);
    ReadInterval(file, *record, "BackUpIdLoadInterval", target.BackUpIdLoadInterval);
}

}  // namespace

// Everything that is not IPhonePlayer counts as Android here, so any other platform the device
// service reports also uses the Android fields.
bool AdConfig_MaxBidfloor::IsIos() {
    return platform::Services::Device().Platform() == platform::DevicePlatform::IPhonePlayer;
}

// The reference points into this object and is valid only as long as it lives. ParseConfig depends
// on getting the stored record and not a copy, or its overrides would be lost.
AdUnitConfig_MaxBidfloor& AdConfig_MaxBidfloor::Interstitial() {
    return IsIos() ? interIOS : interAndroid;
}
const AdUnitConfig_MaxBidfloor& AdConfig_MaxBidfloor::Interstitial() const {
    return IsIos() ? interIOS : interAndroid;
}
AdUnitConfig_MaxBidfloor& AdConfig_MaxBidfloor::Rewarded() {
    return IsIos() ? rewardedIOS : rewardedAndroid;
}
const AdUnitConfig_MaxBidfloor& AdConfig_MaxBidfloor::Rewarded() const {
    return IsIos() ? rewardedIOS : rewardedAndroid;
}
const std::string& AdConfig_MaxBidfloor::Banner() const {
    return IsIos() ? bannerIOS : bannerAndroid;
}
bool AdConfig_MaxBidfloor::ShowBannerOnInit() const {
    return IsIos() ? showBannerOnInitIos : showBannerOnInitAndroid;
}

// Fields are assigned one by one, so a field added to the class must be added here too, or the
// copy keeps that field's default. The caller owns the result.
std::unique_ptr<AdConfig_MaxBidfloor> AdConfig_MaxBidfloor::Copy() const {
    auto copy = std::make_unique<AdConfig_MaxBidfloor>();
    copy->SetName(name());
    copy->interAndroid = interAndroid;
    copy->rewardedAndroid = rewardedAndroid;
    copy->bannerAndroid = bannerAndroid;
    copy->showBannerOnInitAndroid = showBannerOnInitAndroid;
    copy->interIOS = interIOS;
    copy->rewardedIOS = rewardedIOS;
    copy->bannerIOS = bannerIOS;
    copy->showBannerOnInitIos = showBannerOnInitIos;
    return copy;
}

void AdConfig_MaxBidfloor::ParseConfig() {
    AdDebugger::Log("Start Parsing Ads Remote Config");
    if (!IRemoteConfig::Exist()) {
        AdDebugger::LogError("ParseConfig: remoteConfig is null");
        return;
    }
    AdUnitConfig_MaxBidfloor& inter = Interstitial();
    AdUnitConfig_MaxBidfloor& rewarded = Rewarded();
    using Apply = std::function<void(std::string_view key, const std::string& value)>;
    // The returned function refers to the config's own string, not to the lambda's parameter, so
    // it stays valid after this helper returns. The table below is used up before ParseConfig
    // ends, while the object is still alive.
    auto id = [](std::string& target) -> Apply {
        return [&target](std::string_view key, const std::string& value) { OverrideId(key, value, target); };
    };
    // The member pointer picks which parser runs on the record, so one helper serves the id lists
    // and the load intervals of both formats.
    auto json = [](AdUnitConfig_MaxBidfloor& record,
                   bool (AdUnitConfig_MaxBidfloor::*parse)(std::string_view)) -> Apply {
        return [&record, parse](std::string_view key, const std::string& value) {
            OverrideJson(key, value, [&](std::string_view text) { return (record.*parse)(text); });
        };
    };
    using Config = AdUnitConfig_MaxBidfloor;
    const std::pair<const char*, Apply> overrides[] = {
        {InterstitialMainIdKey, id(inter.MainId)},
        {InterstitialMainIdLoadDelayKey, json(inter, &Config::ParseMainIdLoadInterval)},
        {InterstitialBfIdsKey, json(inter, &Config::ParseBfIds)},
        {InterstitialBfIdsLoadDelayKey, json(inter, &Config::ParseBfIdsLoadInterval)},
        {InterstitialBackupIdKey, id(inter.BackUpId)},
        {InterstitialBackupLoadDelayKey, json(inter, &Config::ParseBackUpIdLoadInterval)},
        {RewardedMainIdKey, id(rewarded.MainId)},
        {RewardedMainIdLoadDelayKey, json(rewarded, &Config::ParseMainIdLoadInterval)},
        {RewardedBfIdsKey, json(rewarded, &Config::ParseBfIds)},
        {RewardedBfIdsLoadDelayKey, json(rewarded, &Config::ParseBfIdsLoadInterval)},
        {RewardedBackupIdKey, id(rewarded.BackUpId)},
        {RewardedBackupLoadDelayKey, json(rewarded, &Config::ParseBackUpIdLoadInterval)},
    };
    for (const auto& [key, apply] : overrides) {
        // An absent key becomes an empty text and is skipped like an empty value. Remote config
        // can therefore replace an id but not blank it: with MainId set and an empty remote text,
        // MainId stays.
        const std::string value = RemoteValue::Text(key).value_or("");
        if (!value.empty()) apply(key, value);
    }
    // Only a missing number is skipped. A returned 0 is applied, unlike the empty texts above.
    if (const std::optional<int32_t> size = RemoteValue::Int(AdsCacheSizeKey)) {
        LogOverride(AdsCacheSizeKey, std::to_string(*size));
        rewarded.AdsCacheSize = *size;
    }
}

// The result is never null: when the file does not load, the caller gets an object with the class
// defaults. Both platforms' fields are read, whichever device is running.
std::unique_ptr<AdConfig_MaxBidfloor> AdConfig_MaxBidfloor::Read(const std::filesystem::path& file) {
    auto asset = std::make_unique<AdConfig_MaxBidfloor>();
    const std::optional<platform::SettingsFile> document =
        platform::SettingsFile::Load(file, "Bid-floor settings");
    if (!document) return asset;
    ReadRecord(*document, "interAndroid", asset->interAndroid);
    ReadRecord(*document, "rewardedAndroid", asset->rewardedAndroid);
    document->Read("bannerAndroid", asset->bannerAndroid);
    document->Read("showBannerOnInitAndroid", asset->showBannerOnInitAndroid);
    ReadRecord(*document, "interIOS", asset->interIOS);
    ReadRecord(*document, "rewardedIOS", asset->rewardedIOS);
    document->Read("bannerIOS", asset->bannerIOS);
    document->Read("showBannerOnInitIos", asset->showBannerOnInitIos);
    return asset;
}

std::filesystem::path AdConfig_MaxBidfloor::DefaultFile() {
    return platform::DataFolders::ContentPath() / "ads" / "AdConfig_MaxBidfloor.json";
}

}  // namespace Morvik::Advertisement::Max::Bidfloor
