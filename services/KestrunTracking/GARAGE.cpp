/*
 * Turns each garage interaction into one Feature_GARAGE record and hands it to
 * TrackerManager::LogEvent. A visit is framed by the _start record of _OPEN and the _end record of
 * _CLOSE, while what happens in between goes out as _action records built by the local helper. No
 * state is kept here, so the caller pairs the two ends and measures the visit's duration itself.
 */
#include "services/KestrunTracking/GARAGE.h"

#include "services/PerformanceTracker/ParameterText.h"
#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {
namespace {

using Record = Feature_GARAGE;
using ACTION_TYPE = Record::ACTION_TYPE;
using ACTION_NAME = Record::ACTION_NAME;

// Sets only what all garage actions share; each event method then adds the parameters of its own
// action, and the rest keep the record's defaults.
Record Action(ACTION_NAME name) {
    Record record;
    record.action_type = ACTION_TYPE::_action;
    record.action_name = name;
    return record;
}

}  // namespace

void GARAGE::_OPEN() {
    Record record;
    record.action_type = ACTION_TYPE::_start;
    TrackerManager::LogEvent(record);
}

void GARAGE::_CLICK_UPGRADE_BUTTON() {
    Record record = Action(ACTION_NAME::_click_button);
    record.button_name = Record::BUTTON_NAME::_upgrade;
    TrackerManager::LogEvent(record);
}

void GARAGE::_CHANGE_TAB(TAB_NAME tab) {
    Record record = Action(ACTION_NAME::_click_tab);
    record.tab_name = tab;
    TrackerManager::LogEvent(record);
}

void GARAGE::_SELECT_ITEM(ITEM_TYPE type, std::string_view id) {
    Record record = Action(ACTION_NAME::_select_item);
    record.item_type = type;
    record.item_id = id;
    TrackerManager::LogEvent(record);
}

void GARAGE::_UNLOCK_ITEM(ITEM_TYPE type, std::string_view id, UNLOCK_TYPE unlockType) {
    Record record = Action(ACTION_NAME::_unlock_item);
    record.item_type = type;
    record.item_id = id;
    record.unlock_type = unlockType;
    TrackerManager::LogEvent(record);
}

// Sends the same _click_button action as the upgrade button, told apart by button_name. A press
// with isUpgrade false is still reported, as _fail.
void GARAGE::_CLICK_LEVEL_UP(bool isUpgrade) {
    Record record = Action(ACTION_NAME::_click_button);
    record.button_name = Record::BUTTON_NAME::_level_up;
    record.status_result = isUpgrade ? Record::STATUS_RESULT::_succeed : Record::STATUS_RESULT::_fail;
    TrackerManager::LogEvent(record);
}

void GARAGE::_CLOSE(float duration) {
    Record record;
    record.action_type = ACTION_TYPE::_end;
    record.duration = ParameterText::Decimal(duration, ParameterText::kTwoDigitsTwoDecimals);
    TrackerManager::LogEvent(record);
}

}  // namespace Kestrun::Tracking
