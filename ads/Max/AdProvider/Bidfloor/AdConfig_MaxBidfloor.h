#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ads/Max/AdProvider/Bidfloor/AdUnitConfig_MaxBidfloor.h"
#include "services/Core/ScriptableSetting.h"

namespace Morvik::Advertisement::Max::Bidfloor {

// Settings asset (resource "AdConfig_MaxBidfloor"): the waterfall provider's ids and timing per format
// and platform. The provider works on a copy that 13 remote keys may override field by field.
class AdConfig_MaxBidfloor : public ScriptableSetting<AdConfig_MaxBidfloor> {
public:
    static constexpr const char* InterstitialMainIdKey = "bidfloor_interstitial_main_id";
    static constexpr const char* InterstitialMainIdLoadDelayKey = "bidfloor_interstitial_main_load_delay";
    static constexpr const char* InterstitialBfIdsKey = "bidfloor_interstitial_bf_ids";
    static constexpr const char* InterstitialBfIdsLoadDelayKey = "bidfloor_interstitial_bf_load_delay";
    static constexpr const char* InterstitialBackupIdKey = "bidfloor_interstitial_backup_id";
    static constexpr const char* InterstitialBackupLoadDelayKey = "bidfloor_interstitial_backup_load_delay";
    static constexpr const char* RewardedMainIdKey = "bidfloor_rewarded_main_id";
    static constexpr const char* RewardedMainIdLoadDelayKey = "bidfloor_rewarded_main_load_delay";
    static constexpr const char* RewardedBfIdsKey = "bidfloor_rewarded_bf_ids";
    static constexpr const char* RewardedBfIdsLoadDelayKey = "bidfloor_rewarded_bf_load_delay";
    static constexpr const char* RewardedBackupIdKey = "bidfloor_rewarded_backup_id";
    static constexpr const char* RewardedBackupLoadDelayKey = "bidfloor_rewarded_backup_load_delay";
    static constexpr const char* AdsCacheSizeKey = "bidfloor_rewarded_ads_cache";

    // The records of the running platform: iOS on an iPhone, else Android.
    AdUnitConfig_MaxBidfloor& Interstitial();
    const AdUnitConfig_MaxBidfloor& Interstitial() const;
    AdUnitConfig_MaxBidfloor& Rewarded();
    const AdUnitConfig_MaxBidfloor& Rewarded() const;
    const std::string& Banner() const;
    bool ShowBannerOnInit() const;

    // A private copy of the asset's values.
    std::unique_ptr<AdConfig_MaxBidfloor> Copy() const;
    // Overrides fields of the running platform's records with the non-empty, readable remote values.
    void ParseConfig();

    // The asset as written in a settings file; a missing or malformed file gives an asset of defaults
    // and an error line.
    static std::unique_ptr<AdConfig_MaxBidfloor> Read(const std::filesystem::path& file);
    // content/ads/AdConfig_MaxBidfloor.json
    static std::filesystem::path DefaultFile();

    AdUnitConfig_MaxBidfloor interAndroid;     // interstitial ids on Android (and everywhere but iOS)
    AdUnitConfig_MaxBidfloor rewardedAndroid;  // rewarded ids on Android
    std::string bannerAndroid;                 // banner id on Android
    bool showBannerOnInitAndroid = true;       // show the banner once it is created, on Android
    AdUnitConfig_MaxBidfloor interIOS;         // interstitial ids on iOS
    AdUnitConfig_MaxBidfloor rewardedIOS;      // rewarded ids on iOS
    std::string bannerIOS;                     // banner id on iOS
    bool showBannerOnInitIos = true;           // show the banner once it is created, on iOS

private:
    static bool IsIos();
};

}  // namespace Morvik::Advertisement::Max::Bidfloor
