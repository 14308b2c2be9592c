/*
 * Describes one battle-pass action as three enum choices and two texts, and flattens them into
 * name and value pairs. The enums begin as NONE and the texts empty, so a new record carries no
 * parameters until fields are set. ToParameters only reads the fields, so a record can be changed
 * and converted again.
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

// The "battle_pass" event: the battle-pass popup and its milestones.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_BATTLE_PASS : IParametersConvert {
    enum class ACTION_TYPE : int32_t { NONE = 0, _start = 1, _end = 2, _action = 3 };
    enum class ACTION_NAME : int32_t {
        NONE = 0,
        _unlock_milestone = 1,
        _claim_reward = 2,
        _skip_milestone = 3
    };
    // The numbers hold for this event alone: _normal is 2 here but 1 in Feature_DAILY_GIFT, so a
    // number carried over from there would come out as "_vip".
    enum class TYPE_CLAIM : int32_t { NONE = 0, _vip = 1, _normal = 2 };

    static constexpr std::string_view ACTION_TYPE_To_String(ACTION_TYPE member) {
        return engine::EnumNames<ACTION_TYPE, 4>({"", "_start", "_end", "_action"}).NameOf(member);
    }
    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 4>(
                   {"", "_unlock_milestone", "_claim_reward", "_skip_milestone"})
            .NameOf(member);
    }
    static constexpr std::string_view TYPE_CLAIM_To_String(TYPE_CLAIM member) {
        return engine::EnumNames<TYPE_CLAIM, 3>({"", "_vip", "_normal"}).NameOf(member);
    }

    ACTION_TYPE action_type = ACTION_TYPE::NONE;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    // Kept as text so that an unset milestone differs from milestone "0", which is not empty and
    // is sent.
    std::string milestone;
    TYPE_CLAIM type_claim = TYPE_CLAIM::NONE;
    std::string reward_index;

    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "battle_pass";
        return TrackingRecord::ToParameters({
            {"action_type", ACTION_TYPE_To_String(action_type)},
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"milestone", milestone},
            {"type_claim", TYPE_CLAIM_To_String(type_claim)},
            {"reward_index", reward_index},
        });
    }
};

}  // namespace Kestrun::Tracking
