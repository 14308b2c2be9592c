/*
 * Carries work from other threads to the main thread through a static queue that the dispatcher
 * component drains in Update. Initialization must run once to create that component; until then,
 * calls from the main thread run their action directly and other threads' entries wait in the
 * queue. Beside the queue runs a single countdown callback with its own timer, stepped after the
 * drain. Exceptions from either path end up in CrashReport.
 */
#include "core/GameUtilities/MainThreadDispatcher.h"

#include "core/GameUtilities/CrashReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

namespace core {

engine::MainThreadQueue MainThreadDispatcher::s_Queue(engine::MainThreadQueue::Locking::ThroughDrain);
// Atomic because RunOnMainThread reads it from any thread.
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
    // Due times use the same clock that Drain compares with: a delay of 1.5 requested at 12.0 is
    // due at 13.5.
    const float t = engine::Time::realtimeSinceStartup() + timeDelay;
    s_Queue.Push({.callback = std::move(action), .due = t, .label = std::move(label)});
    return t;
}

void MainThreadDispatcher::RunOnMainThread(Action action, std::string label) {
    if (!action) return;
    if (!s_Initialization && engine::MainThread::IsMainThread()) {
        action();
        return;
    }
    s_Queue.Push({.callback = std::move(action), .due = 0.0, .label = std::move(label)});
}

void MainThreadDispatcher::RunOnMainThread(std::function<engine::Routine()> routine) {
    if (!routine) return;
    RunOnMainThread(
        [routine = std::move(routine)] {
            // The routine is created only when the entry runs, so its start happens on the main
            // thread; without a live dispatcher at that moment it is dropped.
            if (s_Instance) s_Instance->StartCoroutine(routine());
        },
        "StartCoroutine");
}

// Belongs on the main thread: Update reads and writes the same two statics without a lock.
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
    // Draining first means a countdown armed by a queued action is stepped in the same frame: 0.01
    // seconds armed in a frame of 0.02 fires at once.
    Drain();
    StepCountdown();
}

void MainThreadDispatcher::Drain() {
    s_Queue.Drain({.now = [] { return static_cast<double>(engine::Time::realtimeSinceStartup()); }},
                  [](const engine::MainThreadQueue::Entry& entry, std::string_view what) {
                      Report("IAA: " + entry.label + "  Exception: " + std::string(what));
                  });
}

void MainThreadDispatcher::StepCountdown() {
    if (!(s_SingletonTimeCountdown > 0.0f)) return;
    s_SingletonTimeCountdown -= engine::Time::unscaledDeltaTime();
    if (s_SingletonTimeCountdown > 0.0f) return;
    // The countdown is made idle and the callback taken out before the call, so a callback that
    // arms a new countdown does not have it wiped afterwards.
    s_SingletonTimeCountdown = -1.0f;
    Action callback = std::move(s_SingletonCallback);
    s_SingletonCallback = nullptr;
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Report(e.what());
    } catch (...) {
        Report(std::string(engine::Debug::kUnknownException));
    }
}

void MainThreadDispatcher::Report(const std::string& text) { CrashReport::RecordNonFatal(text); }

// Leaves the live dispatcher and the initialised flag as they are.
void MainThreadDispatcher::ResetStatics() {
    s_Queue.Clear();
    s_SingletonCallback = nullptr;
    s_SingletonTimeCountdown = -1.0f;
}

}  // namespace core
