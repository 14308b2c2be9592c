#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between a minimum and a maximum, set by code or by pressing and dragging along its rect;
// the fill and handle rects follow the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;  // raised with the new value

    float minValue() const { return m_MinValue; }
    void SetMinValue(float value);
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool value);
    float value() const { return m_Value; }
    // Clamped to the range and rounded when whole numbers are on; raises onValueChanged on a change.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction direction);
    RectTransform* fillRect() const { return m_FillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return m_HandleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        eventData.useDragThreshold = false;
    }

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const {
        return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
    }

    float m_MinValue = 0.0f;      // lower end
    float m_MaxValue = 1.0f;      // upper end
    bool m_WholeNumbers = false;  // values are rounded
    float m_Value = 0.0f;         // current value
    Direction m_Direction = Direction::LeftToRight;
    Ref<RectTransform> m_FillRect;    // stretched to the value
    Ref<RectTransform> m_HandleRect;  // placed at the value
};

}  // namespace engine
