/*
 * Gathers everything the garage reports into one record with nine fields, seven of them enums, and
 * flattens it into name and value pairs. The fields are independent: nothing here checks that a
 * button press has a button_name or an unlock an unlock_type. The sender therefore sets the fields
 * that fit its action and leaves the others at NONE or empty, which keeps them out of the event.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "services/PerformanceTracker/IParametersConvert.h"
#include "services/PerformanceTracker/TrackingRecord.h"

namespace Kestrun::Tracking {

// The "garage" event: garage visits, tabs, item selection and unlocks, upgrade and level-up buttons.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_GARAGE : IParametersConvert {
    // The order differs from Feature_BATTLE_PASS, where _start is 1 and _action is 3, so values
    // must be matched by name and not by number.
    enum class ACTION_TYPE : int32_t { NONE = 0, _action = 1, _start = 2, _end = 3 };
    enum class ACTION_NAME : int32_t {
        NONE = 0,
        _select_item = 1,
        _click_tab = 2,
        _unlock_item = 3,
        _click_button = 4
    };
    enum class ITEM_TYPE : int32_t { NONE = 0, _car = 1, _rim = 2, _color = 3, _led = 4 };
    // The members match ITEM_TYPE one for one, but the two are separate scoped enums, so the
    // compiler rejects a tab where an item is expected. A new garage category has to be added to
    // both enums and both name tables.
    enum class TAB_NAME : int32_t { NONE = 0, _car = 1, _rim = 2, _color = 3, _led = 4 };
    enum class UNLOCK_TYPE : int32_t { NONE = 0, _cash = 1, _ads = 2 };
    enum class BUTTON_NAME : int32_t { NONE = 0, _upgrade = 1, _level_up = 2 };
    enum class STATUS_RESULT : int32_t { NONE = 0, _fail = 1, _succeed = 2 };

    static constexpr std::string_view ACTION_TYPE_To_String(ACTION_TYPE member) {
        return engine::EnumNames<ACTION_TYPE, 4>({"", "_action", "_start", "_end"}).NameOf(member);
    }
    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        // The fifth entry belongs to _click_button, number 4; the size is 5 because NONE holds the
        // first place.
        return engine::EnumNames<ACTION_NAME, 5>(
                   {"", "_select_item", "_click_tab", "_unlock_item", "_click_button"})
            .NameOf(member);
    }
    static constexpr std::string_view ITEM_TYPE_To_String(ITEM_TYPE member) {
        return engine::EnumNames<ITEM_TYPE, 5>({"", "_car", "_rim", "_color", "_led"}).NameOf(member);
    }
    static constexpr std::string_view TAB_NAME_To_String(TAB_NAME member) {
        return engine::EnumNames<TAB_NAME, 5>({"", "_car", "_rim", "_color", "_led"}).NameOf(member);
    }
    static constexpr std::string_view UNLOCK_TYPE_To_String(UNLOCK_TYPE member) {
        return engine::EnumNames<UNLOCK_TYPE, 3>({"", "_cash", "_ads"}).NameOf(member);
    }
    static constexpr std::string_view BUTTON_NAME_To_String(BUTTON_NAME member) {
        return engine::EnumNames<BUTTON_NAME, 3>({"", "_upgrade", "_level_up"}).NameOf(member);
    }
    static constexpr std::string_view STATUS_RESULT_To_String(STATUS_RESULT member) {
        return engine::EnumNames<STATUS_RESULT, 3>({"", "_fail", "_succeed"}).NameOf(member);
    }

    ACTION_TYPE action_type = ACTION_TYPE::NONE;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    ITEM_TYPE item_type = ITEM_TYPE::NONE;
    TAB_NAME tab_name = TAB_NAME::NONE;
    std::string item_id;
    UNLOCK_TYPE unlock_type = UNLOCK_TYPE::NONE;
    // Empty means that no duration was set, while "0" is a value and is sent.
    std::string duration;
    BUTTON_NAME button_name = BUTTON_NAME::NONE;
    STATUS_RESULT status_result = STATUS_RESULT::NONE;

    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "garage";
        // A failed press of the upgrade button, set as _action, _click_button, _upgrade and _fail,
        // gives four parameters: action_type, action_name, button_name and status_result.
        return TrackingRecord::ToParameters({
            {"action_type", ACTION_TYPE_To_String(action_type)},
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"item_type", ITEM_TYPE_To_String(item_type)},
            {"tab_name", TAB_NAME_To_String(tab_name)},
            {"item_id", item_id},
            {"unlock_type", UNLOCK_TYPE_To_String(unlock_type)},
            {"duration", duration},
            {"button_name", BUTTON_NAME_To_String(button_name)},
            {"status_result", STATUS_RESULT_To_String(status_result)},
        });
    }
};

}  // namespace Kestrun::Tracking
