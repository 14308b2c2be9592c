/*
 * Runs the show and hide timelines of the garage screen and reports their end through the base
 * class's completion calls. A show starts with the static timeline; that one and the panel's own
 * both end in the same guarded call. A hide branches on the view type: a reward ends at once, the
 * view after a race waits for the car clip and an overlay, and the others play a panel timeline
 * beside the static one.
 */
#include "menus/Garage/GarageAnimation.h"

#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"
#include "menus/Garage/GarageViewHandle.h"
#include "menus/Garage/Preview/VehiclePreview.h"

namespace menus {
namespace {

using ViewType = state::GarageActiveData::ViewType;

}  // namespace

void GarageAnimation::RaiseShowCompletedOnce() {
    if (m_ShowCompletedRaised) return;
    m_ShowCompletedRaised = true;
    OnShowCompleted();
}

void GarageAnimation::OnShow() {
    // Cleared before anything plays, because without a static timeline the event is raised inside
    // this very call.
    m_ShowCompletedRaised = false;
    const engine::Ref<GarageAnimation> self(this);
    auto completed = [self] {
        if (GarageAnimation* animation = self.Get()) animation->RaiseShowCompletedOnce();
    };
    if (core::SmoothFeedbacks* show = m_StaticShow.Get()) {
        show->Execute(completed);
    } else {
        completed();
    }
}

void GarageAnimation::CallbackOnShow() {
    const GarageViewHandle* handle = m_ViewHandle.Get();
    const bool garage = !handle || handle->ActiveData().viewType == ViewType::Garage;
    core::SmoothFeedbacks* show = garage ? m_GarageShow.Get() : m_UpgradeShow.Get();
    const engine::Ref<GarageAnimation> self(this);
    auto completed = [self] {
        if (GarageAnimation* animation = self.Get()) animation->RaiseShowCompletedOnce();
    };
    if (show) {
        show->Execute(completed);
    } else {
        completed();
    }
}

void GarageAnimation::PlayHideCarAnimation() {
    GarageViewHandle* handle = m_ViewHandle.Get();
    if (VehiclePreview* preview = handle ? handle->GaragePreview() : nullptr) preview->StopRotate();
    if (engine::Animation* clips = m_Animation.Get()) clips->Play(kGoOutClip);
}

void GarageAnimation::OnHide() {
    GarageViewHandle* handle = m_ViewHandle.Get();
    // A missing handle counts as Reward and returns in the switch, so the code after it can use
    // the handle untested.
    const ViewType view = handle ? handle->ActiveData().viewType : ViewType::Reward;
    switch (view) {
        case ViewType::UpgradeGamePlay:
            StartCoroutine(IEHideAfterRace());
            return;
        case ViewType::Reward:
            OnHideCompleted();
            return;
        case ViewType::Garage:
        case ViewType::Upgrade:
            break;
    }
    // The panel's hide runs alongside and has no callback; the static hide alone decides when the
    // screen counts as hidden.
    if (core::SmoothFeedbacks* panelHide =
            view == ViewType::Upgrade ? m_UpgradeHide.Get() : m_GarageHide.Get())
        panelHide->Execute();
    const engine::Ref<GarageAnimation> self(this);
    if (core::SmoothFeedbacks* hide = m_StaticHide.Get()) {
        hide->Execute([self] {
            if (GarageAnimation* animation = self.Get()) animation->OnHideCompleted();
        });
    } else {
        handle->OpenGamePlayScene();
        OnHideCompleted();
    }
}

engine::Routine GarageAnimation::IEHideAfterRace() {
    PlayHideCarAnimation();
    co_await engine::WaitForSeconds(kDelayOffView);
    if (GarageViewHandle* handle = m_ViewHandle.Get()) handle->OpenGamePlayScene();
    const engine::Ref<GarageAnimation> self(this);
    // The hide ends only in the overlay's callback, and the Ref is tested there because the
    // component may be gone by then.
    Travion::GameCommand::LoadingOn(kFadeOverlay)->SetTime(kFadeTime)->OnCompleted([self] {
        if (GarageAnimation* animation = self.Get()) animation->OnHideCompleted();
    });
}

}  // namespace menus
