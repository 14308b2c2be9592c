/*
 * Keeps the chosen speed unit in a static flag, mirrored to the preferences on each change and
 * read back by SetUp.
 */
#include "core/GameUtilities/SpeedUnitsUtility.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "platform/prefs/PlayerPrefs.h"

namespace core {
namespace {
constexpr const char* kPreference = "runtime.speed_units";
}

// A missing preference reads as 0 and so means MPH; a stored value other than 0 means km/h.
void SpeedUnitsUtility::SetUp() { s_UseMPH = platform::PlayerPrefs::GetInt(kPreference, 0) == 0; }

void SpeedUnitsUtility::ChangeToMPH() {
    s_UseMPH = true;
    platform::PlayerPrefs::SetInt(kPreference, 0);
}

void SpeedUnitsUtility::ChangeToKmPerHour() {
    s_UseMPH = false;
    platform::PlayerPrefs::SetInt(kPreference, 1);
}

int SpeedUnitsUtility::Convert(int kmPerHour) {
    if (!s_UseMPH) return kmPerHour;
    // 100 km/h gives 62.137, shown as 62.
    const float miles = static_cast<float>(kmPerHour) * 0.6213712f;
    return engine::Mathf::RoundToInt(miles);
}

}  // namespace core
