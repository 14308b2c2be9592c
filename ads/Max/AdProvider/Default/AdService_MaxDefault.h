#pragma once

#include <memory>

#include "ads/Core/Ads/AdServiceBase.h"
#include "ads/Max/AdProvider/Default/AdMaxDefault.h"

namespace Morvik::Advertisement::Max::Default {

// The ad-service component over network A's default provider.
class AdService_MaxDefault : public AdServiceBase {
public:
    // Creates the provider with the ids of AdConfig_MaxDefault and starts it; once only.
    void Init() override;
    IAdProvider* Provider() const override { return provider.get(); }

private:
    std::unique_ptr<AdMaxDefault> provider;  // none before Init
};

}  // namespace Morvik::Advertisement::Max::Default
