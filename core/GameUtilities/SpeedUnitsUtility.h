#pragma once

#include <string>

namespace core {

// The speed unit the player chose, saved as preference "runtime.speed_units" (0 = MPH, 1 = km/h).
class SpeedUnitsUtility {
public:
    static void SetUp();
    static void ChangeToMPH();
    static void ChangeToKmPerHour();
    static bool UseMPH() { return s_UseMPH; }
    static std::string UnitsString() { return s_UseMPH ? "MPH" : "KM/H"; }
    // The value to show for a speed in km/h: miles rounded half to even, or the value unchanged.
    static int Convert(int kmPerHour);

private:
    static inline bool s_UseMPH = true;  // miles per hour until SetUp reads the preference
};

}  // namespace core
