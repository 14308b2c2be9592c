/*
 * Turns presses and drags along a rect into a clamped value, and the value back into anchors for
 * the fill and handle. Every value change goes through Set, which clamps, stores, moves the rects
 * and then notifies. Pointer input arrives as a 0 to 1 fraction of the drag area, which is mapped
 * onto the range before it reaches Set.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/Axis.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetMinValue(float value) {
    m_MinValue = value;
    Set(m_Value, true);
    // Needed besides Set, which returns early when the value itself is unchanged although its
    // place in the range moved: 5 in 0 to 10 sits at 0.5, but in 0 to 20 at 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    m_MaxValue = value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    m_WholeNumbers = value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_FillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_HandleRect = rect;
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // NaN and infinities become the minimum; a NaN would otherwise compare unequal to every stored
    // value and count as a change each time.
    if (!std::isfinite(value)) value = m_MinValue;
    float v = Mathf::Clamp(value, m_MinValue, m_MaxValue);
    if (m_WholeNumbers) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = ClampValue(value);
    if (v == m_Value) return;
    m_Value = v;
    // The rects move before the event is raised, so listeners see them at the new value.
    UpdateVisuals();
    if (notify) onValueChanged.Raise(m_Value);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (m_MaxValue == m_MinValue) return 0.0f;
    return Mathf::Clamp01((m_Value - m_MinValue) / (m_MaxValue - m_MinValue));
}

void Slider::SetNormalizedValue(float value) {
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * value);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = m_FillRect.Get()) {
        Vector2 anchorMin = fill->anchorMin();
        Vector2 anchorMax = fill->anchorMax();
        // The fill grows from the end where the minimum lies: at 0.25 it spans 0 to 0.25, or 0.75
        // to 1 when reversed. Anchors on the other axis are kept.
        ui_axis::Set(anchorMin, a, reversed() ? 1.0f - n : 0.0f);
        ui_axis::Set(anchorMax, a, reversed() ? 1.0f : n);
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        Vector2 anchorMin = handle->anchorMin();
        Vector2 anchorMax = handle->anchorMax();
        const float at = reversed() ? 1.0f - n : n;
        ui_axis::Set(anchorMin, a, at);
        ui_axis::Set(anchorMax, a, at);
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    // The handle's parent is the track; without one the fill's parent serves, then the slider's
    // own rect.
    if (RectTransform* handle = m_HandleRect.Get()) area = handle->parentRect();
    if (!area) area = m_FillRect ? m_FillRect->parentRect() : nullptr;
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    if (!area) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                                eventData.enterEventCamera);
    if (!local) return;
    const Rect r = area->rect();
    const int a = axis();
    const float size = ui_axis::Get(r.size(), a);
    if (size <= 0.0f) return;
    // For a track from -50 to 50, a local position of 25 gives 75 / 100 = 0.75, stored as 0.25
    // when reversed. Positions beyond the ends clamp to them.
    const float n = Mathf::Clamp01((ui_axis::Get(*local, a) - ui_axis::Get(r.min(), a)) / size);
    SetNormalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base selects the control and marks it pressed before the value jumps to the pressed
    // point.
    Selectable::OnPointerDown(eventData);
    if (eventData.button == InputButton::Left && isActiveAndEnabled() && IsInteractable())
        UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left && isActiveAndEnabled() && IsInteractable())
        UpdateDrag(eventData);
}

}  // namespace engine
