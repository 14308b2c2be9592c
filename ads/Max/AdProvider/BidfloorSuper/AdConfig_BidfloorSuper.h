#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "ads/Max/AdProvider/BidfloorSuper/AdUnitConfig_BidfloorSuper.h"
#include "platform/json/JsonText.h"
#include "services/Core/ScriptableSetting.h"

namespace Morvik::Advertisement::Max::BidfloorSuper {

// Settings asset (resource "AdConfig_BidfloorSuper"): the super provider's ladder and banner ids per
// platform. The provider works on a copy over which one remote JSON value may be merged.
class AdConfig_BidfloorSuper : public ScriptableSetting<AdConfig_BidfloorSuper> {
public:
    // The Android records: the platform the ad configurations branch on is always Android.
    const AdUnitConfig_BidfloorSuper& Interstitial() const;
    const AdUnitConfig_BidfloorSuper& Rewarded() const;
    const std::string& Banner() const;

    // A private copy of the asset's values.
    std::unique_ptr<AdConfig_BidfloorSuper> Copy() const;
    // Merges the JSON object over this copy member by member (members it leaves out keep their
    // values, also inside the records). An empty text or one that does not read as such an object
    // changes nothing and logs an error.
    void ParseConfig(std::string_view rawData);

    // The asset as written in a settings file; a missing or malformed file gives an empty asset and an
    // error line.
    static std::unique_ptr<AdConfig_BidfloorSuper> Read(const std::filesystem::path& file);
    // content/ads/AdConfig_BidfloorSuper.json
    static std::filesystem::path DefaultFile();

    AdUnitConfig_BidfloorSuper interAndroid;     // interstitial ladder ids on Android
    AdUnitConfig_BidfloorSuper rewardedAndroid;  // rewarded ladder ids on Android
    std::string bannerAndroid;                   // banner id on Android
    AdUnitConfig_BidfloorSuper interIos;         // interstitial ladder ids on iOS (never read)
    AdUnitConfig_BidfloorSuper rewardedIos;      // rewarded ladder ids on iOS (never read)
    std::string bannerIos;                       // banner id on iOS (never read)

private:
    // Merges the object into this asset; the first problem found, or empty when it merged. Nothing
    // changes when there is a problem.
    std::string Merge(const platform::Json& json);
};

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
