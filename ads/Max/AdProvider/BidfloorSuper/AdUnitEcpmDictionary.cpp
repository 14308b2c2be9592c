/*
 * Turns a text table into a map from ad-unit id to floor and answers lookups from it. The text is
 * split into lines and each line into fields, all as views into the original text; only accepted
 * ids are copied into the map.
 */
#include "ads/Max/AdProvider/BidfloorSuper/AdUnitEcpmDictionary.h"

#include <optional>
#include <vector>

#include "platform/text/NumberParse.h"
#include "services/Core/Tracking/RemoteValue.h"

namespace Morvik::Advertisement::Max::BidfloorSuper {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // For "  ab " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one. This lets the caller
// judge a line by its number of fields.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

AdUnitEcpmDictionary::AdUnitEcpmDictionary()
    : AdUnitEcpmDictionary(RemoteValue::Text(AD_UNIT_BIDFLOOR_DICTIONARY_KEY).value_or("")) {}

AdUnitEcpmDictionary::AdUnitEcpmDictionary(std::string_view table) {
    for (const std::string_view rawLine : Split(table, '\n')) {
        const std::string_view line = Trimmed(rawLine);
        if (line.empty()) continue;
        const std::vector<std::string_view> parts = Split(line, ',');
        // Exactly one comma is accepted, so "id,1,5" has three parts and is skipped.
        if (parts.size() != 2) continue;
        const std::string_view id = Trimmed(parts[0]);
        const std::optional<double> floor = platform::NumberParse::DoubleAnyStyle(Trimmed(parts[1]));
        if (id.empty() || !floor) continue;
        adUnitFloorDictionary.insert_or_assign(std::string(id), *floor);
    }
}

double AdUnitEcpmDictionary::GetEcpm(std::string_view adUnitId) const {
    const auto it = adUnitFloorDictionary.find(adUnitId);
    // An unknown id gives 0.0, the same answer as a listed floor of zero.
    return it == adUnitFloorDictionary.end() ? 0.0 : it->second;
}

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
