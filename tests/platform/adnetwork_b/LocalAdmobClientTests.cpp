/*
 * Checks how the local network B client reads its settings, which seed an installed client uses,
 * and one interstitial from consent to close. The last test writes a settings file with fixed
 * delays, certain fill and a single price, so the random draws cannot change its outcome. Consent
 * comes before the preload there, and Initialize() is not needed for the advert to be served.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/adnetwork_b/AdmobClient.h"
#include "platform/adnetwork_b/LocalAdmobClient.h"
#include "support/EngineFixture.h"
#include "support/TempPath.h"

using namespace platform;

namespace {

class LocalAdmobClientTest : public EngineFixture {
protected:
    // The unnamed stream closes at the end of its statement, so the text is on disk before the
    // path is returned. A later call overwrites the earlier text.
    std::filesystem::path Write(const std::string& text) {
        const auto file = ProcessTempPath("adnetwork_b_test.json");
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(LocalAdmobClientTest, TheShippedSettingsReadAndAMalformedFileGivesTheDefaults) {
    const LocalAdmobSettings shipped = LocalAdmobSettings::Read(LocalAdmobSettings::DefaultFile());
    EXPECT_TRUE(shipped.consentRequired);
    EXPECT_EQ(shipped.adapters, (std::vector<std::string>{"GADMobileAds"}));

    engine::ScopedLogCapture log;
    // An unclosed array fails to parse: one error is logged and the built-in values come back.
    const LocalAdmobSettings broken = LocalAdmobSettings::Read(Write("[1,"));
    EXPECT_EQ(log->Count(engine::LogType::Error), 1u);
    EXPECT_DOUBLE_EQ(broken.retryDelay, 5.0);
}

TEST_F(LocalAdmobClientTest, TheInstalledClientDrawsFromAGivenSeedOrTheFilesOwn) {
    const int32_t shipped = LocalAdmobSettings::Read(LocalAdmobSettings::DefaultFile()).seed;
    // Without a seed the file's own is expected; with 4242, that one.
    for (const std::optional<int32_t> seed : {std::optional<int32_t>(), std::optional<int32_t>(4242)}) {
        AdmobClient::InstallLocal(seed);
        const auto* local = dynamic_cast<const LocalAdmobClient*>(&AdmobClient::Get());
        ASSERT_NE(local, nullptr);
        EXPECT_EQ(local->Settings().seed, seed.value_or(shipped));
    }
    AdmobClient::InstallFake();  // what the other tests expect
}

TEST_F(LocalAdmobClientTest, ServesOfflineAfterTheUserAgreesAndPaysTheDrawnPriceInMicros) {
    LocalAdmobSettings settings = LocalAdmobSettings::Read(Write(R"({
        "consentDelay": 0, "formDelay": 0.5, "initializeDelay": 0, "showDelay": 0, "closeDelay": 1,
        "units": {"inter": {"fill": 1, "minDelay": 0, "maxDelay": 0, "minEcpm": 2, "maxEcpm": 2}}})"));
    LocalAdmobClient client(std::move(settings));
    client.RequestConsentInfoUpdate({}, {});
    Frame();
    EXPECT_EQ(client.ConsentStatus(), AdmobConsentStatus::Required);
    client.LoadAndShowConsentFormIfRequired({});
    // The form delay of 0.5 s runs out here.
    Frame(0.5);
    Frame();
    EXPECT_TRUE(client.CanRequestAds());

    client.Preload({{AdmobAdFormat::Interstitial, "inter", 1}}, {}, {});
    Frame();
    std::shared_ptr<AdmobAd> ad = client.PollInterstitialAd("inter");
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->GetResponseInfo().loadedAdapterResponseInfo->adSourceName, "AdMob Network");
    int64_t paid = 0;
    bool closed = false;
    ad->OnAdPaid.Add([&](const AdmobAdValue& v) { paid = v.value; });
    ad->OnAdFullScreenContentClosed.Add([&] { closed = true; });
    ad->Show();
    Frame();
    EXPECT_EQ(paid, 2000);  // eCPM 2 USD: 0.002 USD an impression
    // Payment comes with the opening, while the close waits for the 1 s close delay.
    EXPECT_FALSE(closed);
    Frame(1.0);
    EXPECT_TRUE(closed);
}

}  // namespace
