/*
 * Checks which user properties reach the backend, when they are sent and how their values are
 * written as text. A snapshot of the player's save and the device facts goes out once the backend
 * is ready and a save has been handed over, in either order. Notification facts wait for readiness
 * too, while direct pushes made before it are lost. Tests therefore either raise readiness
 * themselves or call the fixture's helper first, then read the recorded backend calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "platform/backend/FakeBackendClient.h"
#include "platform/device/FakeDeviceInfo.h"
#include "services/KestrunTracking/USER.h"
#include "services/PerformanceTracker/TrackerManager.h"
#include "services/support/AnalyticsFixture.h"

using Kestrun::Tracking::TrackerManager;
using Kestrun::Tracking::USER;
using Strings = std::vector<std::string>;

namespace {

// A loaded save as the game state would hand it over.
class PlayerRecords : public Kestrun::Tracking::IPlayerRecords {
public:
    int32_t Level() const override { return level; }
    bool IsRemoveAds() const override { return removeAds; }
    int32_t Cash() const override { return cash; }
    int32_t FullAdsCount() const override { return fullAds; }
    int32_t RewardAdsCount() const override { return rewardAds; }
    int32_t IapCount() const override { return iapCount; }
    float IAPTotalValue() const override { return iapValue; }

    // The fields are public so that a test can change the save after handing it over. The defaults
    // describe a player who has just begun, with no purchases and no adverts seen.
    int32_t level = 1;
    bool removeAds = false;
    int32_t cash = 0;
    int32_t fullAds = 0;
    int32_t rewardAds = 0;
    int32_t iapCount = 0;
    float iapValue = 0.0f;
};

class UserPropertiesTest : public AnalyticsFixture {
protected:
    // Each entry holds the arguments of one call, the property name followed by its value.
    std::vector<Strings> Properties() const { return BackendCalls("SetUserProperty"); }
    // The value of the one property sent.
    std::string Only() const {
        const auto sent = Properties();
        // EXPECT does not stop the test, so the next line still has to cope with an empty list.
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? std::string() : sent.back()[1];
    }
    void Ready() {
        // Readiness can cause backend calls of its own, so they are cleared and a test sees only
        // what it triggers afterwards.
        TrackerManager::NotifyFirebaseReadyEvent();
        fakes.backend->ClearCalls();
    }
};

TEST_F(UserPropertiesTest, TheSnapshotWaitsForTheBackendAndSendsTheValuesHeldThen) {
    auto records = std::make_shared<PlayerRecords>();
    USER::Initialization(records);
    EXPECT_TRUE(Properties().empty());
    // The save changes after Initialization, so the expected values prove that it is read at
    // readiness and not copied when handed over.
    records->level = 12;
    records->removeAds = true;
    records->cash = 3500;
    records->fullAds = 7;
    records->rewardAds = 4;
    records->iapCount = 2;
    records->iapValue = 5.98f;
    // One byte short of 64 GiB must be reported as 63, because capacity is cut down to whole GiB
    // and not rounded.
    fakes.device->facts.storageBytes = (int64_t{64} << 30) - 1;
    // The capture has to exist before readiness is raised, since the storage line is logged while
    // the snapshot is sent.
    engine::ScopedLogCapture log;
    TrackerManager::NotifyFirebaseReadyEvent();
    EXPECT_EQ(Properties(), (std::vector<Strings>{
                                {"unlock_level", "12"},
                                {"status_remove_ads", "true"},
                                {"hard_currency_current", "3500"},
                                {"monet_inter_impression", "7"},
                                {"monet_reward_impression", "4"},
                                {"monet_iap", "2"},
                                {"monet_iap_value", "5.98"},
                                {"device_ram", "4096"},
                                {"screen_resolution", "1080x2400"},
                                {"device_chip", "ARM64 FP ASIMD AES"},
                                {"device_capacity", "63"},
                                {"device_dpi", "440.00000"},
                            }));
    EXPECT_TRUE(log->Contains(engine::LogType::Log, "Total Storage: 63 GB"));
    // The user id goes to the backend before the first property.
    EXPECT_EQ(fakes.backend->Calls().front().operation, "SetUserId");
}

TEST_F(UserPropertiesTest, ANewPlayerOnceReadySendsZeroPurchasesAtOnceAndNoSoftCurrency) {
    Ready();
    // The backend is already ready, so the snapshot is sent inside this call and a temporary save
    // lives long enough.
    USER::Initialization(std::make_shared<PlayerRecords>());
    const auto sent = Properties();
    // ASSERT stops the test on a wrong count, which keeps the indexed reads below within range.
    ASSERT_EQ(sent.size(), 12u);
    EXPECT_EQ(sent[1], (Strings{"status_remove_ads", "false"}));
    EXPECT_EQ(sent[5], (Strings{"monet_iap", "0"}));
    EXPECT_EQ(sent[6], (Strings{"monet_iap_value", "0.00"}));
    for (const Strings& property : sent) EXPECT_NE(property[0], "soft_currency_current");
}

TEST_F(UserPropertiesTest, ASaveReleasedBeforeTheBackendIsReadySendsNothing) {
    auto records = std::make_shared<PlayerRecords>();
    USER::Initialization(records);
    // This drops the test's only reference. Initialization does not keep the save alive, so its
    // owner must hold it until the backend is ready or the snapshot is skipped, device facts
    // included.
    records.reset();
    TrackerManager::NotifyFirebaseReadyEvent();
    EXPECT_TRUE(Properties().empty());
}

TEST_F(UserPropertiesTest, PushesBeforeReadinessAreLostWhileNotificationFactsWait) {
    // The two pushes are discarded because the backend is not ready, and they are not repeated
    // later. The two notification calls are remembered and sent at readiness, status first.
    USER::PUSH::_TIME_PLAY(62.5f);
    USER::PUSH::_UNLOCK_LEVEL(3);
    USER::NotificationStatus("Denied");
    USER::IsFromNotification(true);
    EXPECT_TRUE(Properties().empty());
    TrackerManager::NotifyFirebaseReadyEvent();
    EXPECT_EQ(Properties(),
              (std::vector<Strings>{{"notification_status", "Denied"}, {"is_from_notification", "1"}}));
    // After readiness the same call sends at once, and the flag is written as 1 or 0.
    USER::IsFromNotification(false);
    EXPECT_EQ(Properties().back(), (Strings{"is_from_notification", "0"}));
}

TEST_F(UserPropertiesTest, PlayTimeIsAShortTimeSpan) {
    Ready();
    // Hours have no leading zero, minutes and seconds have two digits, and the fraction appears
    // only when it is not zero. Days are put in front once there are any: 90005.25 s is 86400 +
    // 3600 + 5.25, which gives 1:1:00:05.25.
    const std::vector<std::pair<float, std::string>> cases = {
        {62.5f, "0:01:02.5"}, {0.0f, "0:00:00"}, {3599.0f, "0:59:59"}, {90005.25f, "1:1:00:05.25"}};
    for (const auto& [seconds, text] : cases) {
        fakes.backend->ClearCalls();
        USER::PUSH::_TIME_PLAY(seconds);
        EXPECT_EQ(Properties(), (std::vector<Strings>{{"time_play", text}})) << seconds;
    }
}

TEST_F(UserPropertiesTest, DeviceFactsTakeTheirFormats) {
    Ready();
    // The density has five decimals, padded or rounded as needed: 401.5 becomes 401.50000 and
    // 96.123456 becomes 96.12346.
    const std::vector<std::pair<float, std::string>> dpis = {
        {440.0f, "440.00000"}, {401.5f, "401.50000"}, {96.123456f, "96.12346"}};
    for (const auto& [dpi, text] : dpis) {
        // Only() expects exactly one property, so the calls of the previous round must go first.
        fakes.backend->ClearCalls();
        fakes.device->facts.dpi = dpi;
        USER::PUSH::_DEVICE_DPI();
        EXPECT_EQ(Only(), text) << dpi;
    }
    // Sizes are divided into whole GiB with the remainder dropped, so one byte less than 1 GiB
    // gives 0, the same as no storage at all.
    const std::vector<std::pair<int64_t, std::string>> storage = {
        {int64_t{128} << 30, "128"}, {(int64_t{1} << 30) - 1, "0"}, {0, "0"}};
    for (const auto& [bytes, text] : storage) {
        fakes.backend->ClearCalls();
        fakes.device->facts.storageBytes = bytes;
        USER::PUSH::_DEVICE_CAPACITY();
        EXPECT_EQ(Only(), text) << bytes;
    }
    fakes.backend->ClearCalls();
    fakes.device->facts.width = 720;
    fakes.device->facts.height = 1280;
    USER::PUSH::_SCREEN_RESOLUTION();
    EXPECT_EQ(Only(), "720x1280");
}

TEST_F(UserPropertiesTest, AFailingStorageProbeSendsZeroAndLogsNothing) {
    Ready();
    // A failed probe is treated as a size of zero. The property is still sent, but the total
    // storage line of a successful probe is not written.
    fakes.device->FailNext("StorageBytes");
    engine::ScopedLogCapture log;
    USER::PUSH::_DEVICE_CAPACITY();
    EXPECT_EQ(Only(), "0");
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(UserPropertiesTest, FlagsAndValuesTakeTheFormOfTheirProperty) {
    Ready();
    // Booleans are written differently by property: lower case for status_remove_ads, capitalised
    // for status_internet. Anything comparing these values must keep the case.
    USER::PUSH::_STATUS_REMOVE_ADS(true);
    USER::PUSH::_STATUS_REMOVE_ADS(false);
    USER::PUSH::_STATUS_INTERNET(true);
    USER::PUSH::_STATUS_INTERNET(false);
    USER::PUSH::_MONET_IAP_VALUE(4.99f);
    // Amounts get two rounded decimals and no thousands separator, so 1234.567 becomes 1234.57.
    USER::PUSH::_MONET_IAP_VALUE(1234.567f);
    // A negative balance is passed on as it is and not raised to zero.
    USER::PUSH::_HARD_CURRENCY_CURRENT(-15);
    USER::PUSH::_MONET_REWARD(9);
    USER::PUSH::_MONET_INTER(11);
    USER::PUSH::_MONET_IAP(1);
    // This push takes text and sends it unchanged, unlike USER::IsFromNotification, which turns a
    // boolean into 1 or 0.
    USER::PUSH::_IS_FROM_NOTIFICATION("1");
    USER::PUSH::_NOTIFICATION_STATUS("Authorized");
    EXPECT_EQ(Properties(), (std::vector<Strings>{
                                {"status_remove_ads", "true"},
                                {"status_remove_ads", "false"},
                                {"status_internet", "True"},
                                {"status_internet", "False"},
                                {"monet_iap_value", "4.99"},
                                {"monet_iap_value", "1234.57"},
                                {"hard_currency_current", "-15"},
                                {"monet_reward_impression", "9"},
                                {"monet_inter_impression", "11"},
                                {"monet_iap", "1"},
                                {"is_from_notification", "1"},
                                {"notification_status", "Authorized"},
                            }));
}

}  // namespace
