#pragma once

#include <string>
#include <vector>

namespace Morvik::Advertisement::Max::BidfloorSuper {

// The ids of one format's ladder: a default unit and the bid-floor units.
struct AdUnitConfig_BidfloorSuper {
    std::string DefaultId;                 // the unit kept loaded
    std::vector<std::string> BidfloorIds;  // units with a price floor, in any order

    // DefaultId, then every bid-floor id.
    std::vector<std::string> AllIds() const {
        std::vector<std::string> ids{DefaultId};
        ids.insert(ids.end(), BidfloorIds.begin(), BidfloorIds.end());
        return ids;
    }

    bool operator==(const AdUnitConfig_BidfloorSuper&) const = default;
};

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
