#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view of the scene: perspective or orthographic projection into a viewport rectangle of the
// screen or of a target texture. Viewport points run 0..1 from the bottom-left of the viewport with
// z the distance along the camera's forward; screen points are pixels from the output's bottom-left.
class Camera : public Component {
public:
    // The first enabled camera tagged "MainCamera", or none.
    static Camera* main();
    // Enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();
    // The camera being rendered: the main camera, else the first enabled one; none without cameras.
    static Camera* current();

    float fieldOfView() const { return m_FieldOfView; }
    // Vertical, in degrees, clamped to [0.00001, 179].
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float distance) { m_Near = distance; }
    float farClipPlane() const { return m_Far; }
    void SetFarClipPlane(float distance) { m_Far = distance; }
    bool orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    // Half the vertical view height in world units.
    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    // Normalised viewport rectangle within the output.
    Rect rect() const { return m_Rect; }
    void SetRect(Rect rect) { m_Rect = rect; }
    // The viewport in output pixels.
    Rect pixelRect() const;
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;
    float depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    int32_t cullingMask() const { return m_CullingMask; }
    void SetCullingMask(int32_t mask) { m_CullingMask = mask; }
    CameraClearFlags clearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    Color backgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color color) { m_BackgroundColor = color; }
    RenderTexture* targetTexture() const { return m_Target.Get(); }
    void SetTargetTexture(RenderTexture* texture) { m_Target = texture; }
    // Width over height of the viewport, unless set explicitly.
    float aspect() const;
    void SetAspect(float aspect) { m_Aspect = aspect; }
    void ResetAspect() { m_Aspect = 0.0f; }

    // World to camera space: x right, y up, looking down -z; scale is ignored.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // The camera's placement and view extents read once, to project many points.
    struct ViewportProjection {
        Vector3 position;            // the camera's world position
        Quaternion inverseRotation;  // world to camera rotation
        Vector2 halfExtents;         // see HalfExtents
        bool orthographic = false;   // projection kind
        Vector3 WorldToViewportPoint(Vector3 world) const;
    };
    ViewportProjection viewportProjection() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through a screen pixel.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // Renders once now, outside the frame loop, through the drawing backend (headless: only counted).
    void Render();
    int32_t renderRequests() const { return m_RenderRequests; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 OutputSize() const;
    // Half extents of the view at distance 1 (perspective) or in world units (orthographic).
    Vector2 HalfExtents() const;

    float m_FieldOfView = 60.0f;                                         // vertical degrees
    float m_Near = 0.3f;                                                 // near clip distance
    float m_Far = 1000.0f;                                               // far clip distance
    bool m_Orthographic = false;                                         // projection kind
    float m_OrthographicSize = 5.0f;                                     // half view height
    Rect m_Rect{0, 0, 1, 1};                                             // normalised viewport
    float m_Depth = 0.0f;                                                // draw order among cameras
    int32_t m_CullingMask = -1;                                          // layers drawn
    CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;            // what clears the view
    Color m_BackgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};  // solid clear colour
    Ref<RenderTexture> m_Target;                                         // none = the screen
    float m_Aspect = 0.0f;         // explicit aspect, 0 = from the viewport
    int32_t m_RenderRequests = 0;  // Render calls
};

}  // namespace engine
