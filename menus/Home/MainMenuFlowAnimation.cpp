/*
 * Plays the home screen's show and hide timelines and reports their end to the base class. A show
 * that comes before the shared flag is set waits in a coroutine, which checks the flag each frame.
 * The race code sets that flag through an installed hook, so it needs no direct link to this
 * class.
 */
#include "menus/Home/MainMenuFlowAnimation.h"

#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "engine/core/ResettableState.h"
#include "engine/tween/Tween.h"
#include "race/Seams/MainMenuFlowAnimationHook.h"

namespace menus {
namespace {

struct ShowFlag {
    bool enableMainMenuShow = false;  // the director's loading screen has finished
};

bool& Flag() { return engine::ResettableState<ShowFlag>().enableMainMenuShow; }

class ShowFlagHook final : public race::IMainMenuFlowAnimation {
public:
    void SetEnableMainMenuShow(bool enable) override { MainMenuFlowAnimation::SetEnableMainMenuShow(enable); }
};

// A single static object, so that uninstalling passes the same address that was installed.
ShowFlagHook& Hook() {
    static ShowFlagHook hook;
    return hook;
}

}  // namespace

bool MainMenuFlowAnimation::EnableMainMenuShow() { return Flag(); }

void MainMenuFlowAnimation::SetEnableMainMenuShow(bool enable) { Flag() = enable; }

void MainMenuFlowAnimation::InstallShowFlagHook() { race::MainMenuFlowAnimationHook::Install(&Hook()); }

void MainMenuFlowAnimation::UninstallShowFlagHook() { race::MainMenuFlowAnimationHook::Uninstall(&Hook()); }

void MainMenuFlowAnimation::Awake() {
    instanceID = GetInstanceID();
    TravionUIAnimation::Awake();
}

void MainMenuFlowAnimation::OnDisable() {
    TravionUIAnimation::OnDisable();
    // Ends a show still waiting for the flag, so that it cannot play on a disabled screen.
    StopAllCoroutines();
}

void MainMenuFlowAnimation::OnShow() {
    // With the flag already set the show starts at once, without touching the canvas or waiting a
    // frame.
    if (EnableMainMenuShow()) {
        PlayShow();
        return;
    }
    StartCoroutine(IEWaitForShow());
}

engine::Routine MainMenuFlowAnimation::IEWaitForShow() {
    // Held off each frame: the screen's flow canvas switches it on when the activation goes on.
    while (!EnableMainMenuShow()) {
        if (engine::Canvas* own = canvas.Get()) own->SetEnabled(false);
        co_await engine::NextFrame();
    }
    if (engine::Canvas* own = canvas.Get()) own->SetEnabled(true);
    PlayShow();
}

void MainMenuFlowAnimation::PlayShow() {
    core::SmoothFeedbacks* show = showFeedbacks.Get();
    // Without a timeline the show is reported as complete straight away, as nothing else here
    // would report it.
    if (!show) {
        OnShowCompleted();
        return;
    }
    show->Execute([self = engine::Ref<MainMenuFlowAnimation>(this)] {
            if (self) self->OnShowCompleted();
        }).SetId(instanceID);
}

void MainMenuFlowAnimation::OnHide() {
    core::SmoothFeedbacks* hide = hideFeedbacks.Get();
    // The hide follows the same rule, but it does not wait for the flag.
    if (!hide) {
        OnHideCompleted();
        return;
    }
    hide->Execute([self = engine::Ref<MainMenuFlowAnimation>(this)] {
            if (self) self->OnHideCompleted();
        }).SetId(instanceID);
}

}  // namespace menus
