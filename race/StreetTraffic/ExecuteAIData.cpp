/*
 * Formats one scheduled car as a single line of text, with its direction written by name, not
 * number.
 */
#include "race/StreetTraffic/ExecuteAIData.h"

#include <fmt/format.h>

namespace race {

std::string ExecuteAIData::ToString() const {
    return fmt::format("ActiveIndex: {}_{} Index: {} _ Lane: {} _ Direction: {} _ Speed: {}", activeIndex, offset,
                       executeIndex, laneIndex, kExecuteDirectionNames.NameOf(direction), speed);
}

}  // namespace race
