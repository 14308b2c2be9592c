#pragma once

#include <memory>

#include "ads/Admob/AdAdmobDefault.h"
#include "ads/Core/Ads/AdServiceBase.h"

namespace Morvik::Advertisement::Admob {

// The ad-service component over network B's provider.
class MorvikAd_Admob : public AdServiceBase {
public:
    // Creates the provider with the ids of AdConfig_AdmobDefault and starts it; once only.
    void Init() override;
    IAdProvider* Provider() const override { return _provider.get(); }

private:
    std::unique_ptr<AdAdmobDefault> _provider;  // none before Init
};

}  // namespace Morvik::Advertisement::Admob
