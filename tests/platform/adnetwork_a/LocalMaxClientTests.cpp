/*
 * Checks how the local network A client reads its settings and how it plays them out over time.
 * Settings come from a JSON file whose defaults apply to each ad unit unless the unit overrides
 * them, and the client draws fill, delay and price from the result. The simulation test builds its
 * settings in code, with ranges narrow enough that the assertions hold for whatever is drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Debug.h"
#include "platform/TempFolder.h"
#include "platform/adnetwork_a/LocalMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "platform/files/TextFiles.h"
#include "support/EngineFixture.h"

using platform::LocalMaxClient;
using platform::LocalMaxSettings;
using platform::MaxAdInfo;

namespace {

using LocalMaxClientTest = EngineFixture;

TEST_F(LocalMaxClientTest, SettingsFileGivesTimingsDefaultsAndPerUnitOverrides) {
    TempFolder folder;
    const auto file = folder.path() / "adnetwork_a.json";
    ASSERT_TRUE(platform::TextFiles::WriteAtomically(file, R"({
        "initializeDelay": 2, "closeDelay": 4, "seed": 7,
        "defaults": {"fill": 0.5, "minEcpm": 1, "maxEcpm": 1},
        "units": {"never": {"fill": 0}, "admob": {"networkName": "AdMob", "networkPlacement": "ca-app-1"}}
    })"));
    const LocalMaxSettings settings = LocalMaxSettings::Read(file);
    EXPECT_EQ(settings.initializeDelay, 2);
    EXPECT_EQ(settings.closeDelay, 4);
    EXPECT_EQ(settings.seed, 7);
    // An id without an entry under units gets the file's defaults.
    EXPECT_EQ(settings.For("other").fill, 0.5f);
    EXPECT_EQ(settings.For("never").fill, 0.0f);
    EXPECT_EQ(settings.For("never").minEcpm, 1);  // overrides start from the defaults
    EXPECT_EQ(settings.For("admob").networkName, "AdMob");
    EXPECT_EQ(settings.For("admob").networkPlacement, "ca-app-1");
}

TEST_F(LocalMaxClientTest, AMissingOrBrokenFileGivesTheBuiltInDefaults) {
    TempFolder folder;
    engine::ScopedLogCapture log;
    const LocalMaxSettings missing = LocalMaxSettings::Read(folder.path() / "none.json");
    EXPECT_EQ(missing.defaults.fill, 0.9f);
    ASSERT_TRUE(platform::TextFiles::WriteAtomically(folder.path() / "bad.json", "{ not json"));
    const LocalMaxSettings broken = LocalMaxSettings::Read(folder.path() / "bad.json");
    EXPECT_EQ(broken.closeDelay, 3.0);
    // One error for the missing file and one for the malformed one. Both reads still return usable
    // settings.
    EXPECT_EQ(log->Count(engine::LogType::Error), 2u);
}

TEST_F(LocalMaxClientTest, TheShippedSettingsFileReads) {
    // Read returns defaults instead of failing, so the error count is what gives a bad file away.
    // The capture must therefore start before the read.
    engine::ScopedLogCapture log;
    LocalMaxSettings::Read(LocalMaxSettings::DefaultFile());
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

TEST_F(LocalMaxClientTest, TheInstalledClientDrawsFromAGivenSeedOrTheFilesOwn) {
    const int32_t shipped = LocalMaxSettings::Read(LocalMaxSettings::DefaultFile()).seed;
    // The first pass gives no seed and expects the file's own; the second expects 4242 whatever
    // the file holds.
    for (const std::optional<int32_t> seed : {std::optional<int32_t>(), std::optional<int32_t>(4242)}) {
        platform::MaxClient::InstallLocal(seed);
        const auto* local = dynamic_cast<const LocalMaxClient*>(&platform::MaxClient::Get());
        ASSERT_NE(local, nullptr);
        EXPECT_EQ(local->Settings().seed, seed.value_or(shipped));
    }
    platform::MaxClient::InstallFake();  // what the other tests expect
}

TEST_F(LocalMaxClientTest, SimulatesFillDelayPriceAndAHeadlessClose) {
    LocalMaxSettings settings;
    settings.initializeDelay = 0.5;
    settings.showDelay = 0;
    settings.closeDelay = 3;
    settings.defaults = {.fill = 1, .minDelay = 1, .maxDelay = 2, .minEcpm = 2, .maxEcpm = 4};
    settings.units["empty"] = {.fill = 0};
    // Built directly and not installed, so there is no global client to put back afterwards.
    LocalMaxClient client(settings);
    client.InitializeSdk();
    Frame(0.5);
    ASSERT_TRUE(client.IsInitialized());

    MaxAdInfo loaded;
    int failures = 0;
    client.Interstitial.OnAdLoadedEvent.Add([&](const std::string&, const MaxAdInfo& ad) { loaded = ad; });
    client.Interstitial.OnAdLoadFailedEvent.Add([&](const std::string&, const auto&) { ++failures; });
    for (int i = 0; i < 5; ++i) client.LoadInterstitial("empty");
    client.LoadInterstitial("full");
    Frame(0.9);
    EXPECT_FALSE(client.IsInterstitialReady("full"));  // every load takes at least 1 s
    // 0.9 s and 1.2 s make 2.1 s, past the 2 s maximum delay, so all six loads have been answered.
    Frame(1.2);
    EXPECT_EQ(failures, 5);
    ASSERT_TRUE(client.IsInterstitialReady("full"));
    // Revenue is per impression and eCPM per thousand: a draw of 3 gives 0.003, which times 1000
    // is 3 again.
    EXPECT_GE(loaded.revenue * 1000, 2.0);
    EXPECT_LE(loaded.revenue * 1000, 4.0);

    bool hidden = false;
    client.Interstitial.OnAdHiddenEvent.Add([&](const std::string&, const MaxAdInfo&) { hidden = true; });
    bool displayed = false;
    client.Interstitial.OnAdDisplayedEvent.Add(
        [&](const std::string&, const MaxAdInfo&) { displayed = true; });
    client.ShowInterstitial("full");
    // With no show delay this frame displays the advert. The next 2.8 s fall short of the 3 s
    // close delay, and the last 0.2 s complete it.
    Frame(0.1);
    EXPECT_TRUE(displayed);
    Frame(2.8);
    EXPECT_FALSE(hidden);  // up for the close delay after its display
    Frame(0.2);
    EXPECT_TRUE(hidden);
}

}  // namespace
