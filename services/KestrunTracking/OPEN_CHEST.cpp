/*
 * Builds one record for the chest popup being shown and one for the chest being opened, and logs
 * each at once. Only the opening carries type_open, which separates an advert-paid chest from a
 * normal one.
 */
#include "services/KestrunTracking/OPEN_CHEST.h"

#include "services/PerformanceTracker/Generate/Feature_OPEN_CHEST.h"
#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {

void OPEN_CHEST::OPEN_POPUP() {
    Feature_OPEN_CHEST record;
    record.action_name = Feature_OPEN_CHEST::ACTION_NAME::_show;
    TrackerManager::LogEvent(record);
}

void OPEN_CHEST::REWARD_CHEST(bool watchAds) {
    Feature_OPEN_CHEST record;
    record.action_name = Feature_OPEN_CHEST::ACTION_NAME::_open_chest;
    record.type_open =
        watchAds ? Feature_OPEN_CHEST::TYPE_OPEN::_ads : Feature_OPEN_CHEST::TYPE_OPEN::_normal;
    TrackerManager::LogEvent(record);
}

}  // namespace Kestrun::Tracking
