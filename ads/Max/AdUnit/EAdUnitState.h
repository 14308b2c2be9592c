/*
 * Lists the states an ad unit reports, which the debug panel turns into text, colours and click
 * actions.
 */
#pragma once

#include <string_view>

namespace Morvik::Advertisement::Max {

enum class EAdUnitState {
    None = 0,
    Loading = 1,
    Loaded = 2,
    LoadFailed = 3,
    Showing = 4,
    Displayed = 5,
    DisplayFailed = 6,
    Hidden = 7
};
std::string_view EnumName(EAdUnitState value);

}  // namespace Morvik::Advertisement::Max
