/*
 * Turns a safe area in pixels into anchors, which are fractions of the screen size, and moves the
 * ignored sides to the screen edge before setting them on the panel.
 */
#include "flow/Runtime/Components/ScreenSafeArea.h"

#include "engine/display/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Travion {

void ScreenSafeArea::ApplySafeArea(engine::RectTransform* panel, engine::Rect safeArea,
                                   SafeAreaIgnore ignore) {
    // ALL leaves the panel's anchors as they are rather than stretching them to the full screen.
    if (!panel || ignore == SafeAreaIgnore::ALL) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // On a screen 2000 pixels high, a safe area with y 100 and height 1800 gives bottom 0.05 and
    // top 0.95; with TOP ignored, top becomes 1.
    const float left = safeArea.x / w;
    const float right = (safeArea.x + safeArea.width) / w;
    const float bottom = safeArea.y / h;
    const float top = (safeArea.y + safeArea.height) / h;
    engine::Vector2 min{left, bottom};
    engine::Vector2 max{right, top};
    switch (ignore) {
        case SafeAreaIgnore::HEIGHT:
            min.y = 0;
            max.y = 1;
            break;
        case SafeAreaIgnore::WIDTH:
            min.x = 0;
            max.x = 1;
            break;
        case SafeAreaIgnore::TOP:
            max.y = 1;
            break;
        case SafeAreaIgnore::BOTTOM:
            min.y = 0;
            break;
        case SafeAreaIgnore::LEFT:
            min.x = 0;
            break;
        case SafeAreaIgnore::RIGHT:
            max.x = 1;
            break;
        default:
            break;
    }
    panel->SetAnchorMin(min);
    panel->SetAnchorMax(max);
}

}  // namespace Travion
