#pragma once

#include <vector>

#include "services/Core/Utility/ServiceLocator/IGlobalService.h"

namespace Morvik::Advertisement::Max {

class AdUnit;

// The rewarded units of the network A provider in use, for the debug panel.
class IDebuggerRewardProvider : public IGlobalService<IDebuggerRewardProvider> {
public:
    virtual ~IDebuggerRewardProvider() = default;
    virtual std::vector<AdUnit*> RewardIds() const = 0;
};

}  // namespace Morvik::Advertisement::Max
