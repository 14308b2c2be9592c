#pragma once

#include "core/UISelectable/UISelectable.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace core {

// The game's button: raises its click event once per accepted click, refuses clicks that come less than
// the click interval of real time after the last accepted one, and can be limited to a number of clicks.
class UIButton : public UISelectable, public engine::IPointerClickHandler, public engine::ISubmitHandler {
public:
    using ButtonClickedEvent = engine::Event<>;

    ButtonClickedEvent& onClick() { return m_OnClick; }
    void SetOnClick(ButtonClickedEvent event) { m_OnClick = std::move(event); }

    // The click step shared by pointer clicks and submits.
    void Press();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnSubmit(engine::BaseEventData& eventData) override;

    float durationFade = 0.1f;                    // seconds the Pressed look lasts after a submit
    int m_MaxClickCount = -1;                     // clicks left: 0 refuses all, negative is unlimited
    float m_TimeIntervalBetweenEachClick = 0.5f;  // least real seconds between two accepted clicks

private:
    engine::Routine OnFinishSubmit();

    ButtonClickedEvent m_OnClick;  // raised once per accepted click
    float m_NextTimeClick = 0.0f;  // real time since start-up from which a click is accepted again
};

}  // namespace core
