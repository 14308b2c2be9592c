/*
 * Turns drags, wheel steps and leftover velocity into anchored positions for the content. The
 * pointer handlers move it at once; LateUpdate springs, glides or clamps it while no drag runs,
 * samples the velocity during a drag, and then reports movement through NotifyIfMoved.
 * CalculateOffset measures the way back to the edges from both bounds in viewport space.
 * m_PrevPosition serves as the base for both the drag velocity and the change check, so the
 * velocity has to be sampled before NotifyIfMoved overwrites it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Axis.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// Maps a distance past the edge to the stretch that is shown. It grows ever more slowly and stays
// below viewSize, however far the pointer goes.
float RubberDelta(float overStretching, float viewSize) {
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
    RectTransform* v = m_Viewport.Get();
    return v ? v : dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = viewport();
    if (!view) return {};
    const Rect r = view->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = m_Content.Get();
    const RectTransform* view = viewport();
    if (!content || !view) return {};
    std::array<Vector3, 4> corners;
    // Going through world space takes in the content's own scale and rotation; the result is the
    // upright box around the four corners.
    content->GetWorldCorners(corners);
    const Matrix4x4 toView = view->worldToLocalMatrix();
    Bounds b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Vector3& c : corners) {
        const Vector3 p = toView.MultiplyPoint3x4(c);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized, around its pivot.
    const Bounds view2 = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = ui_axis::Get(view2.size(), axis) - ui_axis::Get(b.size(), axis);
        if (excess <= 0.0f) continue;
        // With a view 300 high, content 200 high and pivot 1, all 100 of the excess goes below, so
        // short content rests against the top edge.
        const float pivot = ui_axis::Get(content->pivot(), axis);
        Vector2& lo = b.min;
        Vector2& hi = b.max;
        ui_axis::Set(lo, axis, ui_axis::Get(lo, axis) - excess * pivot);
        ui_axis::Set(hi, axis, ui_axis::Get(hi, axis) + excess * (1.0f - pivot));
    }
    return b;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float contentSize = ui_axis::Get(content.size(), axis);
    const float viewSize = ui_axis::Get(view.size(), axis);
    const float viewMin = ui_axis::Get(view.min, axis);
    const float contentMin = ui_axis::Get(content.min, axis);
    // With nothing hidden the division below has no usable divisor, so the answer is just one end
    // or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return viewMin > contentMin ? 1.0f : 0.0f;
    // Content of 500 in a view of 200 hides 300; if its lower edge is 120 below the view's, the
    // position is 120 / 300 = 0.4.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = ui_axis::Get(bounds.size(), axis) - ui_axis::Get(view.size(), axis);
    const float contentMinPosition = ui_axis::Get(view.min, axis) - value * hidden;
    Vector2 position = content->anchoredPosition();
    // Shifts the anchored position by the gap between the wanted and the current lower edge. With
    // the view's edge at 0, 300 hidden and value 1, the wanted edge is -300; from -120 that is a
    // move of -180.
    const float next = ui_axis::Get(position, axis) + contentMinPosition - ui_axis::Get(bounds.min, axis);
    if (std::fabs(ui_axis::Get(position, axis) - next) > 0.01f) {
        ui_axis::Set(position, axis, next);
        content->SetAnchoredPosition(position);
        // Stops a running glide on this axis from moving the content off the position just set.
        ui_axis::Set(m_Velocity, axis, 0.0f);
        NotifyIfMoved();
    }
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    if (m_Horizontal) {
        // A negative minOffset means a gap at the left, a positive maxOffset one at the right.
        // ContentBounds is at least as large as the view, so both cannot be open together. With
        // the view at 0, content at 20 and a delta of 10, the offset is -30.
        const float minOffset = view.min.x - (content.min.x + delta.x);
        const float maxOffset = view.max.x - (content.max.x + delta.x);
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (m_Vertical) {
        const float minOffset = view.min.y - (content.min.y + delta.y);
        const float maxOffset = view.max.y - (content.max.y + delta.y);
        // The top edge is tested first here, against the left edge on the other axis.
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    // Drags, wheel steps and LateUpdate write through here, so an axis that is switched off keeps
    // its position whatever they computed.
    if (!m_Horizontal) position.x = current.x;
    if (!m_Vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) content->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) m_Velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = viewport();
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !m_Content || !view) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                                eventData.enterEventCamera);
    // If the pointer cannot be projected onto the viewport, the drag is measured from the
    // viewport's origin.
    m_PointerStartLocal = local.value_or(Vector2::zero());
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = viewport();
    if (!m_Dragging || eventData.button != InputButton::Left || !isActiveAndEnabled() || !m_Content || !view)
        return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                                eventData.enterEventCamera);
    if (!local) return;
    // Measured from the start of the drag, not from the last event, so the edge resistance applied
    // below does not build up.
    Vector2 position = m_ContentStartPosition + (*local - m_PointerStartLocal);
    // The bounds reflect where the content is now, so the delta is taken from its current
    // position.
    const Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().size();
        // The offset has put the content on the edge, and this lets part of the pull back out. In
        // a view 100 wide, 100 past the left edge gives offset -100 and a visible stretch of about
        // 35.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // The velocity is left alone, so LateUpdate can go on gliding with it.
    if (eventData.button == InputButton::Left) m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !m_Content) return;
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1.0f;  // wheel up shows what is above
    if (m_Vertical && !m_Horizontal) {
        // With one axis enabled the stronger wheel direction drives it: a delta of (3, -1) on a
        // vertical list scrolls by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = m_Content->anchoredPosition() + delta * m_ScrollSensitivity;
    // Elastic content may overshoot here; LateUpdate springs it back.
    if (m_MovementType == MovementType::Clamped)
        position += CalculateOffset(position - m_Content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (!m_Dragging && dt > 0.0f && (offset.sqrMagnitude() > 0.0f || m_Velocity.sqrMagnitude() > 0.0f)) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float speed = ui_axis::Get(m_Velocity, axis);
            float p = ui_axis::Get(position, axis);
            const float off = ui_axis::Get(offset, axis);
            if (m_MovementType == MovementType::Elastic && off != 0.0f) {
                // SmoothDamp also updates speed, which is stored below so the spring continues
                // smoothly in the next frame.
                p = Mathf::SmoothDamp(p, p + off, speed, m_Elasticity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
            } else if (m_Inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135, two
                // half-second steps keep about 0.367 each, again 0.135 in total.
                speed *= std::pow(m_DecelerationRate, dt);
                // Decay alone would never reach zero, so speeds below 1 unit per second end the
                // glide.
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                p += speed * dt;
            } else {
                speed = 0.0f;
            }
            ui_axis::Set(m_Velocity, axis, speed);
            ui_axis::Set(position, axis, p);
        }
        if (m_MovementType == MovementType::Clamped)
            position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && m_Inertia && dt > 0.0f && m_HasPrev) {
        const Vector2 fresh = (content->anchoredPosition() - m_PrevPosition) / dt;
        // Blending evens out jerky pointer movement; at a dt of 0.02 the velocity moves 20%
        // towards the fresh value.
        m_Velocity = Vector2::Lerp(m_Velocity, fresh, dt * 10.0f);
    }
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const RectTransform* content = m_Content.Get();
    if (!content) return;
    const Vector2 position = content->anchoredPosition();
    if (m_HasPrev && position.x == m_PrevPosition.x && position.y == m_PrevPosition.y) return;
    const bool first = !m_HasPrev;
    // Stored before the event is raised, so a handler that sets the position again is compared
    // with the current one. The first call only records a starting point and raises nothing.
    m_PrevPosition = position;
    m_HasPrev = true;
    if (!first) onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnDisable() {
    // Without this reset, a drag or glide cut off by disabling would resume when the component is
    // enabled again.
    m_Dragging = false;
    m_Velocity = Vector2::zero();
}

}  // namespace engine
