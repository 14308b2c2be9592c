#pragma once

#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels and rect transforms. A null camera means overlay placement,
// where world space is screen pixels.
class RectTransformUtility {
public:
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // The same as a fraction of the screen's width and height.
    static Vector2 WorldToViewportPoint(const Camera* camera, Vector3 worldPoint);
    // The screen point in the rect's local space; none when the rect's plane is edge-on.
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                     Vector2 screenPoint,
                                                                     const Camera* camera);
    // The form with an out parameter, as call sites write it.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                     Vector2 screenPoint,
                                                                     const Camera* camera);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
};

}  // namespace engine
