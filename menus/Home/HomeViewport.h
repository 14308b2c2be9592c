#pragma once

#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}

namespace menus {

// Where a home-screen control sits as the flow's UI camera sees it, from (0, 0) at the bottom left to
// (1, 1) at the top right; the middle when there is no camera.
engine::Vector2 HomeViewportPoint(const engine::RectTransform& control);

// The control's size in canvas units.
engine::Vector2 HomeControlSize(const engine::RectTransform& control);

}  // namespace menus
