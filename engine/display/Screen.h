#pragma once

#include <optional>

#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The display: pixel size, density, safe area and orientation. Headless it holds what tests or the
// window set; a reset restores the defaults (1080 x 1920 portrait, 96 dpi, the full screen as safe area).
class Screen {
public:
    static int width();
    static int height();
    // Dots per inch, never 0.
    static float dpi();
    // The safe area in pixels (origin bottom-left); the full screen unless one was set.
    static Rect safeArea();
    static ScreenOrientation orientation();

    // A size below 1 pixel is raised to 1.
    static void SetResolution(int width, int height);
    // A density that is not positive falls back to the default.
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    static void ClearSafeArea();
    static void SetOrientation(ScreenOrientation orientation);
    static void Reset();

    static constexpr float kDefaultDpi = 96.0f;
};

}  // namespace engine
