#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Moves a content rect inside a viewport by dragging and scrolling, with inertia and an elastic or
// clamped edge. Normalised positions run from 0 (left, bottom) to 1 (right, top).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Event<Vector2> onValueChanged;  // raised with the normalised position when the content moves

    RectTransform* content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    // The visible area; the own rect when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    float elasticity() const { return m_Elasticity; }
    void SetElasticity(float value) { m_Elasticity = value; }
    bool inertia() const { return m_Inertia; }
    void SetInertia(bool value) { m_Inertia = value; }
    // Share of the velocity kept after one second.
    float decelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float value) { m_DecelerationRate = value; }
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float value) { m_ScrollSensitivity = value; }
    // Content units per second.
    Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = Vector2::zero(); }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min;  // lower-left in viewport space
        Vector2 max;  // upper-right in viewport space
        Vector2 size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    // The content's bounds in viewport space, widened to the viewport where it is smaller.
    Bounds ContentBounds() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // How far the content, moved by delta, must go back to sit inside the viewport.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void NotifyIfMoved();

    Ref<RectTransform> m_Content;                         // what moves
    Ref<RectTransform> m_Viewport;                        // what shows it
    bool m_Horizontal = true;                             // moves sideways
    bool m_Vertical = true;                               // moves up and down
    MovementType m_MovementType = MovementType::Elastic;  // what happens at the edges
    float m_Elasticity = 0.1f;                            // seconds to spring back
    bool m_Inertia = true;                                // keeps moving after a drag
    float m_DecelerationRate = 0.135f;                    // velocity kept per second
    float m_ScrollSensitivity = 1.0f;                     // content units per wheel step
    Vector2 m_Velocity;                                   // current speed
    bool m_Dragging = false;                              // a drag is running
    Vector2 m_PointerStartLocal;                          // cursor at drag start, viewport space
    Vector2 m_ContentStartPosition;                       // content at drag start
    Vector2 m_PrevPosition;                               // content at the last update
    bool m_HasPrev = false;                               // m_PrevPosition is set
};

}  // namespace engine
