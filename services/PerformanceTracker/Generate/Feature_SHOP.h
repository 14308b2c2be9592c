/*
 * Reports store activity as an event with up to four parameters. Enums fix the kind of action, the
 * action and the origin, while the product id is free text. ToParameters translates the enums and
 * leaves the choice of fields to the caller, so opening the store can be sent without a product.
 * TrackerManager::LogEvent receives the record by value and sends the result.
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

// The "shop" event: the store screen and granted store products.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_SHOP : IParametersConvert {
    enum class ACTION_TYPE : int32_t { NONE = 0, _action = 1, _start = 2 };
    // A single real member still needs a table of two, because NONE takes entry 0 and _purchase
    // entry 1.
    enum class ACTION_NAME : int32_t { NONE = 0, _purchase = 1 };
    enum class FROM : int32_t { NONE = 0, _home = 1 };

    static constexpr std::string_view ACTION_TYPE_To_String(ACTION_TYPE member) {
        return engine::EnumNames<ACTION_TYPE, 3>({"", "_action", "_start"}).NameOf(member);
    }
    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 2>({"", "_purchase"}).NameOf(member);
    }
    static constexpr std::string_view FROM_To_String(FROM member) {
        return engine::EnumNames<FROM, 2>({"", "_home"}).NameOf(member);
    }

    ACTION_TYPE action_type = ACTION_TYPE::NONE;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::string product_id;
    // NONE means the origin is not reported; it does not stand for some other screen.
    FROM from = FROM::NONE;

    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "shop";
        return TrackingRecord::ToParameters({
            {"action_type", ACTION_TYPE_To_String(action_type)},
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"product_id", product_id},
            {"from", FROM_To_String(from)},
        });
    }
};

}  // namespace Kestrun::Tracking
