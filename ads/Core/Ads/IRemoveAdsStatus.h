#pragma once

#include "services/Core/Utility/ServiceLocator/IGlobalService.h"

namespace Morvik::Advertisement {

// The player's remove-ads flag; the game state registers it globally.
class IRemoveAdsStatus : public IGlobalService<IRemoveAdsStatus> {
public:
    virtual ~IRemoveAdsStatus() = default;
    virtual bool IsRemoveAds() const = 0;
};

}  // namespace Morvik::Advertisement
