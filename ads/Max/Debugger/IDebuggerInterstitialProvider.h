#pragma once

#include <vector>

#include "services/Core/Utility/ServiceLocator/IGlobalService.h"

namespace Morvik::Advertisement::Max {

class AdUnit;

// The interstitial units of the network A provider in use, for the debug panel.
class IDebuggerInterstitialProvider : public IGlobalService<IDebuggerInterstitialProvider> {
public:
    virtual ~IDebuggerInterstitialProvider() = default;
    virtual std::vector<AdUnit*> InterstitialIds() const = 0;
};

}  // namespace Morvik::Advertisement::Max
