/*
 * Carries an offer popup's showing or purchase to the event sender as text parameters. Three enums
 * classify the event, and three free-text fields say where it happened, which product it concerns
 * and which popup was used. ToParameters converts the enums through their tables and lists the
 * fields in a fixed order. No field is required, so a caller that forgets one sends a shorter
 * event rather than getting an error.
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

// The "pop_up_iap" event: the offer popups.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_POP_UP_IAP : IParametersConvert {
    enum class ACTION_TYPE : int32_t { NONE = 0, _start = 1, _action = 2 };
    enum class ACTION_NAME : int32_t { NONE = 0, _show = 1, _purchase = 2 };
    enum class TYPE : int32_t { NONE = 0, _auto = 1, _users_open = 2 };

    static constexpr std::string_view ACTION_TYPE_To_String(ACTION_TYPE member) {
        return engine::EnumNames<ACTION_TYPE, 3>({"", "_start", "_action"}).NameOf(member);
    }
    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 3>({"", "_show", "_purchase"}).NameOf(member);
    }
    // Position decides the name: _users_open is 2, so it must remain the third entry, behind the
    // empty one for NONE.
    static constexpr std::string_view TYPE_To_String(TYPE member) {
        return engine::EnumNames<TYPE, 3>({"", "_auto", "_users_open"}).NameOf(member);
    }

    ACTION_TYPE action_type = ACTION_TYPE::NONE;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    TYPE type = TYPE::NONE;
    std::string placement;
    std::string product_id;
    std::string pop_up_name;

    // A record with action_name _purchase and product_id "p1", the rest unset, gives action_name
    // and then product_id; the order in which the caller assigned them has no effect.
    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "pop_up_iap";
        return TrackingRecord::ToParameters({
            {"action_type", ACTION_TYPE_To_String(action_type)},
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"type", TYPE_To_String(type)},
            {"placement", placement},
            {"product_id", product_id},
            {"pop_up_name", pop_up_name},
        });
    }
};

}  // namespace Kestrun::Tracking
