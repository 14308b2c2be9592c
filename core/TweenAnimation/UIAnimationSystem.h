#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace core {

// Conversions from screen and viewport points to a canvas's local points, measured from its centre.
class UIAnimationSystem {
public:
    static std::vector<engine::Vector3> ScreenPointToLocalPoint(
        engine::Vector2 referenceResolution, engine::Vector2 canvasRectSize,
        std::span<const engine::Vector3> screenPoints);
    static engine::Vector3 ScreenPointToLocalPoint(engine::Vector2 referenceResolution,
                                                   engine::Vector2 canvasRectSize,
                                                   engine::Vector3 screenPoint);
    static engine::Vector3 ViewportToLocalPoint(engine::Vector2 canvasRectSize, engine::Vector3 viewport);
};

}  // namespace core
