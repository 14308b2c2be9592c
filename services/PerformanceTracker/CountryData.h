#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kestrun::Tracking {

// The region service's answer: the two-letter code of the caller's country.
struct CountryData {
    std::string country;  // empty when the answer has none

    // The answer read from its JSON text; none when the text is no JSON object.
    static std::optional<CountryData> Parse(std::string_view text);
};

}  // namespace Kestrun::Tracking
