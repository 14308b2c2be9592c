#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace race {

// The player's one-hit protection with its on-car display. Only the operations the player's driver
// forwards are here so far; no shield goes up yet.
class ShieldModule : public engine::Component {
public:
    // Puts a shield up for a wallet balance (nothing at 0 or less).
    void UsingShield(int32_t balance);
    // The same half a second later.
    void UsingShieldHasDelay(int32_t balance);
    // A hit meets the shield: true when a shield was up, which the hit spends.
    bool OnShieldHitObstacle();
    // Takes the shield down, after half a second with hasDelay.
    void RemoveShield(bool hasDelay);

    bool isUsingShield = false;  // a shield is up
};

}  // namespace race
