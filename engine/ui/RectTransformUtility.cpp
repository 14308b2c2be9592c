/*
 * Finds where a screen point lies on a rect by ray casting: the pixel becomes a ray, the ray is
 * cut with the rect's plane, and the hit is brought into the rect's local space, where the
 * containment test compares it with the local rectangle. A failed cut travels up through these
 * steps as an empty optional or false. The functions keep no state between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    // The ray runs parallel to the z axis, so wherever it meets the plane its x and y are still
    // the pixel position.
    return {{screenPoint.x, screenPoint.y, -100000.0f}, {0.0f, 0.0f, 1.0f}};
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera) {
        const Vector3 p = camera->WorldToScreenPoint(worldPoint);
        return {p.x, p.y};
    }
    return {worldPoint.x, worldPoint.y};
}

Vector2 RectTransformUtility::WorldToViewportPoint(const Camera* camera, Vector3 worldPoint) {
    const Vector2 screen = WorldToScreenPoint(camera, worldPoint);
    // The lower bound of 1 keeps the division defined while the screen reports a zero size.
    return {screen.x / static_cast<float>(std::max(Screen::width(), 1)),
            screen.y / static_cast<float>(std::max(Screen::height(), 1))};
}

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Vector3 normal = rect.rotation() * Vector3::back();
    const float facing = Vector3::Dot(ray.direction, normal);
    // A ray parallel to the plane has no single hit, and the division below would blow up.
    if (std::fabs(facing) < 1e-6f) return std::nullopt;
    // The normal's sign cancels out, so the rect can be hit from both sides. For a plane at z 0
    // and an overlay ray from z -100000, t is 100000.
    const float t = Vector3::Dot(rect.position() - ray.origin, normal) / facing;
    return ray.origin + ray.direction * t;
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
    const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world) return std::nullopt;
    const Vector3 local = rect.InverseTransformPoint(*world);
    return Vector2{local.x, local.y};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    if (!local) return false;
    // Written only on success; after a false return the caller's value is unchanged.
    localPoint = *local;
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    return local && rect.rect().Contains(*local);
}

}  // namespace engine
