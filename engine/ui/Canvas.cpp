/*
 * Fits root canvases to the screen or to a camera's view, and finds the canvas above each one.
 * UpdateRootCanvases goes through the enabled canvases, runs each root's scaler and then
 * FitToScreen, which writes the RectTransform. The parent canvas and scaler are kept together with
 * the GraphicRegistry version they were found at, so code that changes which canvases exist, are
 * enabled or sit above one another has to call CanvasesChanged.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ResettableState.h"
#include "engine/display/Screen.h"
#include "engine/log/Debug.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
struct ActiveCanvases {
    std::vector<Canvas*> canvases;  // enabled canvases
};

std::vector<Canvas*>& Active() {
    return ResettableState<ActiveCanvases>().canvases;
}

// The walk starts at the parent, so a canvas does not find itself, and it passes over a disabled
// canvas to look further up.
Canvas* FindParentCanvas(const Canvas& canvas) {
    Transform* p = canvas.transform()->parent();
    for (; p; p = p->parent())
        if (Canvas* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}
}  // namespace

Canvas::Canvas() {
    GraphicRegistry::CanvasesChanged();
}

Canvas::~Canvas() {
    GraphicRegistry::CanvasesChanged();
}

Canvas* Canvas::parentCanvas() const {
    // A canvas that is not enabled hears of no change, so it looks again.
    if (!isActiveAndEnabled()) return FindParentCanvas(*this);
    if (m_LookupVersion != GraphicRegistry::canvasesVersion()) {
        m_ParentCanvas = FindParentCanvas(*this);
        m_Scaler = GetComponent<CanvasScaler>();
        m_LookupVersion = GraphicRegistry::canvasesVersion();
    }
    return m_ParentCanvas;
}

CanvasScaler* Canvas::scaler() const {
    if (!isActiveAndEnabled()) return GetComponent<CanvasScaler>();
    // Called only to refresh m_Scaler, which is looked up together with the parent.
    parentCanvas();
    return m_Scaler;
}

void Canvas::SetRenderMode(RenderMode mode) {
    m_RenderMode = mode;
    FitToScreen();
}

void Canvas::SetOverrideSorting(bool value) {
    if (value == m_OverrideSorting) return;
    m_OverrideSorting = value;
    GraphicRegistry::CanvasesChanged();
}

void Canvas::SetScaleFactor(float factor) {
    // The negated test also rejects NaN. FitToScreen divides by this factor, so it has to stay
    // positive.
    if (!(factor > 0.0f) || factor == m_ScaleFactor) return;
    m_ScaleFactor = factor;
    FitToScreen();
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return c;
}

int Canvas::effectiveSortingOrder() const {
    const Canvas* c = this;
    // Climbs until a canvas overrides sorting or has no parent. A plain canvas inside an
    // overriding one of order 5 gets 5, whatever the root's order is.
    while (!c->m_OverrideSorting) {
        const Canvas* p = c->parentCanvas();
        if (!p) break;
        c = p;
    }
    return c->m_SortingOrder;
}

Camera* Canvas::eventCamera() const {
    const Canvas* c = this;
    while (const Canvas* p = c->parentCanvas()) c = p;
    // The topmost canvas decides both mode and camera; a nested canvas's own settings are not
    // consulted.
    return c->m_RenderMode == RenderMode::ScreenSpaceOverlay ? nullptr : c->worldCamera();
}

const std::vector<Canvas*>& Canvas::activeCanvases() {
    return Active();
}

void Canvas::OnEnable() {
    CanvasUpdateRegistry::EnsureHooked();
    if (!dynamic_cast<RectTransform*>(transform()))
        Debug::LogWarning("Canvas: its object has no RectTransform; add one before the canvas.", this);
    // Has to come before FitToScreen, whose isRootCanvas check could otherwise rely on a parent
    // found before this canvas was enabled.
    GraphicRegistry::CanvasesChanged();
    Active().push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    GraphicRegistry::CanvasesChanged();
    // The list holds raw pointers, so a canvas has to leave it before it is destroyed.
    std::erase(Active(), this);
}

void Canvas::OnTransformParentChanged() {
    GraphicRegistry::CanvasesChanged();
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdateRegistry::PerformUpdate();
}

void Canvas::UpdateRootCanvases() {
    const std::vector<Canvas*>& canvases = Active();
    // Indexing with a fresh size each time copes with a canvas being enabled during the loop, when
    // push_back could invalidate an iterator.
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* c = canvases[i];
        if (!c->isRootCanvas()) continue;
        // The scaler runs first so that a scale factor it sets is used by the fit in the same
        // pass.
        if (CanvasScaler* scaler = c->scaler(); scaler && scaler->isActiveAndEnabled()) scaler->Handle();
        c->FitToScreen();
    }
}

void Canvas::FitToScreen() {
    // The gameObject() test comes before isRootCanvas, which needs the transform to climb from.
    // Nested canvases keep the rect they were given.
    if (m_RenderMode == RenderMode::WorldSpace || !gameObject() || !isRootCanvas()) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    const Camera* camera = m_RenderMode == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    const Rect pixels =
        camera ? camera->pixelRect()
               : Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // A 1920x1080 screen at factor 2 gives a rect of 960x540 units, which the local scale of 2
    // turns back into pixels.
    const Vector2 size = pixels.size() / m_ScaleFactor;
    // With both anchors at one point the size delta is the full size. The comparisons keep a
    // repeated pass from rewriting values that already hold.
    if (!(rt->anchorMin() == Vector2::zero())) rt->SetAnchorMin(Vector2::zero());
    if (!(rt->anchorMax() == Vector2::zero())) rt->SetAnchorMax(Vector2::zero());
    if (!(rt->pivot() == Vector2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    // Overlay: world space is screen pixels. Camera: the canvas fills the camera's view at the plane
    // distance, so the camera projects it back onto the same pixels.
    Vector3 scale{m_ScaleFactor, m_ScaleFactor, 1.0f};
    Vector3 position{pixels.center().x, pixels.center().y, 0.0f};
    Quaternion rotation = Quaternion::identity();
    if (camera && pixels.height > 0.0f) {
        // Half the height the camera sees at the plane distance, in world units; in perspective it
        // grows with that distance.
        const float halfHeight =
            camera->orthographic()
                ? camera->orthographicSize()
                : std::tan(camera->fieldOfView() * Mathf::Deg2Rad * 0.5f) * m_PlaneDistance;
        // World units per canvas unit. Orthographic size 5, 1000 pixels and factor 2 give 0.02,
        // and the 500 unit high rect then spans 10, the whole view.
        const float s = 2.0f * halfHeight / pixels.height * m_ScaleFactor;
        scale = {s, s, s};
        position = camera->ViewportToWorldPoint({0.5f, 0.5f, m_PlaneDistance});
        rotation = camera->transform()->rotation();
    }
    if (!(rt->localScale() == scale)) rt->SetLocalScale(scale);
    if (!(rt->rotation() == rotation)) rt->SetRotation(rotation);
    if (!(rt->position() == position)) rt->SetPosition(position);
}

}  // namespace engine
