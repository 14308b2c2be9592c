#include "services/Core/MorvikGo.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace Morvik {

MorvikGo* MorvikGo::Instance() {
    if (MorvikGo* runner = _instance.Get()) return runner;
    if (engine::Application::quitRequested()) return nullptr;
    engine::GameObject* host = engine::GameObject::Create("MorvikGo");
    MorvikGo* runner = host->AddComponent<MorvikGo>();
    _instance = runner;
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
    if (!callback) return;
    std::lock_guard lock(_queueLock);
    _mainThreadActions.push_back(std::move(callback));
}

void MorvikGo::Awake() {
    _instance = this;
}

void MorvikGo::Update() {
    // Held through the whole drain; re-entrant, so a callback may queue more and they run in this drain.
    std::lock_guard lock(_queueLock);
    while (!_mainThreadActions.empty()) {
        std::function<void()> action = std::move(_mainThreadActions.front());
        _mainThreadActions.pop_front();
        try {
            action();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e, this);
        }
    }
}

engine::Routine MorvikGo::IEInvokeDelay(std::function<void()> callback, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (callback) callback();
}

}  // namespace Morvik
