#pragma once

#include <cstdint>
#include <string>

#include "core/GameUtilities/ResidentDataAsset.h"
#include "engine/ui/Sprite.h"
#include "services/KestrunTracking/VehicleUnlockType.h"

namespace state {

class VehicleBodyDataSO;

using Kestrun::Tracking::VehicleUnlockType;

// A catalogue entry the player can own: a car body, colour, wheel set or LED kit.
class BaseVehicleDataSO : public core::ResidentDataAsset {
public:
    // Keeps the asset loaded and clears the owned flag.
    void OnObjectEnabled() override;
    virtual void Unlock() = 0;
    // Owned; the body matters only for colours.
    virtual bool IsUnlock(const VehicleBodyDataSO* body) const;

    std::string id;                                          // key in saves and lookups
    engine::Sprite* graphic = nullptr;                       // icon in lists and reward screens
    int32_t levelUnlock = 0;                                 // player level from which it can be obtained
    VehicleUnlockType unlockType = VehicleUnlockType::NONE;  // how it is obtained
    int32_t unlockCost = 0;                                  // cash for CASH, adverts for ADS
    int32_t rarity = 0;                                      // reward picks prefer the highest
    bool isUnlock = false;                                   // owned in every respect (run time)
};

}  // namespace state
