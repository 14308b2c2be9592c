#pragma once

namespace race {

// The player's shield as a hit sees it.
class IPlayerShield {
public:
    virtual ~IPlayerShield() = default;
    // A hit meets the shield: true when a shield was up, which the hit spends.
    virtual bool OnShieldHitObstacle() = 0;
    // Puts a shield up for the wallet's shield balance.
    virtual void UsingShield() = 0;
};

}  // namespace race
