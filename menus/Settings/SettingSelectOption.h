#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Slider.h"

namespace menus {

// A slider used as an on/off switch: taps travel to the other end, drags snap at one half.
class SettingSelectOption : public engine::Component, public engine::IEndDragHandler {
public:
    // Sets the state and the slider at once; raises nothing.
    void Initialization(bool isOn);
    // A tap on the switch.
    void OnChangeByButton();
    // The end of a drag on the switch.
    void OnEndDrag();
    // A drag of the slider on the same object ends.
    void OnEndDrag(engine::PointerEventData& /*eventData*/) override { OnEndDrag(); }
    void OnDestroy() override;

    engine::Ref<engine::Slider> m_Slider;  // 0 off, 1 on; the handle's second child is the on-mark
    float m_AnimationDuration = 0.0f;      // seconds for a full 0 to 1 travel
    std::array<engine::Ref<engine::GameObject>, 2> m_BackgroundText;  // [0] shown when on, [1] when off
    engine::Event<bool> OnChangeValue;
    bool m_IsActive = false;
    bool m_ChangeByAnimation = false;  // a tween is running

private:
    void MoveTo(float value);
    void Finish();
    void UpdateMarks();
};

}  // namespace menus
