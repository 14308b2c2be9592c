/*
 * Drives the loading screen from the moment its element turns active until the race scene is
 * switched on. Loading fetches the bar and starts IELoading, which begins the scene load and the
 * steps and then polls their progress once a frame. The handle links both ends: its progress
 * counts as one more step, and its completion releases the loading element.
 */
#include "state/Loading/LoadingHandleManager.h"

#include "ads/InAppAdvertising/IAAController.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "flow/ElementScripts/GamePlayElement.h"
#include "flow/ElementScripts/LoadingElement.h"
#include "flow/ElementScripts/UIInGameElement.h"
#include "flow/Runtime/Commands/ReferenceActiveHandle.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/ProgressLoading.h"
#include "flow/Runtime/Observer/FlowObservable.h"
#include "state/Loading/QualityManager.h"
#include "state/Manager/GameManager.h"

namespace state {

namespace {
constexpr int kProgressLoadingId = 3;
}

void LoadingHandleManager::OnEnable() {
    Travion::FlowObservable::Event<Travion::LoadingElement>()->OnActive.Add(this,
                                                                            &LoadingHandleManager::Loading);
}

void LoadingHandleManager::OnDisable() {
    Travion::FlowObservable::Event<Travion::LoadingElement>()->OnActive.Remove(
        this, &LoadingHandleManager::Loading);
}

void LoadingHandleManager::Loading() {
    QualityManager::Initialization();
    // Set before the coroutine starts, because Initialization passes the bar on to the race scene.
    // If the cast gives null, SetBar does nothing and loading goes on without a bar.
    progress = dynamic_cast<Travion::ProgressLoading*>(Travion::GameCommand::LoadingOn(kProgressLoadingId));
    StartCoroutine(IELoading());
    Travion::GameCommand::Add<Travion::UIInGameElement>().Preload().Build();
}

void LoadingHandleManager::Initialization() {
    Travion::GameCommand::Add<Travion::GamePlayElement>()
        .ActiveData(progress.Get())
        .GetActiveHandle(handle)
        .Build();
    // Build must have filled handle by this point, since it is dereferenced at once.
    handle->OnCompleted.Add([](const engine::SceneInstance& scene) {
        Travion::GameCommand::Release<Travion::LoadingElement>().Build();
        engine::SceneManager::SetActiveScene(scene.scene());
        if (Kestrun::IAAController* ads = Kestrun::IAAController::Instance()) ads->ShowBanner();
    });
}

float LoadingHandleManager::GetProgress() {
    return handle ? handle->Progress() : 0.0f;
}

void LoadingHandleManager::SetBar(float target) {
    if (Travion::ProgressLoading* bar = progress.Get()) bar->UpdateProgress(target);
}

engine::Routine LoadingHandleManager::IELoading() {
    co_await engine::NextFrame();
    // One share per step and one for the race scene. With four steps done and the scene at half,
    // 4.5 of 5 puts the bar at 0.85 × 0.9 = 0.765.
    const float steps = static_cast<float>(importantData.size() + 1);
    Initialization();
    for (const auto& step : importantData)
        if (GameDataAbstract* data = step.Get()) data->Initialization();
    // The minimum time counts from here, after the steps' synchronous work, and in real time, so a
    // changed time scale does not stretch it.
    const float readyAt = engine::Time::realtimeSinceStartup() + minLoadingTime;
    while (true) {
        float done = GetProgress();
        // A step removes its object only once it has reported done.
        for (const auto& step : importantData) done += step ? step->GetProgress() : 1.0f;
        SetBar(kLoadingCap * (done / steps));  // exactly the cap once every step is done
        if (done >= steps && engine::Time::realtimeSinceStartup() >= readyAt) {
            SetBar(kActivationMark);
            // Set before activation, so saves are accepted and the economy hub is ready when the
            // race scene's objects wake. The steps must be done by now, because the daily reset
            // reads the player record.
            GameManager::SetLoadDataCompleted(true);
            handle->ActiveScene();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace state
