/*
 * Tracks what changed on a graphic, queues it for rebuilding, and answers where it sits among the
 * canvases and whether a point hits it. Changes raise dirty flags and go through QueueRebuild;
 * CanvasUpdateRegistry later calls Rebuild, which clears them and refreshes the geometry. Canvas
 * placement is cached against the registry's version, while Raycast walks the parents on each
 * call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

const Graphic::CanvasPlacement& Graphic::canvasPlacement() const {
    const uint64_t version = GraphicRegistry::canvasesVersion();
    // The cached placement holds until the registry's version moves; OnEnable and
    // OnTransformParentChanged store 0 to drop it sooner.
    if (m_PlacementVersion == version) return m_Placement;
    m_PlacementVersion = version;
    // The tree walk from a root canvas stops at a disabled canvas and takes the order of the nearest
    // canvas that overrides sorting.
    m_Placement = {};
    bool disabledBelow = false;
    bool blocked = false;
    for (Transform* t = transform(); t; t = t->parent()) {
        Canvas* c = t->gameObject()->GetComponent<Canvas>();
        if (!c) continue;
        if (!c->enabled()) {
            disabledBelow = true;
            continue;
        }
        // A disabled canvas cuts the graphic off only if an enabled one lies above it; one above
        // the topmost enabled canvas changes nothing.
        blocked = blocked || disabledBelow;
        // Overwritten at each enabled canvas, so the topmost ends up as root, while sorting keeps
        // the first match, the nearest.
        m_Placement.root = c;
        if (!m_Placement.sorting && c->overrideSorting()) m_Placement.sorting = c;
    }
    if (blocked) m_Placement = {};
    if (!m_Placement.sorting) m_Placement.sorting = m_Placement.root;
    return m_Placement;
}

float Graphic::inheritedAlpha() const {
    return m_Color.a * CanvasGroup::GroupAlpha(gameObject());
}

void Graphic::SetColor(Color color) {
    if (color.r == m_Color.r && color.g == m_Color.g && color.b == m_Color.b && color.a == m_Color.a) return;
    m_Color = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(Material* material) {
    if (material == m_Material.Get()) return;
    m_Material = material;
    SetMaterialDirty();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetVerticesDirty() {
    m_VerticesDirty = true;
    QueueRebuild();
}

void Graphic::SetMaterialDirty() {
    m_MaterialDirty = true;
    QueueRebuild();
}

void Graphic::QueueRebuild() {
    // A disabled graphic keeps its dirty flags without being queued; OnEnable marks everything
    // again.
    if (m_Queued || !isActiveAndEnabled()) return;
    m_Queued = true;
    CanvasUpdateRegistry::RegisterGraphicForRebuild(this);
}

void Graphic::Rebuild() {
    m_Queued = false;
    if (m_VerticesDirty) {
        // Cleared before UpdateGeometry, as m_Queued is, so that a change made during it queues
        // another rebuild instead of being lost.
        m_VerticesDirty = false;
        UpdateGeometry();
        ++m_VerticesVersion;
    }
    m_MaterialDirty = false;
}

void Graphic::OnEnable() {
    m_Queued = false;
    m_PlacementVersion = 0;
    GraphicRegistry::Register(*this);
    SetAllDirty();
}

void Graphic::OnDisable() {
    GraphicRegistry::Unregister(*this);
    // SetLayoutDirty marks only active graphics, so the layout is marked here without that check.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnTransformParentChanged() {
    m_PlacementVersion = 0;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        bool continueTraversal = true;
        // True once a filter on this object refuses the point.
        const bool refused = t->gameObject()->AnyComponent([&](Component& component) {
            Component* c = &component;
            // A canvas with its own sorting ends the walk, but only after the filters on its
            // object have been asked.
            if (auto* nested = dynamic_cast<Canvas*>(c);
                nested && nested->enabled() && nested->overrideSorting())
                continueTraversal = false;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
            if (!filter || !c->isActiveAndEnabled()) return false;
            if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                // Once a group that ignores its parents is met, groups visited later are passed
                // over, but other filters still count. That group itself is still asked about the
                // point.
                if (ignoreParentGroups) return false;
                ignoreParentGroups = group->ignoreParentGroups();
            }
            return !filter->IsRaycastLocationValid(screenPoint, eventCamera);
        });
        if (refused) return false;
        if (!continueTraversal) break;
    }
    return true;
}

}  // namespace engine
