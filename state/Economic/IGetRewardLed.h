#pragma once

#include "state/VehicleDatabase/RarityPick.h"

namespace state {

class VehicleLedDataSO;

// The LED kit a reward offers.
class IGetRewardLed {
public:
    virtual ~IGetRewardLed() = default;
    virtual RewardPick<VehicleLedDataSO> GetLedReward() = 0;
};

}  // namespace state
