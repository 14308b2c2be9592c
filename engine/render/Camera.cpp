/*
 * Converts points between world, viewport and screen space, and supplies the camera's matrices and
 * rays. The conversions share HalfExtents for the view size and pixelRect for the output area, so
 * a change to field of view, rectangle or target shows up in the next call. Enabling a camera
 * registers it with RenderSystem, whose list the static lookups search.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/display/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
// Keeps divisions by a depth of 0 finite.
float SafeDepth(float depth) {
    constexpr float kTiny = 1e-7f;
    // copysign keeps the side of the camera, so a tiny negative depth stays negative.
    return std::fabs(depth) < kTiny ? std::copysign(kTiny, depth) : depth;
}
}  // namespace

Camera* Camera::main() {
    for (Camera* camera : RenderSystem::cameras())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return RenderSystem::cameras();
}

Camera* Camera::current() {
    // Falls back to the first registered camera when none carries the main tag, and to null when
    // none is registered.
    if (Camera* camera = main()) return camera;
    const auto& cameras = RenderSystem::cameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::Render() {
    // Counted even when there is no backend to draw with.
    ++m_RenderRequests;
    if (IRenderBackend* backend = RenderSystem::backend()) backend->RenderCamera(*this);
}

void Camera::SetFieldOfView(float degrees) {
    // The limits keep the tangent of the half angle positive and finite; 179 degrees gives a half
    // angle of 89.5.
    m_FieldOfView = Mathf::Clamp(degrees, 0.00001f, 179.0f);
}

Vector2 Camera::OutputSize() const {
    if (const RenderTexture* target = m_Target.Get())
        return {static_cast<float>(target->width()), static_cast<float>(target->height())};
    // A screen size of 0 is raised to 1 so that it cannot produce an empty output by itself.
    return {static_cast<float>(std::max(Screen::width(), 1)), static_cast<float>(std::max(Screen::height(), 1))};
}

Rect Camera::pixelRect() const {
    const Vector2 size = OutputSize();
    // m_Rect holds fractions of the output: a width of 0.5 on 1920 pixels gives 960.
    return {m_Rect.x * size.x, m_Rect.y * size.y, m_Rect.width * size.x, m_Rect.height * size.y};
}

int32_t Camera::pixelWidth() const {
    return static_cast<int32_t>(std::lround(pixelRect().width));
}
int32_t Camera::pixelHeight() const {
    return static_cast<int32_t>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    // A positive m_Aspect overrides the ratio; otherwise it follows the pixel rectangle, or is 1
    // when that has no height.
    if (m_Aspect > 0.0f) return m_Aspect;
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Vector2 Camera::HalfExtents() const {
    // For perspective this is the half height at depth 1, to be scaled by depth: 90 degrees gives
    // 1. For orthographic it is the same at every depth.
    const float halfHeight =
        m_Orthographic ? m_OrthographicSize : std::tan(m_FieldOfView * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Uses unit scale, so scaling the camera's object does not distort the view.
    Matrix4x4 view =
        Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
    // Flips depth so points in front of the camera have negative z in view space, unlike the
    // viewport functions, which report depth in front as positive.
    for (int column = 0; column < 4; ++column) view(2, column) = -view(2, column);
    return view;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!m_Orthographic) return Matrix4x4::Perspective(m_FieldOfView, aspect(), m_Near, m_Far);
    const Vector2 half = HalfExtents();
    return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, m_Near, m_Far);
}

Camera::ViewportProjection Camera::viewportProjection() const {
    // A snapshot: many points can be projected without recomputing the camera's values, but later
    // camera changes are not reflected in it.
    return {.position = transform()->position(),
            .inverseRotation = Quaternion::Inverse(transform()->rotation()),
            .halfExtents = HalfExtents(),
            .orthographic = m_Orthographic};
}

Vector3 Camera::ViewportProjection::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = inverseRotation * (world - position);
    const float scale = orthographic ? 1.0f : SafeDepth(local.z);
    // With half extents of 1, a perspective local point (1, 0, 2) maps to x = 1 / 2 * 0.5 + 0.5 =
    // 0.75 and y = 0.5. Behind the camera z is negative and x and y are mirrored, so check z
    // before using them.
    return {local.x / (scale * halfExtents.x) * 0.5f + 0.5f, local.y / (scale * halfExtents.y) * 0.5f + 0.5f,
            local.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return viewportProjection().WorldToViewportPoint(world);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfExtents();
    // The inverse needs the depth in viewport.z; in perspective a depth of 0 collapses every point
    // to the camera position.
    const float scale = m_Orthographic ? 1.0f : viewport.z;
    const Vector3 local{(viewport.x * 2.0f - 1.0f) * half.x * scale,
                        (viewport.y * 2.0f - 1.0f) * half.y * scale, viewport.z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    // An empty rectangle divides by 1 instead of 0.
    const float w = pixels.width != 0.0f ? pixels.width : 1.0f;
    const float h = pixels.height != 0.0f ? pixels.height : 1.0f;
    return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // Rays start on the near plane, not at the camera.
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, m_Near});
    if (m_Orthographic) return {origin, transform()->forward()};
    // Perspective rays fan out from the camera position through the near-plane point, while
    // orthographic ones all run along forward. The difference is not normalised here.
    return {origin, origin - transform()->position()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::OnEnable() {
    RenderSystem::Add(this);
}
void Camera::OnDisable() {
    // The list holds plain pointers, so a camera has to leave it when disabled.
    RenderSystem::Remove(this);
}

}  // namespace engine
