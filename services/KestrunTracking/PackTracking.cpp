/*
 * Reports offer popups that lead to a store purchase. Popup fills the parameters common to showing
 * and buying, so a purchase can be set against the showing with the same name, placement and
 * opener.
 */
#include "services/KestrunTracking/PackTracking.h"

#include "services/PerformanceTracker/Generate/Feature_POP_UP_IAP.h"
#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {
namespace {

using Record = Feature_POP_UP_IAP;

// The action type is passed in because the two events differ in it: a showing is a _start, a
// purchase an _action.
Record Popup(Record::ACTION_TYPE type, Record::ACTION_NAME name, bool isUserOpen, std::string_view popupName,
             std::string_view placement) {
    Record record;
    record.action_type = type;
    record.action_name = name;
    record.type = isUserOpen ? Record::TYPE::_users_open : Record::TYPE::_auto;
    record.placement = placement;
    record.pop_up_name = popupName;
    return record;
}

}  // namespace

void PackTracking::_SHOW_POPUP_IAP(bool isUserOpen, std::string_view popupName, std::string_view placement) {
    TrackerManager::LogEvent(
        Popup(Record::ACTION_TYPE::_start, Record::ACTION_NAME::_show, isUserOpen, popupName, placement));
}

void PackTracking::_PURCHASE_POPUP_IAP(bool isUserOpen, std::string_view popupName,
                                       std::string_view placement, std::string_view productID) {
    Record record =
        Popup(Record::ACTION_TYPE::_action, Record::ACTION_NAME::_purchase, isUserOpen, popupName, placement);
    // Only a purchase names a product; for a showing the field keeps its default.
    record.product_id = productID;
    TrackerManager::LogEvent(record);
}

}  // namespace Kestrun::Tracking
