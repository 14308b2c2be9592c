#pragma once

#include "ads/Core/Ads/AdEnums.h"
#include "ads/Max/Common/AdCallback.h"

namespace Morvik::Advertisement::Max {

// Base of network A's per-format providers: opens and advances the format's opportunity around every
// load and show. Providers pass OpportunitySuccess as a unit's load-success callback and the two
// OpportunityShow handlers as its show callbacks.
class AdProviderBase {
public:
    virtual ~AdProviderBase() = default;
    virtual EAdFormat Format() const = 0;
    // The provider has an advert ready to show.
    virtual bool IsOpportunitySuccess() const = 0;

    // A new opportunity, answered at once with "sdk_success" when an advert is ready.
    void StartOpportunity();
    void CheckOpportunitySuccess();
    void OpportunitySuccess(const AdInfo* info);
    // "show_success", then the next opportunity.
    void OpportunityShowSuccess(const AdInfo* info);
    // "show_fail" with the error texts, then the next opportunity; nothing without error information.
    void OpportunityShowFail(const ErrorInfo* error);
};

}  // namespace Morvik::Advertisement::Max
