#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Animation.h"
#include "flow/Runtime/Components/TravionUIAnimation.h"

namespace core {
class SmoothFeedbacks;
}

namespace menus {

class GarageViewHandle;

// The garage screen's show and hide: timelines per panel, and after a race the car driving out.
class GarageAnimation : public Travion::TravionUIAnimation {
public:
    static constexpr const char* kGoOutClip = "GoOut";
    static constexpr float kDelayOffView = 0.35f;  // seconds from the car leaving to the race scene
    static constexpr int kFadeOverlay = 2;         // the overlay that covers the return to the race
    static constexpr float kFadeTime = 0.2f;

    // Bound to the end of the static show: the panel's own show, then the show-completed event.
    void CallbackOnShow();
    // Bound in the timelines: the car drives out of the preview.
    void PlayHideCarAnimation();

    engine::Ref<GarageViewHandle> m_ViewHandle;
    engine::Ref<core::SmoothFeedbacks> m_StaticShow;
    engine::Ref<core::SmoothFeedbacks> m_GarageShow;
    engine::Ref<core::SmoothFeedbacks> m_UpgradeShow;
    engine::Ref<core::SmoothFeedbacks> m_StaticHide;  // one of its steps returns to the race scene
    engine::Ref<core::SmoothFeedbacks> m_GarageHide;
    engine::Ref<core::SmoothFeedbacks> m_UpgradeHide;
    engine::Ref<engine::Animation> m_Animation;  // holds "GoOut"

protected:
    void OnShow() override;
    void OnHide() override;

private:
    engine::Routine IEHideAfterRace();
    // The static show and the panel's show both end the show: the event is raised for the first only.
    void RaiseShowCompletedOnce();

    bool m_ShowCompletedRaised = false;  // the running show has raised its event
};

}  // namespace menus
