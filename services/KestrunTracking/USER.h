#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "services/KestrunTracking/IPlayerRecords.h"

namespace Kestrun::Tracking {

// The analytics user properties: a snapshot when the save has been loaded, and one setter per
// property. The three entry points wait for the backend; the setters of PUSH are dropped before it.
class USER {
public:
    // The snapshot now when the backend is ready, else once it is, with the values held then. A save
    // released before that sends nothing.
    static void Initialization(std::shared_ptr<const IPlayerRecords> playerData);
    static void GenerateTrackingUser(const IPlayerRecords& playerData);
    static void NotificationStatus(std::string status);
    static void IsFromNotification(bool value);

    class PUSH {
    public:
        static void _UNLOCK_LEVEL(int32_t level);
        // Seconds, as a time span "[d:]h:mm:ss[.fffffff]".
        static void _TIME_PLAY(float timePlay);
        static void _STATUS_REMOVE_ADS(bool removeAds);
        static void _HARD_CURRENCY_CURRENT(int32_t amount);
        static void _DEVICE_RAM();
        static void _SCREEN_RESOLUTION();
        static void _MONET_IAP(int32_t total);
        static void _STATUS_INTERNET(bool enable);
        static void _MONET_REWARD(int32_t total);
        static void _MONET_INTER(int32_t total);
        static void _DEVICE_CHIP();
        static void _DEVICE_CAPACITY();
        static void _DEVICE_DPI();
        static void _MONET_IAP_VALUE(float value);
        static void _IS_FROM_NOTIFICATION(std::string_view value);
        static void _NOTIFICATION_STATUS(std::string_view status);
    };

private:
    // Whole gigabytes of the persistent data folder's file system; 0 when the probe fails.
    static int64_t StorageCapacityGB();
};

}  // namespace Kestrun::Tracking
