/*
 * Measures a home-screen control so that a popup can be told where it sits and how large it is.
 */
#include "menus/Home/HomeViewport.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "flow/Runtime/Components/FlowUICamera.h"

namespace menus {

engine::Vector2 HomeViewportPoint(const engine::RectTransform& control) {
    const engine::Camera* camera = Travion::FlowUICamera::instance();
    if (!camera) return {0.5f, 0.5f};
    // The depth in z is dropped, as only the place on the screen is wanted.
    const engine::Vector3 point = camera->WorldToViewportPoint(control.position());
    return {point.x, point.y};
}

engine::Vector2 HomeControlSize(const engine::RectTransform& control) {
    const engine::Rect rect = control.rect();
    return {rect.width, rect.height};
}

}  // namespace menus
