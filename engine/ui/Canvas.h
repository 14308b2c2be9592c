#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace engine {

class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A root overlay canvas covers the screen: its rect is the screen size divided
// by the scale factor, and its world space is screen pixels. A screen-space camera canvas covers its
// camera's viewport instead, placed at the plane distance in front of the camera (without a camera it
// acts as an overlay). A world-space canvas is placed by hand and hit through its camera.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // A nested canvas with override sorting uses its own order instead of its root's.
    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value);
    // The camera (owned by the scene); null reads as none.
    Camera* worldCamera() const { return m_WorldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { m_WorldCamera = camera; }
    float planeDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance) { m_PlaneDistance = distance; }
    float scaleFactor() const { return m_ScaleFactor; }
    // A factor that is not positive is ignored.
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { m_ReferencePixelsPerUnit = value; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The order raycasts and drawing use: the own order for a root or an overriding canvas, else the
    // parent's.
    int effectiveSortingOrder() const;
    // The camera that screen points of this canvas are seen through (null for an overlay).
    Camera* eventCamera() const;

    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& activeCanvases();
    // Brings root canvases, layouts and graphics up to date now.
    static void ForceUpdateCanvases();
    // Root canvases follow the screen and their scalers.
    static void UpdateRootCanvases();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    void FitToScreen();
    // The nearest enabled canvas above; kept while this canvas is enabled and canvases do not change.
    Canvas* parentCanvas() const;
    // The first scaler on this object, kept the same way.
    CanvasScaler* scaler() const;

    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;  // placement
    int m_SortingOrder = 0;                                    // higher draws on top
    bool m_OverrideSorting = false;                            // a nested canvas sorts by itself
    Ref<Camera> m_WorldCamera;                                 // camera for camera and world modes
    float m_PlaneDistance = 100.0f;                            // camera-mode distance
    float m_ScaleFactor = 1.0f;                                // canvas units to pixels
    float m_ReferencePixelsPerUnit = 100.0f;                   // sprite pixels per canvas unit at scale 1
    mutable Canvas* m_ParentCanvas = nullptr;                  // the enabled canvas above, when found
    mutable CanvasScaler* m_Scaler = nullptr;                  // the scaler on this object, when found
    mutable uint64_t m_LookupVersion = 0;                      // canvases' version both were found at
};

}  // namespace engine
