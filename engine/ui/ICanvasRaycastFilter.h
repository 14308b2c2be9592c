#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Camera;

// A component that decides whether a pointer at a screen point may hit graphics at or below its object.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
