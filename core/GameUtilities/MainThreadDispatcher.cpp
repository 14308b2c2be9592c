#include "core/GameUtilities/MainThreadDispatcher.h"

#include <algorithm>

#include "core/GameUtilities/CrashReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace core {

std::recursive_mutex MainThreadDispatcher::s_Lock;
std::vector<MainThreadDispatcher::Entry> MainThreadDispatcher::s_Queue;
std::atomic<bool> MainThreadDispatcher::s_Initialization{false};
MainThreadDispatcher* MainThreadDispatcher::s_Instance = nullptr;
MainThreadDispatcher::Action MainThreadDispatcher::s_SingletonCallback;
float MainThreadDispatcher::s_SingletonTimeCountdown = -1.0f;

void MainThreadDispatcher::Initialization() {
    engine::GameObject::Create("MainThreadDispatcher")->AddComponent<MainThreadDispatcher>();
}

void MainThreadDispatcher::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    s_Instance = this;
    s_Initialization = true;
}

void MainThreadDispatcher::OnDestroy() {
    if (s_Instance == this) s_Instance = nullptr;
    s_Initialization = false;
}

float MainThreadDispatcher::RunOnMainThread(Action action, float timeDelay, std::string label) {
    if (!action) return 0.0f;
    // Before the dispatcher exists only the main thread may run the action itself; others still queue.
    if (!s_Initialization && engine::MainThread::IsMainThread()) {
        action();
        return 0.0f;
    }
    const float t = engine::Time::realtimeSinceStartup() + timeDelay;
    std::lock_guard lock(s_Lock);
    auto at = std::find_if(s_Queue.begin(), s_Queue.end(), [t](const Entry& e) { return e.time > t; });
    s_Queue.insert(at, Entry{t, std::move(action), std::move(label)});
    return t;
}

void MainThreadDispatcher::RunOnMainThread(Action action, std::string label) {
    if (!action) return;
    if (!s_Initialization && engine::MainThread::IsMainThread()) {
        action();
        return;
    }
    std::lock_guard lock(s_Lock);
    auto at = std::find_if(s_Queue.begin(), s_Queue.end(), [](const Entry& e) { return e.time > 0.0f; });
    s_Queue.insert(at, Entry{0.0f, std::move(action), std::move(label)});
}

void MainThreadDispatcher::RunOnMainThread(std::function<engine::Routine()> routine) {
    if (!routine) return;
    RunOnMainThread(
        [routine = std::move(routine)] {
            if (s_Instance) s_Instance->StartCoroutine(routine());
        },
        "StartCoroutine");
}

void MainThreadDispatcher::SingletonExecuteOnMainThread(Action action, float time) {
    if (!(time > 0.0f)) {
        s_SingletonCallback = nullptr;
        s_SingletonTimeCountdown = -1.0f;
        return;
    }
    s_SingletonCallback = std::move(action);
    s_SingletonTimeCountdown = time;
}

void MainThreadDispatcher::Update() {
    Drain();
    StepCountdown();
}

void MainThreadDispatcher::Drain() {
    std::lock_guard lock(s_Lock);
    while (!s_Queue.empty() && s_Queue.front().time <= engine::Time::realtimeSinceStartup()) {
        Entry entry = std::move(s_Queue.front());
        s_Queue.erase(s_Queue.begin());
        try {
            entry.callback();
        } catch (const std::exception& e) {
            Report("IAA: " + entry.label + "  Exception: " + e.what());
        }
    }
}

void MainThreadDispatcher::StepCountdown() {
    if (!(s_SingletonTimeCountdown > 0.0f)) return;
    s_SingletonTimeCountdown -= engine::Time::unscaledDeltaTime();
    if (s_SingletonTimeCountdown > 0.0f) return;
    s_SingletonTimeCountdown = -1.0f;
    Action callback = std::move(s_SingletonCallback);
    s_SingletonCallback = nullptr;
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Report(e.what());
    }
}

void MainThreadDispatcher::Report(const std::string& text) { CrashReport::RecordNonFatal(text); }

void MainThreadDispatcher::ResetStatics() {
    std::lock_guard lock(s_Lock);
    s_Queue.clear();
    s_SingletonCallback = nullptr;
    s_SingletonTimeCountdown = -1.0f;
}

}  // namespace core
