/*
 * Loads the six SDK settings assets by name through engine::Resources and compares sample fields
 * with the values in their shipped files. The loaders that turn a name into an asset are
 * registered in SetUp and removed in TearDown, because they are static and would stay in place for
 * later tests.
 */
#include <gtest/gtest.h>

#include "ads/Admob/AdConfig_AdmobDefault.h"
#include "ads/AdmobMaxFighter/AdConfig_AdmobMaxFighter.h"
#include "ads/Core/Ads/AdsTestDevicesProvider.h"
#include "ads/Max/AdProvider/Default/AdConfig_MaxDefault.h"
#include "app/services/SdkSettingsFiles.h"
#include "engine/assets/Resources.h"
#include "services/Core/MorvikSetting.h"
#include "services/Modules/Adjust/AdjustConfig.h"
#include "support/EngineFixture.h"

namespace {

class SdkSettingsFilesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Has to come before the first Load, which finds these assets through the registered
        // loaders.
        app::services::RegisterSdkSettingsLoaders();
    }
    void TearDown() override {
        engine::Resources::ClearLoaders();
        EngineFixture::TearDown();
    }
};

TEST_F(SdkSettingsFilesTest, EachSettingsAssetReadsItsShippedFile) {
    using namespace Morvik::Advertisement;
    // Opened ahead of the loads so that the error count at the end covers everything logged while
    // the files are read.
    engine::ScopedLogCapture log;
    const auto* setting = engine::Resources::Load<Morvik::MorvikSetting>("MorvikSetting");
    const auto* adjust = engine::Resources::Load<Morvik::AdjustConfig>("AdjustConfig");
    const auto* maxDefault =
        engine::Resources::Load<Max::Default::AdConfig_MaxDefault>("AdConfig_MaxDefault");
    const auto* admob = engine::Resources::Load<Admob::AdConfig_AdmobDefault>("AdConfig_AdmobDefault");
    const auto* fighter =
        engine::Resources::Load<AdmobMaxFighter::AdConfig_AdmobMaxFighter>("AdConfig_AdmobMaxFighter");
    const auto* devices = engine::Resources::Load<AdsTestDevicesProvider>("AdsTestDevicesProvider");
    // Stops the test on a missing asset, since the checks below dereference all six pointers.
    ASSERT_TRUE(setting && adjust && maxDefault && admob && fighter && devices);
    EXPECT_EQ(setting->logLevel, Morvik::ELogLevel::Info);
    EXPECT_EQ(adjust->appTokenAndroid, "local_android_token");
    EXPECT_EQ(adjust->androidEnvironment, platform::AttributionEnvironment::Sandbox);
    EXPECT_EQ(maxDefault->android.bannerId, "local_banner");
    EXPECT_EQ(admob->ios.rewardedVideoId, "local_rewarded");
    EXPECT_EQ(fighter->fallbackAndroid.interstitialId, "local_fallback_interstitial");
    EXPECT_EQ(fighter->maxIos.aoaId, "local_app_open");
    EXPECT_TRUE(devices->testDevices.empty());
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

}  // namespace
