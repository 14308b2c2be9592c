#pragma once

#include "engine/core/Component.h"

namespace core {

// The exchangeable look of a UISelectable: it is told every state the control shows.
class BaseUISelectableAnimation : public engine::Component {
public:
    // Marks the control as recommended; kinds with an attention animation react to it.
    virtual bool isHighlight() const { return m_IsHighlight; }
    virtual void SetIsHighlight(bool value) { m_IsHighlight = value; }

    virtual void OnNormal() = 0;
    virtual void OnHighlighted() = 0;
    virtual void OnPressed() = 0;
    virtual void OnDisabled() = 0;
    // The control was switched off: stop every running tween.
    virtual void OnClear() = 0;

    bool active = true;  // the kinds skip their tweens while false

protected:
    bool m_IsHighlight = false;  // recommended-button mark
};

}  // namespace core
