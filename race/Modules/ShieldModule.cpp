#include "race/Modules/ShieldModule.h"

namespace race {

void ShieldModule::UsingShield(int32_t) {}

void ShieldModule::UsingShieldHasDelay(int32_t) {}

bool ShieldModule::OnShieldHitObstacle() {
    if (!isUsingShield) return false;
    RemoveShield(true);
    return true;
}

void ShieldModule::RemoveShield(bool) {
    isUsingShield = false;
}

}  // namespace race
