/*
 * Makes the settings of the advertising, attribution and logging services loadable by name from
 * JSON files in the content folder. RegisterSdkSettingsLoaders has to run before these names are
 * requested from Resources; it only stores the loaders, and a file is opened when its loader runs.
 * A loader creates the asset with its defaults and, if the file could be loaded, lets a fill
 * function overwrite fields.
 */
#include "app/services/SdkSettingsFiles.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ads/Admob/AdConfig_AdmobDefault.h"
#include "ads/AdmobMaxFighter/AdConfig_AdmobMaxFighter.h"
#include "ads/Core/Ads/AdUnitData.h"
#include "ads/Core/Ads/AdsTestDevicesProvider.h"
#include "ads/Max/AdProvider/Default/AdConfig_MaxDefault.h"
#include "engine/assets/Resources.h"
#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"
#include "services/Core/MorvikSetting.h"
#include "services/Modules/Adjust/AdjustConfig.h"

namespace app::services {
namespace {

using Morvik::Advertisement::AdUnitData;

// Open("ads", "AdConfig_MaxDefault") looks for ads/AdConfig_MaxDefault.json below the content
// folder; the result is empty when it cannot be loaded.
std::optional<platform::SettingsFile> Open(const char* folder, const std::string& name) {
    return platform::SettingsFile::Load(platform::DataFolders::ContentPath() / folder / (name + ".json"),
                                        name);
}

// {"interstitialId": ..., "rewardedVideoId": ..., "bannerId": ..., "aoaId": ...} under the member.
void ReadUnits(const platform::SettingsFile& file, const char* member, AdUnitData& units) {
    // Without the object the units stay as they were, so a file may describe one platform only.
    const platform::Json* object = file.Object(file.Root(), member);
    if (!object) return;
    file.Read(*object, "interstitialId", units.interstitialId);
    file.Read(*object, "rewardedVideoId", units.rewardedVideoId);
    file.Read(*object, "bannerId", units.bannerId);
    file.Read(*object, "aoaId", units.aoaId);
}

// Only the exact text Sandbox selects the sandbox; a missing member or "sandbox" in lower case
// gives Production.
platform::AttributionEnvironment ReadEnvironment(const platform::SettingsFile& file, const char* member) {
    std::string text;
    file.Read(member, text);
    return text == "Sandbox" ? platform::AttributionEnvironment::Sandbox
                             : platform::AttributionEnvironment::Production;
}

// The stored loader outlives this call. It copies name and fill but keeps folder as a bare
// pointer, so folder has to be a string literal or live as long.
template <class T, class Fill>
void Register(const char* folder, const std::string& name, Fill fill) {
    engine::Resources::RegisterLoader(name, [folder, name, fill] {
        auto asset = std::make_unique<T>();
        // When the file cannot be loaded the caller still gets an asset, with the defaults of T,
        // and not null.
        if (const auto file = Open(folder, name)) fill(*file, *asset);
        return asset;
    });
}

}  // namespace

void RegisterSdkSettingsLoaders() {
    Register<Morvik::MorvikSetting>("services", "MorvikSetting", [](const auto& file, auto& setting) {
        int32_t level = static_cast<int32_t>(setting.logLevel);
        // The range is checked before the cast, which would accept other numbers too: 2 is taken,
        // while 7 leaves the asset's own level.
        if (file.Read("logLevel", level) && level >= 0 && level <= 3)
            setting.logLevel = static_cast<Morvik::ELogLevel>(level);
    });
    Register<Morvik::AdjustConfig>("services", "AdjustConfig", [](const auto& file, auto& config) {
        file.Read("appTokenAndroid", config.appTokenAndroid);
        file.Read("appTokenIos", config.appTokenIos);
        config.androidEnvironment = ReadEnvironment(file, "androidEnvironment");
        config.iosEnvironment = ReadEnvironment(file, "iosEnvironment");
    });
    using namespace Morvik::Advertisement;
    Register<Max::Default::AdConfig_MaxDefault>("ads", "AdConfig_MaxDefault",
                                                [](const auto& file, auto& config) {
                                                    ReadUnits(file, "android", config.android);
                                                    ReadUnits(file, "ios", config.ios);
                                                });
    Register<Admob::AdConfig_AdmobDefault>("ads", "AdConfig_AdmobDefault",
                                           [](const auto& file, auto& config) {
                                               ReadUnits(file, "android", config.android);
                                               ReadUnits(file, "ios", config.ios);
                                           });
    Register<AdmobMaxFighter::AdConfig_AdmobMaxFighter>(
        "ads", "AdConfig_AdmobMaxFighter", [](const auto& file, auto& config) {
            // Each set is looked up by itself, so one that is absent does not affect the other
            // five.
            ReadUnits(file, "maxAndroid", config.maxAndroid);
            ReadUnits(file, "admobAndroid", config.admobAndroid);
            ReadUnits(file, "fallbackAndroid", config.fallbackAndroid);
            ReadUnits(file, "maxIos", config.maxIos);
            ReadUnits(file, "admobIos", config.admobIos);
            ReadUnits(file, "fallbackIos", config.fallbackIos);
        });
    Register<AdsTestDevicesProvider>("ads", "AdsTestDevicesProvider", [](const auto& file, auto& provider) {
        file.Read("testDevices", provider.testDevices);
    });
}

}  // namespace app::services
