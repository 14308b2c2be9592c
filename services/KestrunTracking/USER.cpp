/*
 * Turns player and device facts into text and sets them as analytics user properties.
 * Initialization, NotificationStatus and IsFromNotification pass through WhenReady, which runs the
 * work at once or queues it until the backend is ready. The work then calls the PUSH setters,
 * which format one value each and end in Push. The setters do no waiting themselves, so code that
 * calls them directly has to come after readiness.
 */
#include "services/KestrunTracking/USER.h"

#include <functional>
#include <utility>

#include <fmt/format.h>

#include "engine/log/Debug.h"
#include "platform/Services.h"
#include "platform/device/IDeviceInfo.h"
#include "platform/text/NumberFormat.h"
#include "services/PerformanceTracker/Generate/USER_PROPERTIES.h"
#include "services/PerformanceTracker/ParameterText.h"
#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {
namespace {

using Type = USER_PROPERTIES_TYPE;

void Push(Type property, std::string value) {
    TrackerManager::SetUserProperties(USER_PROPERTIES(property, std::move(value)));
}

// Now when the backend is ready, else once when it becomes ready.
void WhenReady(std::function<void()> action) {
    if (TrackerManager::IsReady()) {
        action();
        return;
    }
    // The action may run long after the caller has returned, so it must own what it captures or
    // hold it weakly.
    TrackerManager::AddOnFirebaseReady(std::move(action));
}

}  // namespace

void USER::Initialization(std::shared_ptr<const IPlayerRecords> playerData) {
    // The weak pointer keeps a queued snapshot from prolonging the save's life. lock then holds
    // the save while its values are read, or yields null if it is gone.
    WhenReady([records = std::weak_ptr<const IPlayerRecords>(playerData)] {
        if (const auto held = records.lock()) GenerateTrackingUser(*held);
    });
}

// Reads the save when it runs, not when it was queued. Play time, internet status and the two
// notification properties are not part of the snapshot; they have to be pushed separately.
void USER::GenerateTrackingUser(const IPlayerRecords& playerData) {
    PUSH::_UNLOCK_LEVEL(playerData.Level());
    PUSH::_STATUS_REMOVE_ADS(playerData.IsRemoveAds());
    PUSH::_HARD_CURRENCY_CURRENT(playerData.Cash());
    PUSH::_MONET_INTER(playerData.FullAdsCount());
    PUSH::_MONET_REWARD(playerData.RewardAdsCount());
    PUSH::_MONET_IAP(playerData.IapCount());
    PUSH::_MONET_IAP_VALUE(playerData.IAPTotalValue());
    PUSH::_DEVICE_RAM();
    PUSH::_SCREEN_RESOLUTION();
    PUSH::_DEVICE_CHIP();
    PUSH::_DEVICE_CAPACITY();
    PUSH::_DEVICE_DPI();
}

void USER::NotificationStatus(std::string status) {
    // The string is moved into the closure because the setter takes only a view, which must stay
    // valid until a delayed call.
    WhenReady([status = std::move(status)] { PUSH::_NOTIFICATION_STATUS(status); });
}

void USER::IsFromNotification(bool value) {
    WhenReady([value] { PUSH::_IS_FROM_NOTIFICATION(ParameterText::Digit(value)); });
}

int64_t USER::StorageCapacityGB() {
    const int64_t bytes = platform::Services::Device().StorageBytes();
    // Returns before the log line, yet _DEVICE_CAPACITY still pushes the 0.
    if (bytes <= 0) return 0;
    // Divides by 2^30 and drops the remainder: 128,000,000,000 bytes give 119, and anything below
    // 1,073,741,824 bytes gives 0.
    const int64_t capacity = bytes / (int64_t{1} << 30);
    engine::Debug::Log(fmt::format("Total Storage: {} GB", capacity));
    return capacity;
}

void USER::PUSH::_UNLOCK_LEVEL(int32_t level) {
    Push(Type::unlock_level, ParameterText::Integer(level));
}

void USER::PUSH::_TIME_PLAY(float timePlay) {
    Push(Type::time_play, platform::NumberFormat::TimeSpanG(timePlay));
}

void USER::PUSH::_STATUS_REMOVE_ADS(bool removeAds) {
    Push(Type::status_remove_ads, std::string(ParameterText::Lower(removeAds)));
}

void USER::PUSH::_HARD_CURRENCY_CURRENT(int32_t amount) {
    Push(Type::hard_currency_current, ParameterText::Integer(amount));
}

void USER::PUSH::_DEVICE_RAM() {
    Push(Type::device_ram, ParameterText::Integer(platform::Services::Device().SystemMemoryMB()));
}

void USER::PUSH::_SCREEN_RESOLUTION() {
    const platform::IDeviceInfo& device = platform::Services::Device();
    // Width comes first, so 1080 by 2400 pixels becomes "1080x2400".
    Push(Type::screen_resolution, fmt::format("{}x{}", device.ScreenWidth(), device.ScreenHeight()));
}

void USER::PUSH::_MONET_IAP(int32_t total) {
    Push(Type::monet_iap, ParameterText::Integer(total));
}

void USER::PUSH::_STATUS_INTERNET(bool enable) {
    Push(Type::status_internet, std::string(ParameterText::Title(enable)));
}

void USER::PUSH::_MONET_REWARD(int32_t total) {
    Push(Type::monet_reward_impression, ParameterText::Integer(total));
}

void USER::PUSH::_MONET_INTER(int32_t total) {
    Push(Type::monet_inter_impression, ParameterText::Integer(total));
}

void USER::PUSH::_DEVICE_CHIP() {
    Push(Type::device_chip, platform::Services::Device().ProcessorType());
}

void USER::PUSH::_DEVICE_CAPACITY() {
    Push(Type::device_capacity, ParameterText::Integer(StorageCapacityGB()));
}

void USER::PUSH::_DEVICE_DPI() {
    Push(Type::device_dpi,
         ParameterText::Decimal(platform::Services::Device().ScreenDpi(), ParameterText::kFiveDecimals));
}

void USER::PUSH::_MONET_IAP_VALUE(float value) {
    Push(Type::monet_iap_value, ParameterText::Decimal(value, ParameterText::kTwoDecimals));
}

// Takes finished text; IsFromNotification turns its bool into a digit first.
void USER::PUSH::_IS_FROM_NOTIFICATION(std::string_view value) {
    Push(Type::is_from_notification, std::string(value));
}

void USER::PUSH::_NOTIFICATION_STATUS(std::string_view status) {
    Push(Type::notification_status, std::string(status));
}

}  // namespace Kestrun::Tracking
