#pragma once

#include "core/Localization/LocalizedTextComponent.h"
#include "core/Motion/MotionContainer.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/ui/Image.h"
#include "flow/ElementScripts/PopupUnlockFeatureElement.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"

namespace menus {

// The feature-unlocked popup: opens with its clip, offers tap-to-continue, and on closing flies and
// shrinks its panel onto the unlocked feature's button before it calls the opener back. It closes by
// itself after 90 s of game time and ignores the back key.
class PopupUnlockFeatureUIHandle : public Travion::TravionUICanvasWithAnimation,
                                   public engine::AnimationEventReceiver {
public:
    static constexpr float kAutoCloseSeconds = 90.0f;

    void OnActiveWithData(const std::any& data) override;
    void OnKeyBack() override {}
    // After 1 s of game time shows the tap-to-continue control and lets it take taps.
    void EnableTapToContinue();

    engine::Ref<engine::Animation> openAnimation;                   // the open clip's player
    engine::Ref<core::MotionContainer> closeAnimation;              // item 2 moves the panel, item 3 sizes it
    engine::Ref<core::TapToContinueAnimation> tapToContinue;        // closes the popup
    engine::Ref<engine::Image> icon;                                // the feature's picture
    engine::Ref<core::LocalizedTextComponent> contentLocalization;  // text with the variable "content"

    void Awake() override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    engine::Routine IEAutoClose();

    Travion::PopupUnlockFeatureElement::ActiveData activeData;  // set when opened
};

}  // namespace menus
