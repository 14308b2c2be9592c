#pragma once

#include <functional>

#include "ads/Max/AdProvider/Base/IAdsUnitProvider.h"

namespace Morvik::Advertisement::Max {

class IInterstitialProvider : public IAdsUnitProvider {
public:
    // `onClose` runs exactly once; whether a show was started.
    virtual bool Show(std::function<void()> onClose) = 0;
};

}  // namespace Morvik::Advertisement::Max
