#pragma once

#include "engine/core/Routine.h"

namespace core {

// The tap-to-continue control as screens use it.
class ITapToContinue {
public:
    virtual ~ITapToContinue() = default;
    // Waits the given real seconds, then shows the control and lets it take taps.
    virtual engine::Routine IEShowEnableClickRealTime(float seconds) = 0;
    virtual void Hide() = 0;
};

}  // namespace core
