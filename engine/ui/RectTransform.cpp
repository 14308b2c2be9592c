/*
 * Keeps a rect's anchored position and its transform's local position in step. Pull derives the
 * anchored position after the local one was changed elsewhere; Push writes the local one from
 * anchors, pivot and anchored position. Setters that move the rect Pull first, change their
 * fields, then Push, and those that alter its shape end in RectChanged, which updates the
 * children, notifies listeners and marks layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Axis.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return Vector2::Scale(a, b);
}
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
// Room for the listeners of a changed rect; a call takes it out while it walks them, so a nested one
// makes its own.
std::vector<IRectTransformListener*>& SpareListeners() {
    static std::vector<IRectTransformListener*> spare;
    return spare;
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2::zero();
}

// With a parent spanning -100 to 100 and anchors at 0.25 and 0.75, low is -50 and high 50; a pivot
// of 0 gives -50. Without a parent the anchored position equals the local x and y.
Vector2 RectTransform::ReferencePoint() const {
    const RectTransform* p = parentRect();
    if (!p) return Vector2::zero();
    const Rect pr = p->rect();
    const Vector2 low = pr.min() + Mul(pr.size(), m_AnchorMin);
    const Vector2 high = pr.min() + Mul(pr.size(), m_AnchorMax);
    return low + Mul(high - low, m_Pivot);
}

void RectTransform::Pull() const {
    const Vector3 local = localPosition();
    // An unchanged local position means the stored anchored position still holds, even if the
    // reference point has since moved; RectChanged relies on this.
    if (m_Synced && Same(local, m_WrittenLocal)) return;
    m_AnchoredPosition = Vector2{local.x, local.y} - ReferencePoint();
    m_WrittenLocal = local;
    m_Synced = true;
    m_KnownParent = parent();
}

void RectTransform::Push() {
    const Vector3 local = localPosition();
    const Vector2 p = ReferencePoint() + m_AnchoredPosition;
    const Vector3 next{p.x, p.y, local.z};
    m_WrittenLocal = next;
    m_Synced = true;
    m_KnownParent = parent();
    if (Same(next, local)) return;
    // Makes OnPlacementChanged ignore the move made here.
    m_Writing = true;
    SetLocalPosition(next);
    m_Writing = false;
}

void RectTransform::OnPlacementChanged() {
    if (m_Writing) return;
    Transform* p = parent();
    if (!m_Synced || p == m_KnownParent) {
        Pull();
        return;
    }
    // Reparented: kept local values keep the anchored position; a kept world placement moves it.
    if (Same(localPosition(), m_WrittenLocal)) {
        Push();
    } else {
        m_Synced = false;
        Pull();
    }
    LayoutRebuilder::MarkLayoutForRebuild(parentRect());
    RectChanged();
}

void RectTransform::RectChanged() {
    for (Transform* child : children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt) continue;
        rt->Pull();
        rt->Push();
        // A child whose anchors coincide keeps its size whatever the parent's, so only its
        // position needed updating; stretched ones pass the change on.
        if (!(rt->m_AnchorMin == rt->m_AnchorMax)) rt->RectChanged();
    }
    if (GameObject* go = gameObject()) {
        std::vector<IRectTransformListener*> listeners = std::move(SpareListeners());
        go->GetComponents(listeners);
        for (IRectTransformListener* listener : listeners) listener->OnRectTransformDimensionsChange();
        SpareListeners() = std::move(listeners);
    }
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

Vector2 RectTransform::anchoredPosition() const {
    Pull();
    return m_AnchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Pull();
    m_AnchoredPosition = value;
    Push();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Pull();
    m_AnchorMin = value;
    Push();
    RectChanged();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Pull();
    m_AnchorMax = value;
    Push();
    RectChanged();
}

void RectTransform::SetPivot(Vector2 value) {
    Pull();
    m_Pivot = value;
    Push();
    RectChanged();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value.x == m_SizeDelta.x && value.y == m_SizeDelta.y) return;
    m_SizeDelta = value;
    RectChanged();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(m_SizeDelta, m_Pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(m_SizeDelta, Vector2::one() - m_Pivot);
}

// Moves the low corner and keeps the high one. With a pivot of 0.5, size delta 100 and position 0,
// the offsets are -50 and 50; setting -30 gives size 80 and position 10, and offsetMax stays 10 +
// 40 = 50. The offsetMin() call also does the Pull needed before the position changes.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    m_SizeDelta -= offset;
    m_AnchoredPosition += Mul(offset, Vector2::one() - m_Pivot);
    Push();
    RectChanged();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    m_SizeDelta += offset;
    m_AnchoredPosition += Mul(offset, m_Pivot);
    Push();
    RectChanged();
}

// The size delta is added to the span between the anchors: a parent 200 wide, anchors 0 and 1 and
// a delta of -20 give 180, and a pivot of 0.5 puts x from -90 to 90.
Rect RectTransform::rect() const {
    const Vector2 size = Mul(ParentSize(), m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    return Rect(-Mul(m_Pivot, size), size);
}

// Solves the size formula of rect() for the delta: a size of 150 with anchors spanning 100 of the
// parent needs 50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    Vector2 delta = m_SizeDelta;
    ui_axis::Set(
        delta, a,
        size - ui_axis::Get(ParentSize(), a) * (ui_axis::Get(m_AnchorMax, a) - ui_axis::Get(m_AnchorMin, a)));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Pull();
    ui_axis::Set(m_AnchorMin, axis, anchor);
    ui_axis::Set(m_AnchorMax, axis, anchor);
    ui_axis::Set(m_SizeDelta, axis, size);
    const float pivot = ui_axis::Get(m_Pivot, axis);
    // Top and right count inward as negative: inset 10, size 40 and pivot 0.5 give -30 there, and
    // 30 from the left or bottom.
    ui_axis::Set(m_AnchoredPosition, axis, end ? -inset - size * (1.0f - pivot) : inset + size * pivot);
    Push();
    RectChanged();
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0.0f};
    corners[1] = {r.xMin(), r.yMax(), 0.0f};
    corners[2] = {r.xMax(), r.yMax(), 0.0f};
    corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    const Matrix4x4 m = localToWorldMatrix();
    for (Vector3& c : corners) c = m.MultiplyPoint3x4(c);
}

// The parent is marked because its group has one more child to place.
void RectTransform::OnEnable() {
    LayoutRebuilder::MarkLayoutForRebuild(parentRect());
}

void RectTransform::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(parentRect());
}

}  // namespace engine
