#pragma once

#include "core/Seams/ITapToContinue.h"
#include "core/TweenAnimation/TweenAnimation.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"

namespace core {

// The "tap to continue" prompt: a pulsing label and a button that the screen binds to its continue
// handler. Shown and clickable are independent: Show makes the button not clickable, EnableClick makes it
// clickable, Hide leaves the flag alone. Its object starts hidden.
class TapToContinueAnimation : public TweenAnimation, public ITapToContinue {
public:
    void Awake() override;
    void OnDisable() override;

    // The label pulse, endless and on real time.
    engine::Tween Execute() override;
    void Show();
    void EnableClick();
    void DisableClick();
    void ShowEnableClick();
    // Started by the caller on a component of its own: waits scaled seconds, then shows and enables.
    engine::Routine IEShowEnableClick(float time);
    engine::Routine IEShowEnableClickRealTime(float time) override;
    void Hide() override;

    bool isShow() const { return m_IsShow; }

    bool m_EnableAnimation = false;             // the label pulses while shown
    engine::Ref<engine::Button> m_Button;       // the tap target
    engine::Ref<engine::Transform> m_TextRect;  // the label that pulses
    engine::Vector3 m_TargetScale{1, 1, 1};     // scale the label pulses to
    engine::AnimationCurve m_Ease;              // ease of the pulse
    float m_Duration = 0.0f;                    // seconds of one way of the pulse

private:
    int m_TweenId = 0;      // tween id, taken when created with the pulse on
    bool m_IsShow = false;  // the prompt is shown
};

}  // namespace core
