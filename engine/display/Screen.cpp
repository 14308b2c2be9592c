/*
 * Holds the display's values in a single state object that the static getters and setters share.
 * SetResolution and SetDpi correct bad input before storing it, so the getters can return what is
 * stored without checks.
 */
#include "engine/display/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ResettableState.h"

namespace engine {

namespace {
struct ScreenState {
    int width = 1080;                 // pixels
    int height = 1920;                // pixels
    float dpi = Screen::kDefaultDpi;  // dots per inch
    std::optional<Rect> safeArea;     // none = the whole screen
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

ScreenState& State() {
    return ResettableState<ScreenState>();
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}
ScreenOrientation Screen::orientation() {
    return State().orientation;
}

Rect Screen::safeArea() {
    const ScreenState& s = State();
    // Worked out at each call, so with no area set, SetResolution(800, 600) makes this 0, 0, 800,
    // 600 at once. An area that was set is returned as given, even after the resolution changes.
    return s.safeArea.value_or(Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)));
}

void Screen::SetResolution(int width, int height) {
    ScreenState& s = State();
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
}

void Screen::SetDpi(float dpi) {
    // The finite check also turns away infinity, which would pass the test for being positive.
    State().dpi = std::isfinite(dpi) && dpi > 0.0f ? dpi : kDefaultDpi;
}
void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}
void Screen::ClearSafeArea() {
    State().safeArea.reset();
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}
void Screen::Reset() {
    State() = ScreenState();
}

}  // namespace engine
