/*
 * Turns the region service's JSON text into a CountryData, telling a text that is no object apart
 * from an object that lacks a country.
 */
#include "services/PerformanceTracker/CountryData.h"

#include "platform/json/JsonText.h"

namespace Kestrun::Tracking {

std::optional<CountryData> CountryData::Parse(std::string_view text) {
    const platform::JsonParseResult parsed = platform::JsonText::Parse(text);
    if (!parsed.ok() || !parsed.value->is_object()) return std::nullopt;
    CountryData data;
    platform::JsonText::Read(*parsed.value, "country", data.country);
    return data;
}

}  // namespace Kestrun::Tracking
