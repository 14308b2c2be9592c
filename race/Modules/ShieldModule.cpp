#include "race/Modules/ShieldModule.h"

namespace race {

void ShieldModule::UsingShield(int32_t) {}

void ShieldModule::UsingShieldHasDelay(int32_t) {}

bool ShieldModule::OnShieldHitObstacle() {
    return false;
}

void ShieldModule::RemoveShield(bool) {
    isUsingShield = false;
}

}  // namespace race
