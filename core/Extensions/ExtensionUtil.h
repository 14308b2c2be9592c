#pragma once

#include "engine/math/Vector.h"

namespace core {

class ExtensionUtil {
public:
    // minMax.x <= value <= minMax.y.
    static bool IsWithinApprox(engine::Vector2 minMax, float value) { return minMax.x <= value && value <= minMax.y; }
    // True when the device reports carrier data or a local network.
    static bool IsConnectInternet();
};

}  // namespace core
