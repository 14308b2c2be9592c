#pragma once

#include "services/Core/Utility/ServiceLocator/IGlobalService.h"

namespace Morvik::Advertisement {

// Whether interstitial units may load now.
class IAdInterstitialLoadPermission : public IGlobalService<IAdInterstitialLoadPermission> {
public:
    virtual ~IAdInterstitialLoadPermission() = default;
    virtual bool CanLoad() const = 0;
};

}  // namespace Morvik::Advertisement
