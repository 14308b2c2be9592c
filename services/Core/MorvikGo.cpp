/*
 * Gives code outside the scene a component on which to run routines and main-thread callbacks.
 * Static callers go through Instance, which finds or makes the runner, while queued callbacks wait
 * in _mainThreadActions until Update drains them.
 */
#include "services/Core/MorvikGo.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace Morvik {

MorvikGo* MorvikGo::Instance() {
    if (MorvikGo* runner = _instance.Get()) return runner;
    // No runner is made once quitting has begun, so callers must handle null, as StartRoutine
    // does.
    if (engine::Application::quitRequested()) return nullptr;
    engine::GameObject* host = engine::GameObject::Create("MorvikGo");
    MorvikGo* runner = host->AddComponent<MorvikGo>();
    _instance = runner;
    // Keeps the host across scene loads, so pending delays and queued callbacks outlive the scene
    // that asked for them.
    engine::Object::DontDestroyOnLoad(host);
    return runner;
}

engine::Coroutine MorvikGo::StartRoutine(engine::Routine routine) {
    MorvikGo* runner = Instance();
    if (!runner) {
        engine::Debug::LogError(
            "MorvikGo instance is not initialized. Please ensure MorvikGo is in the scene.");
        return {};
    }
    return runner->StartCoroutine(std::move(routine));
}

void MorvikGo::InvokeDelay(std::function<void()> callback, float delay) {
    StartCoroutine(IEInvokeDelay(std::move(callback), delay));
}

void MorvikGo::InvokeOnMainThread(std::function<void()> callback) {
    _mainThreadActions.Push({.callback = std::move(callback)});
}

void MorvikGo::Awake() {
    // A runner already placed in a scene registers itself here, so Instance returns it instead of
    // creating another.
    _instance = this;
}

void MorvikGo::Update() {
    // A callback may queue more; they run in this drain.
    _mainThreadActions.Drain({}, [this](const engine::MainThreadQueue::Entry&, std::string_view what) {
        engine::Debug::LogException(what, {}, this);
    });
}

// Takes the callback by value, so the coroutine frame owns it throughout the wait.
engine::Routine MorvikGo::IEInvokeDelay(std::function<void()> callback, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (callback) callback();
}

}  // namespace Morvik
