/*
 * Declares the interface through which callers report events and ad revenue, so that they depend
 * on no particular attribution client; MorvikAdjust implements it.
 */
#pragma once

#include <string_view>

#include "platform/attribution/IAttributionClient.h"
#include "services/Core/Utility/ServiceLocator/IGlobalService.h"

namespace Morvik {

// The SDK's attribution sink.
class IAdjustTracking : public IGlobalService<IAdjustTracking> {
public:
    virtual ~IAdjustTracking() = default;
    virtual void TrackEvent(std::string_view adjustToken) = 0;
    virtual void TrackAdRevenue(const platform::AdRevenueRecord& adRevenue) = 0;
};

}  // namespace Morvik
