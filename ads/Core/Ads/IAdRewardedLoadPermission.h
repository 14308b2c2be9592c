#pragma once

#include "services/Core/Utility/ServiceLocator/IGlobalService.h"

namespace Morvik::Advertisement {

// Whether rewarded units may load now.
class IAdRewardedLoadPermission : public IGlobalService<IAdRewardedLoadPermission> {
public:
    virtual ~IAdRewardedLoadPermission() = default;
    virtual bool CanLoad() const = 0;
};

}  // namespace Morvik::Advertisement
