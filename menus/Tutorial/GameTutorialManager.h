#pragma once

#include "engine/tween/Tween.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "menus/Tutorial/TutorialActiveData.h"
#include "race/UI/RectInOutSizeDeltaAnimation.h"

namespace menus {

// The tutorial focus: darkens everything but one control, shrinks a hole onto it, then shows a hand on
// it; a tap on the hole runs the caller's action, which releases the overlay. The back key does nothing.
class GameTutorialManager : public Travion::TravionUICanvas {
public:
    static constexpr float kStartScale = 20.0f;  // the hole starts this many times its final size

    void OnActiveWithData(const std::any& data) override;
    void OnKeyBack() override {}
    void OnBannerUpdate(float height) override;
    // Bound to the holes' end of shrinking.
    void OnFocusAnimationComplete();
    // Bound to the click area.
    void OnPointClick();

    engine::Ref<race::RectInOutSizeDeltaAnimation> circleMask;     // the round hole
    engine::Ref<race::RectInOutSizeDeltaAnimation> rectangleMask;  // the rectangular hole
    engine::Ref<engine::RectTransform> handRect;                   // the hand's click area
    engine::Ref<engine::RectTransform> handGraphic;                // the hand image

    void OnDisable() override;

private:
    // The target's viewport point on screen.
    engine::Vector2 GetPosFocus() const;
    void OpenMask(race::RectInOutSizeDeltaAnimation& mask);
    void SetUpHandFocus();
    void OnCompleteAllTween();

    TutorialActiveData activeData;                               // the payload
    engine::Tween maskTween;                                     // the running hole tween, or none
    engine::Ref<race::RectInOutSizeDeltaAnimation> currentMask;  // the hole in use
};

}  // namespace menus
