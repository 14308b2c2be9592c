/*
 * Fills the popup from its opening data and aims the closing motion at the feature's own place
 * before that motion runs. An animation event later arms the tap control, while a timer started at
 * opening releases the canvas on its own. The opener's callback waits inside activeData until the
 * hide has finished.
 */
#include "menus/Popups/UnlockFeature/PopupUnlockFeatureUIHandle.h"

#include <utility>

#include "core/Motion/RectTransformMotion.h"
#include "engine/localization/LocalizationSettings.h"

namespace menus {
namespace {

constexpr const char* kTable = "KestrunString";

}  // namespace

void PopupUnlockFeatureUIHandle::Awake() {
    TravionUICanvasWithAnimation::Awake();
    RegisterAnimationEvent("EnableTapToContinue",
                           [this](const engine::AnimationEvent&) { EnableTapToContinue(); });
}

void PopupUnlockFeatureUIHandle::EnableTapToContinue() {
    if (core::TapToContinueAnimation* tap = tapToContinue.Get()) StartCoroutine(tap->IEShowEnableClick(1.0f));
}

void PopupUnlockFeatureUIHandle::OnActiveWithData(const std::any& data) {
    // Data of another type becomes a default ActiveData, so the lines below still run, with
    // default values.
    activeData = Convert<Travion::PopupUnlockFeatureElement::ActiveData>(data).value_or(
        Travion::PopupUnlockFeatureElement::ActiveData{});
    if (engine::Image* image = icon.Get()) image->SetSprite(activeData.imageContent.Get());
    if (core::LocalizedTextComponent* text = contentLocalization.Get()) {
        text->SetVariable("content",
                          engine::LocalizationSettings::GetLocalizedString(kTable, activeData.content));
        text->RefreshString();
    }
    if (core::MotionContainer* close = closeAnimation.Get()) {
        // Only the end values are replaced. A shorter list, or another kind of motion at that
        // index, keeps the target it already has.
        if (close->Motion.size() > 1)
            if (auto* move =
                    dynamic_cast<core::RectTransformMotion::AnchorCurveMotion*>(close->Motion[1].get()))
                move->end = activeData.viewPort;
        if (close->Motion.size() > 2)
            if (auto* size =
                    dynamic_cast<core::RectTransformMotion::SizeDeltaCurveMotion*>(close->Motion[2].get()))
                size->end = activeData.sizeDelta;
    }
    StartCoroutine(IEAutoClose());
}

engine::Routine PopupUnlockFeatureUIHandle::IEAutoClose() {
    co_await engine::WaitForSeconds(kAutoCloseSeconds);
    ReleaseCanvas();
}

void PopupUnlockFeatureUIHandle::OnShow() {
    if (engine::Animation* open = openAnimation.Get()) open->Play();
}

void PopupUnlockFeatureUIHandle::OnHide() {
    // The motion can end after the popup is gone, so the callback looks the popup up again and
    // gives up on null.
    const engine::Ref<PopupUnlockFeatureUIHandle> self(this);
    auto finish = [self] {
        PopupUnlockFeatureUIHandle* popup = self.Get();
        if (!popup) return;
        popup->OnHideCompleted();
        // The stored callback is emptied before it is called, so a second hide cannot run it
        // again.
        if (std::function<void()> onClose = std::exchange(popup->activeData.onClose, nullptr)) onClose();
    };
    core::MotionContainer* close = closeAnimation.Get();
    if (!close) {
        finish();
        return;
    }
    close->Execute().OnComplete(finish);
}

}  // namespace menus
