#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace engine {

// A transform with a rectangle laid out against its parent's rectangle: anchors (fractions of the
// parent rect), a pivot (fraction of its own rect), the pivot's offset from the anchor reference point
// (anchoredPosition) and the size beyond the anchors' span (sizeDelta).
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return m_Pivot; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 value);
    // The lower-left corner's offset from the lower-left anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    // The upper-right corner's offset from the upper-right anchor.
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space (the pivot at the origin).
    Rect rect() const;
    // Sets the size along one axis, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge and places the rect `inset` from it with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Corners bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // The parent as a rect transform, or null.
    RectTransform* parentRect() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPlacementChanged() override;

private:
    Vector2 ParentSize() const;
    // The anchor reference point in the parent's local space.
    Vector2 ReferencePoint() const;
    // Takes the anchored position from the local position when something else moved the transform.
    void Pull() const;
    // Writes the local position from the anchored position.
    void Push();
    // The rect or its placement against the parent changed: children follow, layout is marked.
    void RectChanged();

    Vector2 m_AnchorMin{0.5f, 0.5f};             // fraction of the parent rect
    Vector2 m_AnchorMax{0.5f, 0.5f};             // fraction of the parent rect
    Vector2 m_Pivot{0.5f, 0.5f};                 // fraction of the own rect
    Vector2 m_SizeDelta{100.0f, 100.0f};         // size beyond the anchors' span
    mutable Vector2 m_AnchoredPosition;          // pivot relative to the anchor reference point
    mutable Vector3 m_WrittenLocal;              // local position as last derived or written
    mutable bool m_Synced = false;               // m_WrittenLocal is meaningful
    mutable Transform* m_KnownParent = nullptr;  // parent at the last sync
    bool m_Writing = false;                      // inside Push
};

}  // namespace engine
