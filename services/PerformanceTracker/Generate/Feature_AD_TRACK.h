/*
 * Holds one advert step as plain fields and turns it into an event name and a parameter list. A
 * caller fills the fields it knows and calls ToParameters, which changes the two enums to text
 * through their To_String functions and hands all nine pairs to TrackingRecord.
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

// The "ad_track" event: an advert funnel step; the ads layer sends its own record instead.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_AD_TRACK : IParametersConvert {
    enum class ACTION_NAME : int32_t {
        NONE = 0,
        _request = 1,
        _load = 2,
        _load_fail = 3,
        _show = 4,
        _show_fail = 5,
        _click = 6
    };
    // The numbers are not the values they name: _1 is 1, but _0 is 2, because 0 is taken by NONE.
    // Casting a plain 0 would give NONE, and the parameter would be dropped.
    enum class STATUS_INTERNET : int32_t { NONE = 0, _1 = 1, _0 = 2 };

    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        // The names stand in the order of the enumerator numbers and the size counts NONE, so a
        // new member needs a name at its own position and a larger size.
        return engine::EnumNames<ACTION_NAME, 7>(
                   {"", "_request", "_load", "_load_fail", "_show", "_show_fail", "_click"})
            .NameOf(member);
    }
    static constexpr std::string_view STATUS_INTERNET_To_String(STATUS_INTERNET member) {
        return engine::EnumNames<STATUS_INTERNET, 3>({"", "_1", "_0"}).NameOf(member);
    }

    std::string ad_platform;
    std::string ad_unit_name;
    std::string network_error_info;
    std::string mediation_error_info;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    STATUS_INTERNET status_internet = STATUS_INTERNET::NONE;
    std::string ad_source;
    std::string placement;
    std::string ad_format;

    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "ad_track";
        return TrackingRecord::ToParameters({
            {"ad_platform", ad_platform},
            {"ad_unit_name", ad_unit_name},
            {"network_error_info", network_error_info},
            {"mediation_error_info", mediation_error_info},
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"status_internet", STATUS_INTERNET_To_String(status_internet)},
            {"ad_source", ad_source},
            {"placement", placement},
            {"ad_format", ad_format},
        });
    }
};

}  // namespace Kestrun::Tracking
