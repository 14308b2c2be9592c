#pragma once

#include "core/TweenAnimation/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace core {

// A short info bubble: fades in over 0.25 s, holds, fades out at 2.25 s; 2.5 s in all.
class ShowInfoItemAnimation : public TweenAnimation {
public:
    void Awake() override;
    void OnDisable() override;
    engine::Tween Execute() override;

    engine::Ref<engine::RectTransform> m_Container;    // not read
    engine::Ref<engine::RectTransform> tutorialArrow;  // not read
    engine::Ref<engine::CanvasGroup> m_Group;          // faded

private:
    int m_InstanceId = 0;  // tween id
};

}  // namespace core
