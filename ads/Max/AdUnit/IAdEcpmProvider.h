#pragma once

#include <string_view>

#include "services/Core/Utility/ServiceLocator/IGlobalService.h"

namespace Morvik::Advertisement::Max::BidfloorSuper {

// The price floors of bid-floor ad-unit ids.
class IAdEcpmProvider : public IGlobalService<IAdEcpmProvider> {
public:
    virtual ~IAdEcpmProvider() = default;
    // The floor of the id; 0 when it has none.
    virtual double GetEcpm(std::string_view adUnitId) const = 0;
};

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
