#pragma once

#include "core/TweenAnimation/TweenAnimation.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/RectTransform.h"

namespace core {

// A claim panel whose animation plays nothing: Execute returns an empty sequence. Its timings are
// carried for the designer and read by nothing.
class SimpleClaimAnimation : public TweenAnimation {
public:
    void Awake() override;
    void OnDisable() override;
    engine::Tween Execute() override;

    bool IsShow() const { return m_IsShow; }
    void SetIsShow(bool value) { m_IsShow = value; }

    engine::Ref<engine::RectTransform> m_Container;  // the claim container
    engine::Ref<engine::RectTransform> m_Panel;      // hidden when created
    float m_DurationScale = 0.0f;
    float m_DelayNextScale = 0.0f;
    engine::AnimationCurve m_EaseScale;
    float m_DelayFlyDuration = 0.0f;
    float m_DurationFly = 0.0f;
    float m_DelayNextFly = 0.0f;
    engine::AnimationCurve m_EaseFly;
    engine::AnimationCurve m_EaseFlyAlpha;
    float m_TargetFly = 0.0f;

private:
    bool m_IsShow = false;  // plain storage
    int m_TweenId = 0;      // tween id
};

}  // namespace core
