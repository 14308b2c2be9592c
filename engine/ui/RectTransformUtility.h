#pragma once

#include <functional>
#include <optional>

#include "engine/math/Vector.h"

namespace engine {

class Component;
class RectTransform;

// A ray in world space.
struct WorldRay {
    Vector3 origin;     // start
    Vector3 direction;  // unit length
};

// Conversions between screen pixels and rect transforms. A null camera means overlay placement,
// where world space is screen pixels; a camera is projected through the installed projection.
class RectTransformUtility {
public:
    // How a camera component maps points; installed by the render layer.
    struct CameraProjection {
        std::function<Vector3(const Component& camera, Vector3 world)> worldToScreen;
        std::function<WorldRay(const Component& camera, Vector2 screen)> screenPointToRay;
    };
    static void SetCameraProjection(CameraProjection projection);

    static WorldRay ScreenPointToRay(const Component* camera, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Component* camera, Vector3 worldPoint);
    // The screen point in the rect's local space; none when the rect's plane is edge-on.
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                     const Component* camera);
    // The form with an out parameter, as call sites write it.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Component* camera, Vector2& localPoint);
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                     const Component* camera);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Component* camera = nullptr);
};

}  // namespace engine
