#pragma once

#include "engine/math/Rect.h"

namespace engine {
class RectTransform;
}

namespace Travion {

// Sides of the safe area a panel ignores.
enum class SafeAreaIgnore {
    NONE = 0,
    HEIGHT = 1,
    WIDTH = 2,
    TOP = 3,
    BOTTOM = 4,
    LEFT = 5,
    RIGHT = 6,
    ALL = 7
};

class ScreenSafeArea {
public:
    // Anchors the panel to the safe area (pixels, origin bottom-left) of the current screen.
    static void ApplySafeArea(engine::RectTransform* panel, engine::Rect safeArea, SafeAreaIgnore ignore);
};

}  // namespace Travion
