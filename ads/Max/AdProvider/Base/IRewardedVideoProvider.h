#pragma once

#include <functional>

#include "ads/Max/AdProvider/Base/IAdsUnitProvider.h"

namespace Morvik::Advertisement::Max {

class IRewardedVideoProvider : public IAdsUnitProvider {
public:
    // `onReceive` runs only when the reward is granted; whether a show was started.
    virtual bool Show(std::function<void()> onReceive) = 0;
};

}  // namespace Morvik::Advertisement::Max
