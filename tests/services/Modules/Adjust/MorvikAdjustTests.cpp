/*
 * Checks how a scene component starts the attribution client and forwards tracking to it. The
 * component offers itself as soon as it is placed, but the client starts on the next frame, with a
 * token chosen by platform from a settings asset. Assets, device facts and log level must
 * therefore be in place before that frame runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "platform/attribution/FakeAttributionClient.h"
#include "platform/device/FakeDeviceInfo.h"
#include "services/Core/MorvikSetting.h"
#include "services/Modules/Adjust/MorvikAdjust.h"
#include "services/support/ServicesFixture.h"

using engine::LogType;
using Morvik::AdjustConfig;
using Morvik::MorvikAdjust;
using platform::AttributionEnvironment;
using platform::FakeCall;

namespace {

// The tokens differ so that a test can tell which platform's token was picked.
constexpr const char* kAndroidToken = "and7tok3n9xy";
constexpr const char* kIosToken = "i0stok3nqw2e";

class MorvikAdjustTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        config = engine::AssetDatabase::Create<AdjustConfig>("AdjustConfig");
        config->appTokenAndroid = kAndroidToken;
        // Both platforms are set to Sandbox, so a Production value in the Start call cannot have
        // come from this asset.
        config->androidEnvironment = AttributionEnvironment::Sandbox;
        config->appTokenIos = kIosToken;
        config->iosEnvironment = AttributionEnvironment::Sandbox;
    }
    // Placing the component does not start the client; a test has to step a frame for that.
    static MorvikAdjust* Place() {
        return engine::GameObject::Create("Adjust")->AddComponent<MorvikAdjust>();
    }
    void SetLogLevel(Morvik::ELogLevel level) {
        engine::AssetDatabase::Create<Morvik::MorvikSetting>("MorvikSetting")->logLevel = level;
    }
    AdjustConfig* config = nullptr;  // the settings asset
};

TEST_F(MorvikAdjustTest, StartsTheClientWithTheAndroidTokenInProductionAndOffersItself) {
    Place();
    EXPECT_TRUE(Morvik::IAdjustTracking::Exist());
    EXPECT_EQ(fakes.attribution->CallCount("Start"), 0u);
    Frame();
    // The fake records whether a token was given, not its text, so the token itself is checked
    // through the asset below.
    EXPECT_EQ(fakes.attribution->Calls(), (std::vector<FakeCall>{{"Start", {"<set>", "Production"}}}));
    EXPECT_TRUE(fakes.attribution->IsStarted());
    EXPECT_EQ(config->AppToken(), kAndroidToken);
}

TEST_F(MorvikAdjustTest, TheTokenFollowsThePlatformAndIsEmptyElsewhere) {
    fakes.device->facts.platform = platform::DevicePlatform::IPhonePlayer;
    EXPECT_EQ(config->AppToken(), kIosToken);
    EXPECT_EQ(config->Envinronment(), AttributionEnvironment::Sandbox);
    // A platform without its own settings gets an empty token and Production. The client is
    // started all the same, and the fake records the token as <empty>.
    fakes.device->facts.platform = platform::DevicePlatform::LinuxPlayer;
    EXPECT_EQ(config->AppToken(), "");
    EXPECT_EQ(config->Envinronment(), AttributionEnvironment::Production);
    Place();
    Frame();
    EXPECT_EQ(fakes.attribution->Calls(), (std::vector<FakeCall>{{"Start", {"<empty>", "Production"}}}));
}

TEST_F(MorvikAdjustTest, TheClientStartsOncePerProcess) {
    Place();
    Frame();
    // A second component finds the client already started and leaves it alone.
    Place();
    Frame();
    EXPECT_EQ(fakes.attribution->CallCount("Start"), 1u);
}

TEST_F(MorvikAdjustTest, TheStartLineIsInfoLevelAndNeverCarriesTheToken) {
    SetLogLevel(Morvik::ELogLevel::Info);
    engine::ScopedLogCapture log;
    Place();
    Frame();
    EXPECT_TRUE(log->Contains(LogType::Log, "[Adjust] Init Adjust: "));
    // The log line is written, but the token must not appear in it.
    EXPECT_FALSE(log->ContainsText(kAndroidToken));
}

TEST_F(MorvikAdjustTest, AtWarningLevelTheStartWritesNothing) {
    SetLogLevel(Morvik::ELogLevel::Warning);
    engine::ScopedLogCapture log;
    Place();
    Frame();
    // The log level hides the message only; the client still starts.
    EXPECT_EQ(fakes.attribution->CallCount("Start"), 1u);
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(MorvikAdjustTest, WithoutTheSettingsAssetTheClientStaysUnstarted) {
    // This removes the asset made in SetUp, so config must not be used from here on.
    engine::AssetDatabase::Clear();
    engine::ScopedLogCapture log;
    Place();
    Frame();
    EXPECT_FALSE(fakes.attribution->IsStarted());
    EXPECT_TRUE(log->Contains(LogType::Log, "Failed to get instance of AdjustConfig"));
}

TEST_F(MorvikAdjustTest, TrackingGoesToTheClient) {
    MorvikAdjust* adjust = Place();
    // No frame has run, so Start has not been called and the event is the first call recorded.
    // Tracking calls are passed on without waiting for the start.
    adjust->TrackEvent("d2fjsa");
    platform::AdRevenueRecord revenue;
    revenue.source = "applovin_max_sdk";
    revenue.revenue = 0.0125;
    adjust->TrackAdRevenue(revenue);
    EXPECT_EQ(fakes.attribution->CallCount("TrackEvent"), 1u);
    EXPECT_EQ(fakes.attribution->Calls().front(), (FakeCall{"TrackEvent", {"d2fjsa"}}));
    EXPECT_EQ(fakes.attribution->CallCount("TrackAdRevenue"), 1u);
}

}  // namespace
