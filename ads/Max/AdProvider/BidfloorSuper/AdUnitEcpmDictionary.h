#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ads/Max/AdUnit/IAdEcpmProvider.h"

namespace Morvik::Advertisement::Max::BidfloorSuper {

// The floor table: the remote text "ad_unit_bidfloor_dictionary", one "id,floor" per line. Lines that
// do not read as such are skipped; a later line for an id replaces an earlier one.
class AdUnitEcpmDictionary : public IAdEcpmProvider {
public:
    static constexpr const char* AD_UNIT_BIDFLOOR_DICTIONARY_KEY = "ad_unit_bidfloor_dictionary";

    // Reads the remote table; empty without remote configuration or value.
    AdUnitEcpmDictionary();
    // Reads the given table text.
    explicit AdUnitEcpmDictionary(std::string_view table);

    double GetEcpm(std::string_view adUnitId) const override;
    const std::map<std::string, double, std::less<>>& Floors() const { return adUnitFloorDictionary; }

private:
    std::map<std::string, double, std::less<>> adUnitFloorDictionary;  // ad-unit id -> floor
};

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
