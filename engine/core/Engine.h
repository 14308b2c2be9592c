#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;
class Object;

// Points in a frame where engine services hook their work.
enum class FramePhase {
    FrameStart,    // after the main-thread queue drains, before fixed steps (input polling)
    FixedStep,     // after each fixed step's FixedUpdate (physics step and contacts)
    AfterRoutines, // after Update and routines (tweens)
    AfterLate,     // after LateUpdate
    Render,        // after end-of-frame waits
    Count
};

// The frame loop and the owner of every scene object.
class Engine {
public:
    // Starts afresh: destroys every object, clears routines and time, and installs the clock.
    // Services registered with AddResetHook clear their own state.
    static void Reset(std::unique_ptr<IRealClock> clock = std::make_unique<SteadyClock>());
    // Runs one frame with the real time that passed since the last one.
    static void Tick(double realDelta);
    // Reads the clock and runs one frame with the time since the previous call.
    static void TickFromClock();
    static IRealClock& Clock();
    // The installed clock when it is a manual one, else null.
    static ManualClock* Manual();
    // Advances a manual clock and runs one frame (tests).
    static void Step(double realDelta);

    // Engine services hook into frame phases; hooks survive Reset.
    static void AddPhaseHook(FramePhase phase, std::function<void()> hook);
    static void AddResetHook(std::function<void()> hook);

    // Application events, sent to every component.
    static void SendApplicationFocus(bool hasFocus);
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();
    // Runs OnGUI, in creation order, on the live components whose type overrides it.
    static void SendOnGUI();
    // Headless, every frame ends with the OnGUI pass; a window host that runs the pass in its own
    // drawing turns that off (the setting survives Reset).
    static void SetGuiPassInFrame(bool inFrame);

    // Between BeginBuild and the outermost EndBuild, new components wait: none is awoken or enabled
    // until the build ends, so builders can set fields first, as serialised data would.
    static void BeginBuild();
    static void EndBuild();

    // Objects still alive, in creation order.
    static size_t ObjectCount();
    static int64_t FixedStepCount();

private:
    friend class GameObject;
    friend class Component;
    friend class Object;
    friend class Transform;
    friend class SceneManager;

    static void Register(GameObject* object, std::unique_ptr<GameObject> owned);
    static void Register(Component* component);
    static void Unregister(Component* component);
    // Brings a component's Awake/OnEnable/OnDisable state in line with its object and switch.
    static void Sync(Component* component);
    static void SyncHierarchy(GameObject* root);
    static void ScheduleDestroy(Object* object);
    static void DestroyNow(Object* object);
    static void DestroyGameObjectNow(GameObject* object);
    static void DestroyComponentNow(Component* component);
    static void StopRoutinesOfHierarchy(GameObject* root);
    static void StartPending();
    static void RunFixedSteps();
    // Calls the hook on the live, started components of the pass's list that are there when it begins.
    template <void (Component::*Hook)()>
    static void RunUpdatePass(int pass);
    static void FlushDestroyed();

    static Coroutine StartRoutine(Component* host, Routine routine);
    static void StopRoutine(Component* host, Coroutine coroutine);
    static void StopRoutinesOf(Component* host);
    enum class RoutinePass { Frame, EndOfFrame, FixedStep };
    static void RunRoutines(RoutinePass pass);
    static bool IsRoutineRunning(uint64_t id);
    static void RunPhase(FramePhase phase);
    static void ForEachComponent(const std::function<void(Component&)>& call);
};

}  // namespace engine
