/*
 * Shrinks a hole onto the payload's target and then puts the hand and its click area on the same
 * spot. Activation stores the payload, picks the mask and starts its tween; the callback at the
 * end of the shrinking places the hand. A tap finishes a running tween before it runs the
 * payload's action. The focus point is worked out again at each step instead of being stored.
 */
#include "menus/Tutorial/GameTutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/display/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "flow/Runtime/Components/FlowUICamera.h"

namespace menus {

void GameTutorialManager::OnActiveWithData(const std::any& data) {
    // Data that does not convert gives the default payload: no target, the round hole and no
    // action.
    activeData = Convert<TutorialActiveData>(data).value_or(TutorialActiveData{});
    currentMask =
        activeData.typeFocus == TutorialActiveData::TypeFocus::Rectangle ? rectangleMask : circleMask;
    if (race::RectInOutSizeDeltaAnimation* mask = currentMask.Get()) OpenMask(*mask);
}

engine::Vector2 GameTutorialManager::GetPosFocus() const {
    const engine::RectTransform* target = activeData.target.Get();
    if (!target) return {0.5f, 0.5f};
    // Overlay canvases place their controls in screen pixels; the others are seen by the UI camera.
    engine::Canvas* canvas = target->gameObject()->GetComponentInParent<engine::Canvas>();
    const bool overlay =
        !canvas || canvas->rootCanvas()->renderMode() == engine::RenderMode::ScreenSpaceOverlay;
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(
        overlay ? nullptr : Travion::FlowUICamera::instance(), target->position());
    // Pixels become a fraction of the screen: x 540 on a screen 1080 wide gives 0.5.
    return {screen.x / static_cast<float>(engine::Screen::width()),
            screen.y / static_cast<float>(engine::Screen::height())};
}

void GameTutorialManager::OpenMask(race::RectInOutSizeDeltaAnimation& mask) {
    const engine::Vector2 size = activeData.focusData.clickSize;
    const engine::Vector2 focus = GetPosFocus();
    // A final size of 100 by 80 starts at 2000 by 1600.
    mask.SetUpIn(focus.x, focus.y, kStartScale * size.x, kStartScale * size.y, size.x, size.y);
    mask.gameObject()->SetActive(true);
    maskTween = mask.PlayIn();
}

void GameTutorialManager::OnFocusAnimationComplete() {
    SetUpHandFocus();
}

void GameTutorialManager::SetUpHandFocus() {
    const engine::Vector2 focus = GetPosFocus();
    if (engine::RectTransform* graphic = handGraphic.Get()) {
        graphic->SetLocalScale(activeData.focusData.handScale);
        graphic->SetAnchoredPosition(activeData.focusData.posClick);
    }
    engine::RectTransform* area = handRect.Get();
    if (!area) return;
    // Equal anchors leave no stretch between them, so the size delta is the area's whole size.
    area->SetAnchorMin(focus);
    area->SetAnchorMax(focus);
    area->SetSizeDelta(activeData.focusData.clickSize);
    area->gameObject()->SetActive(true);
}

void GameTutorialManager::OnPointClick() {
    // Finished first, because the action may release this overlay.
    OnCompleteAllTween();
    if (activeData.focusData.onClick) activeData.focusData.onClick();
}

void GameTutorialManager::OnCompleteAllTween() {
    // The member is cleared before completing, so a call that comes back here from a completion
    // callback finds no tween to complete again.
    engine::Tween running = maskTween;
    maskTween = {};
    if (running.IsActive()) running.Complete(true);
}

void GameTutorialManager::OnBannerUpdate(float /*height*/) {
    race::RectInOutSizeDeltaAnimation* mask = currentMask.Get();
    if (!mask) return;
    const engine::Vector2 focus = GetPosFocus();
    mask->SetPos(focus.x, focus.y);
}

void GameTutorialManager::OnDisable() {
    TravionUICanvas::OnDisable();
    StopAllCoroutines();
}

}  // namespace menus
