/*
 * Logs store visits and purchases as separate records. Neither method takes an origin, so both
 * report _home, whatever screen the caller is on. A visit has no closing event here.
 */
#include "services/KestrunTracking/SHOP.h"

#include "services/PerformanceTracker/Generate/Feature_SHOP.h"
#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {

void SHOP::_OPEN() {
    Feature_SHOP record;
    record.action_type = Feature_SHOP::ACTION_TYPE::_start;
    record.from = Feature_SHOP::FROM::_home;
    TrackerManager::LogEvent(record);
}

void SHOP::_PURCHASE(std::string_view productId) {
    Feature_SHOP record;
    record.action_type = Feature_SHOP::ACTION_TYPE::_action;
    record.action_name = Feature_SHOP::ACTION_NAME::_purchase;
    record.product_id = productId;
    record.from = Feature_SHOP::FROM::_home;
    TrackerManager::LogEvent(record);
}

}  // namespace Kestrun::Tracking
