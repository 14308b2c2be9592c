#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "flow/Runtime/Components/TravionUIAnimation.h"

namespace core {
class SmoothFeedbacks;
}

namespace menus {

// The home screen's show and hide: the show holds back, with the canvas off, until the race director's
// loading screen has finished (EnableMainMenuShow).
class MainMenuFlowAnimation : public Travion::TravionUIAnimation {
public:
    static bool EnableMainMenuShow();
    static void SetEnableMainMenuShow(bool enable);
    // Fills the race director's seam for the show flag.
    static void InstallShowFlagHook();
    static void UninstallShowFlagHook();

    engine::Ref<core::SmoothFeedbacks> showFeedbacks;  // the show timeline
    engine::Ref<core::SmoothFeedbacks> hideFeedbacks;  // the hide timeline
    engine::Ref<engine::Canvas> canvas;                // the screen's canvas
    int instanceID = 0;                                // id of its tweens

    void Awake() override;
    void OnDisable() override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    engine::Routine IEWaitForShow();
    void PlayShow();
};

}  // namespace menus
