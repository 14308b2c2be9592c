/*
 * Covers several upgrade-related moments with one record: visiting the view, buying a step,
 * unlocking a car and the car offer. Five enums classify the event and free-text ids name the
 * cars. ToParameters runs the enums through their tables and hands back the filled fields, so the
 * caller decides by what it sets which of these moments is described. The record is plain data
 * with no checks between fields.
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

// The "upgrade" event: the upgrade view, bought upgrade steps and its car offer.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_UPGRADE : IParametersConvert {
    // The numbering belongs to this event alone: _start is 1 here, but other events give their own
    // _start a different number, so values must not be carried across.
    enum class ACTION_TYPE : int32_t { NONE = 0, _start = 1, _action = 2, _end = 3 };
    enum class FROM : int32_t { NONE = 0, _level_end = 1, _garage = 2 };
    enum class ACTION_NAME : int32_t { NONE = 0, _upgrade = 1, _unlock_car = 2, _trigger_offer = 3 };
    // Used together with action_name _upgrade to tell which attribute was raised; left at NONE, no
    // upgrade_type parameter is sent.
    enum class UPGRADE_TYPE : int32_t { NONE = 0, _max_speed = 1, _acceleration = 2, _handling = 3 };
    enum class UNLOCK_TYPE : int32_t { NONE = 0, _ads = 1, _cash = 2 };

    static constexpr std::string_view ACTION_TYPE_To_String(ACTION_TYPE member) {
        return engine::EnumNames<ACTION_TYPE, 4>({"", "_start", "_action", "_end"}).NameOf(member);
    }
    static constexpr std::string_view FROM_To_String(FROM member) {
        return engine::EnumNames<FROM, 3>({"", "_level_end", "_garage"}).NameOf(member);
    }
    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 4>({"", "_upgrade", "_unlock_car", "_trigger_offer"})
            .NameOf(member);
    }
    // The size 4 counts the empty entry for NONE as well as the three names, so _handling, which
    // is 3, reads the last entry.
    static constexpr std::string_view UPGRADE_TYPE_To_String(UPGRADE_TYPE member) {
        return engine::EnumNames<UPGRADE_TYPE, 4>({"", "_max_speed", "_acceleration", "_handling"})
            .NameOf(member);
    }
    static constexpr std::string_view UNLOCK_TYPE_To_String(UNLOCK_TYPE member) {
        return engine::EnumNames<UNLOCK_TYPE, 3>({"", "_ads", "_cash"}).NameOf(member);
    }

    ACTION_TYPE action_type = ACTION_TYPE::NONE;
    FROM from = FROM::NONE;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    UPGRADE_TYPE upgrade_type = UPGRADE_TYPE::NONE;
    std::string car_id;
    UNLOCK_TYPE unlock_type = UNLOCK_TYPE::NONE;
    // Options are separate keys rather than one list, so an offer with two cars fills two of them
    // and the third is not sent.
    std::string car_id_option_1;
    std::string car_id_option_2;
    std::string car_id_option_3;

    // For a step bought in the garage, from _garage, action_name _upgrade and upgrade_type
    // _max_speed go out as "_garage", "_upgrade" and "_max_speed", in that order.
    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "upgrade";
        return TrackingRecord::ToParameters({
            {"action_type", ACTION_TYPE_To_String(action_type)},
            {"from", FROM_To_String(from)},
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"upgrade_type", UPGRADE_TYPE_To_String(upgrade_type)},
            {"car_id", car_id},
            {"unlock_type", UNLOCK_TYPE_To_String(unlock_type)},
            {"car_id_option_1", car_id_option_1},
            {"car_id_option_2", car_id_option_2},
            {"car_id_option_3", car_id_option_3},
        });
    }
};

}  // namespace Kestrun::Tracking
