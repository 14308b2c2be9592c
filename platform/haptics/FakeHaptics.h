#pragma once

#include "platform/fake/FakeService.h"
#include "platform/haptics/IHaptics.h"

namespace platform {

// Records every pulse ("Light", "Medium", "Heavy").
class FakeHaptics final : public IHaptics, public FakeService {
public:
    void Pulse(HapticStrength strength) override {
        Call("Pulse", {strength == HapticStrength::Light    ? "Light"
                       : strength == HapticStrength::Medium ? "Medium"
                                                            : "Heavy"});
    }
};

// A desktop has no vibration motor: pulses do nothing.
class LocalHaptics final : public IHaptics {
public:
    void Pulse(HapticStrength) override {}
};

}  // namespace platform
