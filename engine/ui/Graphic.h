#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Base of everything drawn on a canvas: a colour, a material, whether it takes raycasts, and dirty
// marks that the canvas update turns into a rebuild.
class Graphic : public Component, public IRectTransformListener {
public:
    Color color() const { return m_Color; }
    void SetColor(Color color);
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }
    // The material (an asset); null draws with the default.
    Material* material() const { return m_Material.Get(); }
    void SetMaterial(Material* material);

    RectTransform* rectTransform() const;
    // The nearest enabled canvas on or above this object.
    Canvas* canvas() const;
    // The canvases a raycast sees this graphic through: the root canvas whose tree draws it (null when
    // none does, as under a disabled canvas) and the canvas whose sorting order it takes.
    struct CanvasPlacement {
        Canvas* root = nullptr;
        Canvas* sorting = nullptr;
    };
    // Kept until canvases change; read it only while the graphic is enabled.
    const CanvasPlacement& canvasPlacement() const;
    // The colour's alpha times the canvas groups' alpha above.
    float inheritedAlpha() const;

    void SetAllDirty();
    void SetLayoutDirty();
    void SetVerticesDirty();
    void SetMaterialDirty();
    bool verticesDirty() const { return m_VerticesDirty; }
    bool materialDirty() const { return m_MaterialDirty; }
    // Counts rebuilds of the vertices (tests and renderers see that something changed).
    uint64_t verticesVersion() const { return m_VerticesVersion; }

    // Whether a pointer at the screen point may hit this graphic: raycast filters on the way up
    // (canvas groups, masks) are asked; the walk stops at a canvas with override sorting.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // Rebuilds what is dirty; called by the canvas update.
    virtual void Rebuild();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

protected:
    // Rebuild the vertices (a text rebuilds its glyph quads).
    virtual void UpdateGeometry() {}

private:
    void QueueRebuild();

    Color m_Color = Color::white();  // tint
    bool m_RaycastTarget = true;     // takes pointer hits
    Ref<Material> m_Material;        // an asset
    bool m_VerticesDirty = true;     // vertices to rebuild
    bool m_MaterialDirty = true;     // material to apply
    bool m_Queued = false;           // waiting in the canvas update
    uint64_t m_VerticesVersion = 0;  // vertex rebuilds so far
    mutable CanvasPlacement m_Placement;     // the canvases raycasts see it through
    mutable uint64_t m_PlacementVersion = 0;  // the canvases' version it was found at; 0 for none
};

}  // namespace engine
