/*
 * Defines the pulse strengths and the interface for requesting a vibration.
 */
#pragma once

namespace platform {

enum class HapticStrength { Light, Medium, Heavy };

// Vibration pulses.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Pulse(HapticStrength strength) = 0;
};

}  // namespace platform
