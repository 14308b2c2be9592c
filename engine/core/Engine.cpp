/*
 * Runs the frame loop and owns the scene objects, their components' lifecycle and their routines.
 * Tick advances time, then runs fixed steps, updates, routines, late updates, end-of-frame
 * routines, rendering and GUI, and ends by destroying what was scheduled. Sync brings Awake,
 * OnEnable and OnDisable into line with a component's current state, while Start waits for the
 * next StartPending. Destruction leaves null holes that FlushDestroyed compacts later, so index
 * loops already under way are not shifted. State lives in one EngineState, apart from the
 * registered hooks and the GUI switch, which survive Reset.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// While running is set the coroutine is on the call stack and can't be destroyed, so a stop only
// marks the entry and the code that resumed it destroys the coroutine afterwards. Entries are held
// by pointer so their addresses survive growth of the list.
struct RoutineEntry {
    uint64_t id = 0;            // handle answered to the caller
    Component* host = nullptr;  // component it runs on
    Routine routine;            // the root coroutine
    bool stopped = false;       // stop requested; destroyed at the next purge
    bool running = false;       // being resumed now
};

// Shared so a hook stays alive while it runs even if another registration grows the list.
using HookList = std::vector<std::shared_ptr<const std::function<void()>>>;

struct Hooks {
    HookList phases[static_cast<int>(FramePhase::Count)];  // per phase, in order
    HookList resets;                                       // service resets
};

void RunHooks(const HookList& hooks) {
    // The size is read again each round, so a hook registered by a running hook of the same list
    // still runs in this pass.
    for (size_t i = 0; i < hooks.size(); ++i) {
        const auto hook = hooks[i];
        try {
            (*hook)();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException(Debug::kUnknownException, {});
        }
    }
}

Hooks& GetHooks() {
    static Hooks hooks;
    return hooks;
}

// The components whose type overrides one pass's hook, in creation order, with null holes.
struct PassList {
    std::vector<Component*> items;  // in creation order
    size_t holes = 0;               // null slots in items
};

struct EngineState {
    std::unique_ptr<IRealClock> clock = std::make_unique<SteadyClock>();  // real time source
    std::atomic<double> startTime{0.0};                                   // clock reading at reset
    double lastClock = 0.0;                               // clock reading at the previous frame
    std::vector<std::unique_ptr<GameObject>> objects;     // owned scene objects, holes when destroyed
    std::vector<Component*> components;                   // every component in creation order, holes
    PassList passes[Component::kPassCount];               // per frame pass, its hook's overriders
    std::vector<Object*> pendingDestroy;                  // destroyed at the end of the frame
    std::vector<std::unique_ptr<RoutineEntry>> routines;  // running routines
    uint64_t nextRoutineId = 1;                           // routine handles
    double fixedAccumulator = 0.0;                        // scaled time not yet stepped
    int64_t fixedSteps = 0;                               // fixed steps run
    size_t componentHoles = 0;                            // null slots in components
    size_t objectHoles = 0;                               // null slots in objects
    bool startsPending = false;                           // a component went live since the last start pass
    bool inEndOfFrame = false;                            // in the end-of-frame routine pass
    int buildDepth = 0;                                   // nesting of template and scene builds
    std::vector<Ref<GameObject>> pendingSync;             // objects touched while building
    std::vector<Transform*> syncedChildren;               // children walked by each level of a sync
};

bool s_GuiPassInFrame = true;  // headless frames run OnGUI themselves

EngineState& State() {
    static EngineState state;
    return state;
}

// Keeps a throwing hook from ending the pass it runs in; the component goes to the log as context.
template <class F>
void Guarded(Component* component, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(e, component);
    } catch (...) {
        Debug::LogException(Debug::kUnknownException, {}, component);
    }
}

}  // namespace

double Time::realtimeSinceStartupAsDouble() {
    EngineState& s = State();
    // Reads the clock at each call, so it can move within a frame, unlike the times Tick stores.
    return s.clock->Now() - s.startTime.load();
}

// ---------------------------------------------------------------------------------------------------

void Engine::Reset(std::unique_ptr<IRealClock> clock) {
    EngineState& s = State();
    // Routines go first, while the components and objects their locals may refer to still exist.
    for (auto& entry : s.routines) entry->routine = Routine{};
    s.routines.clear();
    // Destruction hooks may create objects; repeat until none is left.
    for (bool any = true; any;) {
        any = false;
        for (size_t i = s.objects.size(); i-- > 0;) {
            if (i < s.objects.size() && s.objects[i]) {
                // Destroying the root takes its whole tree in one call. The slots this empties are
                // skipped when the loop reaches them.
                GameObject* root = s.objects[i].get();
                while (root->transform()->parent()) root = root->transform()->parent()->gameObject();
                DestroyGameObjectNow(root);
                any = true;
            }
        }
    }
    // A depth left over from an unfinished build would keep Sync switched off.
    s.buildDepth = 0;
    s.pendingSync.clear();
    s.objects.clear();
    s.components.clear();
    s.componentHoles = 0;
    for (PassList& pass : s.passes) pass = PassList{};
    s.objectHoles = 0;
    s.startsPending = false;
    s.pendingDestroy.clear();
    // These hooks find the scene lists empty, but the old clock is still in place.
    RunHooks(GetHooks().resets);
    SceneManager::Reset();
    Application::Reset();
    Time::Reset();
    s.clock = clock ? std::move(clock) : std::make_unique<SteadyClock>();
    // One reading serves both values, so the first TickFromClock measures just the time since the
    // reset.
    s.startTime = s.clock->Now();
    s.lastClock = s.startTime;
    s.fixedAccumulator = 0.0;
    s.fixedSteps = 0;
    MainThread::Reset();
    MainThread::BindToCurrentThread();
}

IRealClock& Engine::Clock() {
    return *State().clock;
}
ManualClock* Engine::Manual() {
    // Null when the current clock is of another type; Step relies on that to choose its path.
    return dynamic_cast<ManualClock*>(State().clock.get());
}

void Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    GetHooks().phases[static_cast<int>(phase)].push_back(
        std::make_shared<const std::function<void()>>(std::move(hook)));
}

void Engine::AddResetHook(std::function<void()> hook) {
    GetHooks().resets.push_back(std::make_shared<const std::function<void()>>(std::move(hook)));
}

void Engine::RunPhase(FramePhase phase) {
    RunHooks(GetHooks().phases[static_cast<int>(phase)]);
}

void Engine::TickFromClock() {
    EngineState& s = State();
    const double now = s.clock->Now();
    const double delta = now - s.lastClock;
    // Stored before Tick runs, so time spent inside this frame counts toward the next delta.
    s.lastClock = now;
    Tick(delta);
}

void Engine::Step(double realDelta) {
    if (ManualClock* manual = Manual()) {
        // The clock is moved and then read back, so realtimeSinceStartup agrees with the frame's
        // delta. That delta also includes any earlier advance not yet ticked.
        manual->Advance(realDelta);
        TickFromClock();
    } else {
        Tick(realDelta);
    }
}

template <void (Component::*Hook)()>
void Engine::RunUpdatePass(int pass) {
    const std::vector<Component*>& list = State().passes[pass].items;
    // Fixed at the start, so components added by a hook wait for the next pass. Indexing is needed
    // because adding one may reallocate the list.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // A component that went live after the last StartPending is skipped until its Start has
        // run.
        if (c && c->m_Live && c->m_Started) Guarded(c, [c] { (c->*Hook)(); });
    }
}

void Engine::Tick(double realDelta) {
    EngineState& s = State();
    // A clock that was set back gives a negative delta, which counts as no time passed.
    realDelta = std::max(0.0, realDelta);
    Time::s_FrameCount++;
    Time::s_UnscaledDeltaTime = static_cast<float>(realDelta);
    Time::s_UnscaledTime += realDelta;
    // With a time scale of 0.5, a real delta of 0.02 gives 0.01. At zero, scaled waits stand still
    // and the fixed accumulator gains nothing, while Update and real-time waits go on.
    const double scaled = realDelta * Time::s_TimeScale;
    Time::s_DeltaTime = static_cast<float>(scaled);
    Time::s_Time += scaled;

    MainThread::Drain();
    RunPhase(FramePhase::FrameStart);
    StartPending();

    // The cap limits how many fixed steps a long frame can cause: with a maximum of 0.1 and a step
    // of 0.02, a 2-second stall runs about 5 steps, not 100.
    s.fixedAccumulator += std::min(scaled, static_cast<double>(Time::s_MaximumDeltaTime));
    RunFixedSteps();
    // Components that went live during the fixed steps get their Start here, before this frame's
    // Update pass.
    StartPending();

    RunUpdatePass<&Component::Update>(Component::kUpdatePass);
    RunRoutines(RoutinePass::Frame);
    RunPhase(FramePhase::AfterRoutines);
    RunUpdatePass<&Component::LateUpdate>(Component::kLateUpdatePass);
    RunPhase(FramePhase::AfterLate);
    // await_suspend records this flag, so an end-of-frame wait begun inside this pass is held
    // until the next frame instead of being met at once.
    s.inEndOfFrame = true;
    RunRoutines(RoutinePass::EndOfFrame);
    s.inEndOfFrame = false;
    RunPhase(FramePhase::Render);
    if (s_GuiPassInFrame) SendOnGUI();
    // Runs last, so objects queued by ScheduleDestroy stay allocated through the passes above.
    FlushDestroyed();
}

void Engine::RunFixedSteps() {
    EngineState& s = State();
    for (;;) {
        // Read again for each step, so a change made by a hook applies from the next one.
        const double step = Time::s_FixedDeltaTime;
        // The tolerance lets an accumulator just short of a step through rounding, such as
        // 0.01999999 against 0.02, still count. The max below then stops the leftover from going
        // negative.
        if (s.fixedAccumulator + 1e-7 < step) break;
        s.fixedAccumulator = std::max(0.0, s.fixedAccumulator - step);
        Time::s_FixedTime += step;
        // Counted before the hooks run, so a WaitForFixedUpdate begun inside this step waits for
        // the next one.
        s.fixedSteps++;
        Time::s_InFixedStep = true;
        RunUpdatePass<&Component::FixedUpdate>(Component::kFixedUpdatePass);
        RunPhase(FramePhase::FixedStep);
        RunRoutines(RoutinePass::FixedStep);
        Time::s_InFixedStep = false;
    }
}

int64_t Engine::FixedStepCount() {
    return State().fixedSteps;
}

void Engine::StartPending() {
    EngineState& s = State();
    // Only a component that went live can be waiting for its start.
    if (!s.startsPending) return;
    // Cleared before the walk, so a component that goes live during some Start sets it again and
    // isn't lost if its slot was already passed.
    s.startsPending = false;
    // Unlike the update passes, this reads the size each round, so components created by a Start
    // can be started in the same pass.
    for (size_t i = 0; i < s.components.size(); ++i) {
        Component* c = s.components[i];
        if (c && c->m_Live && !c->m_Started) {
            // Set before the call, so a Start that throws is not repeated.
            c->m_Started = true;
            Guarded(c, [c] { c->Start(); });
        }
    }
}

void Engine::ForEachComponent(const std::function<void(Component&)>& call) {
    EngineState& s = State();
    const size_t count = s.components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = s.components[i];
        // Being live is enough here, so these messages can reach a component before its Start.
        if (c && c->m_Live) Guarded(c, [&] { call(*c); });
    }
}

void Engine::SendApplicationFocus(bool hasFocus) {
    ForEachComponent([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}
void Engine::SendApplicationPause(bool paused) {
    ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}
void Engine::SendApplicationQuit() {
    ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
}
// With false, Tick leaves OnGUI out and it runs only when SendOnGUI is called.
void Engine::SetGuiPassInFrame(bool inFrame) { s_GuiPassInFrame = inFrame; }

void Engine::SendOnGUI() {
    const std::vector<Component*>& list = State().passes[Component::kGuiPass].items;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && c->m_Live) Guarded(c, [c] { c->OnGUI(); });
    }
}

size_t Engine::ObjectCount() {
    const EngineState& s = State();
    // Correct only while every emptied slot is also counted in objectHoles.
    return s.objects.size() - s.objectHoles;
}

// ---------------------------------------------------------------------------------------------------
// Objects and components

void Engine::Register(GameObject*, std::unique_ptr<GameObject> owned) {
    State().objects.push_back(std::move(owned));
}

void Engine::Register(Component* component) {
    EngineState& s = State();
    // The slot is remembered so Unregister can empty it without a search. The same holds for the
    // pass slots below, which depend on m_Passes being filled in before registration.
    component->m_EngineIndex = s.components.size();
    s.components.push_back(component);
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        if ((component->m_Passes & (1u << pass)) == 0) continue;
        std::vector<Component*>& list = s.passes[pass].items;
        component->m_PassIndex[pass] = list.size();
        list.push_back(component);
    }
    // During a build the hooks wait, and EndBuild syncs the remembered object once its tree is
    // complete. Otherwise Awake and OnEnable may run before Register returns.
    if (s.buildDepth > 0) {
        s.pendingSync.emplace_back(component->m_GameObject);
        return;
    }
    Sync(component);
}

void Engine::Unregister(Component* component) {
    EngineState& s = State();
    // The slot must still hold this component; otherwise a repeated call would count the hole
    // twice or clear another component's slot.
    if (component->m_EngineIndex < s.components.size() &&
        s.components[component->m_EngineIndex] == component) {
        s.components[component->m_EngineIndex] = nullptr;
        ++s.componentHoles;
    }
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        if ((component->m_Passes & (1u << pass)) == 0) continue;
        PassList& list = s.passes[pass];
        const size_t index = component->m_PassIndex[pass];
        if (index < list.items.size() && list.items[index] == component) {
            list.items[index] = nullptr;
            ++list.holes;
        }
    }
}

void Engine::Sync(Component* c) {
    GameObject* go = c->m_GameObject;
    // While a build is open no hook is raised; the outermost EndBuild syncs the touched trees
    // later.
    if (!go || go->m_Destroying || c->m_Destroying || State().buildDepth > 0) return;
    if (!c->m_Awoken && go->activeInHierarchy()) {
        // Set before the call, so a nested Sync from inside Awake doesn't run it again.
        c->m_Awoken = true;
        Guarded(c, [c] { c->Awake(); });
    }
    // Worked out after Awake, which may have changed the answer. If Awake disables its own
    // component, this is false and OnEnable doesn't run.
    const bool shouldLive = c->m_Awoken && c->m_Enabled && !c->m_Destroying && go->activeInHierarchy();
    if (shouldLive && !c->m_Live) {
        // Set before OnEnable, so if that hook disables the component, the nested Sync sees it as
        // live and calls OnDisable.
        c->m_Live = true;
        if (!c->m_Started) State().startsPending = true;
        Guarded(c, [c] { c->OnEnable(); });
    } else if (!shouldLive && c->m_Live) {
        c->m_Live = false;
        Guarded(c, [c] { c->OnDisable(); });
    }
}

void Engine::SyncHierarchy(GameObject* root) {
    if (!root || root->m_Destroying) return;
    // Hooks may destroy the object during the walk. The reference then tests false, and the
    // members of root are not touched again.
    Ref<GameObject> alive(root);
    for (size_t i = 0; i < root->m_Components.size() && alive; ++i) Sync(root->m_Components[i].get());
    if (!alive) return;
    // Hooks may reparent children: walk them as they were. Each level keeps its list on one shared stack
    // (a nested sync pushes above it and pops back), so a sync allocates nothing once the stack has grown.
    std::vector<Transform*>& stack = State().syncedChildren;
    const size_t begin = stack.size();
    const std::vector<Transform*>& children = root->transform()->children();
    stack.insert(stack.end(), children.begin(), children.end());
    const size_t end = stack.size();
    for (size_t i = begin; i < end && i < stack.size(); ++i) SyncHierarchy(stack[i]->gameObject());
    stack.resize(std::min(stack.size(), begin));
}

void Engine::BeginBuild() {
    State().buildDepth++;
}

void Engine::EndBuild() {
    EngineState& s = State();
    // Only the outermost EndBuild goes on, and a call with no open build is ignored.
    if (s.buildDepth == 0 || --s.buildDepth > 0) return;
    std::vector<Ref<GameObject>> touched;
    // Swapped out, so builds opened by the hooks below collect into a fresh list.
    touched.swap(s.pendingSync);
    // Each object is synced from its root, so a parent's hooks come before its children's. A tree
    // touched several times is walked again, but Sync raises nothing where the state already
    // matches.
    for (auto& ref : touched) {
        GameObject* go = ref.Get();
        if (!go) continue;
        while (go->transform()->parent()) go = go->transform()->parent()->gameObject();
        SyncHierarchy(go);
    }
}

void Engine::ScheduleDestroy(Object* object) {
    EngineState& s = State();
    // An object scheduled twice is queued once.
    if (std::find(s.pendingDestroy.begin(), s.pendingDestroy.end(), object) == s.pendingDestroy.end())
        s.pendingDestroy.push_back(object);
}

void Engine::DestroyNow(Object* object) {
    // Other kinds of Object, such as a DataAsset, are left alone and only logged.
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(go);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(component);
    } else {
        Debug::LogError("Destroy: only scene objects and components can be destroyed here.");
    }
}

void Engine::FlushDestroyed() {
    EngineState& s = State();
    // Destruction hooks may schedule more objects, so batches repeat until the queue stays empty.
    while (!s.pendingDestroy.empty()) {
        std::vector<Object*> batch;
        batch.swap(s.pendingDestroy);
        // References are taken before anything in the batch is destroyed. If a parent and its
        // child were both scheduled, destroying the parent takes the child too, and the child's
        // reference then yields null.
        std::vector<Ref<Object>> alive(batch.begin(), batch.end());
        for (auto& ref : alive)
            if (Object* o = ref.Get()) DestroyNow(o);
    }
    // Compact the lists once holes pile up.
    auto& comps = s.components;
    // Compacts when more than half the slots are holes: 51 of 100 is enough, 50 is not, and lists
    // of up to 64 slots are left as they are.
    if (comps.size() > 64 && s.componentHoles * 2 > comps.size()) {
        std::erase(comps, nullptr);
        // Unregister finds components by slot, so the indices must be rewritten after the shift.
        for (size_t i = 0; i < comps.size(); ++i) comps[i]->m_EngineIndex = i;
        s.componentHoles = 0;
    }
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        PassList& list = s.passes[pass];
        // Pass lists have no threshold; a single hole is enough to compact them.
        if (list.holes == 0) continue;
        std::erase(list.items, nullptr);
        for (size_t i = 0; i < list.items.size(); ++i) list.items[i]->m_PassIndex[pass] = i;
        list.holes = 0;
    }
    auto& objs = s.objects;
    if (objs.size() > 64 && s.objectHoles * 2 > objs.size()) {
        std::erase(objs, nullptr);
        s.objectHoles = 0;
    }
    for (auto& entry : s.routines)
        if (entry->stopped && !entry->running) entry->routine = Routine{};
    // A running entry is kept even when stopped, since the code that resumed it still uses it.
    std::erase_if(s.routines, [](const auto& e) { return (e->stopped || e->routine.done()) && !e->running; });
}

void Engine::DestroyComponentNow(Component* c) {
    if (c->m_Destroying) return;
    if (c == c->m_GameObject->transform()) {
        Debug::LogError("Can't destroy Transform component. Destroy the GameObject instead.", c);
        return;
    }
    // Makes a nested destroy return at once and keeps Sync from bringing the component back to
    // life.
    c->m_Destroying = true;
    if (c->m_Live) {
        c->m_Live = false;
        Guarded(c, [c] { c->OnDisable(); });
    }
    StopRoutinesOf(c);
    // A component whose object was never active had no Awake, so it gets no OnDestroy either.
    if (c->m_Awoken) Guarded(c, [c] { c->OnDestroy(); });
    Unregister(c);
    GameObject* go = c->m_GameObject;
    auto it = std::find_if(go->m_Components.begin(), go->m_Components.end(),
                           [c](const auto& owned) { return owned.get() == c; });
    if (it != go->m_Components.end()) {
        // Moved out before the erase, so the component's destructor runs only after the owner's
        // list is consistent again.
        std::unique_ptr<Component> dying = std::move(*it);
        go->m_Components.erase(it);
    }
}

void Engine::DestroyGameObjectNow(GameObject* go) {
    if (go->m_Destroying) return;
    go->m_Destroying = true;
    // Copied, because each destroyed child removes itself from the parent's own list.
    const std::vector<Transform*> children = go->transform()->children();
    for (Transform* child : children) DestroyGameObjectNow(child->gameObject());
    // Components are disabled in a loop of their own, so OnDisable has run on the live ones before
    // the first OnDestroy. The children are already gone by now.
    for (auto& owned : go->m_Components) {
        Component* c = owned.get();
        c->m_Destroying = true;
        if (c->m_Live) {
            c->m_Live = false;
            Guarded(c, [c] { c->OnDisable(); });
        }
    }
    for (auto& owned : go->m_Components) {
        Component* c = owned.get();
        StopRoutinesOf(c);
        if (c->m_Awoken) Guarded(c, [c] { c->OnDestroy(); });
    }
    Transform* t = go->transform();
    if (t->parent()) {
        t->parent()->RemoveChild(t);
        t->m_Parent = nullptr;
        ++Transform::s_WriteCount;
    } else {
        SceneManager::RemoveRoot(go);
    }
    // Must come before the object is freed, or the engine's lists would keep dangling pointers.
    for (auto& owned : go->m_Components) Unregister(owned.get());
    auto& objects = State().objects;
    auto it = std::find_if(objects.begin(), objects.end(), [go](const auto& o) { return o.get() == go; });
    if (it != objects.end()) {
        // The slot is null and the hole counted before the object's destructor runs at the end of
        // this block.
        std::unique_ptr<GameObject> dying = std::move(*it);
        ++State().objectHoles;
    }
}

// ---------------------------------------------------------------------------------------------------
// Routines

Coroutine Engine::StartRoutine(Component* host, Routine routine) {
    // A refused start answers an empty handle.
    if (!host || host->IsDestroyed() || !routine.handle()) return {};
    GameObject* go = host->gameObject();
    if (!go || !go->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" +
                            (go ? go->name() : "") + "' is inactive!",
                        host);
        return {};
    }
    EngineState& s = State();
    auto entry = std::make_unique<RoutineEntry>();
    // Numbering continues across Reset, so a handle kept from before can't match a newer routine.
    entry->id = s.nextRoutineId++;
    entry->host = host;
    entry->routine = std::move(routine);
    RoutineEntry* raw = entry.get();
    s.routines.push_back(std::move(entry));
    raw->running = true;
    // Runs the routine up to its first wait before the caller gets the handle. It may start other
    // routines and grow the list, which is why the entry is reached through raw.
    raw->routine.handle().resume();
    raw->running = false;
    if (raw->stopped) raw->routine = Routine{};
    return Coroutine{raw->id};
}

void Engine::StopRoutine(Component* host, Coroutine coroutine) {
    for (auto& entry : State().routines) {
        // The host must match, so a component can't stop another's routine with its handle. The
        // entry stays in the list until FlushDestroyed, so a pass walking the list isn't
        // disturbed.
        if (entry->id == coroutine.id && entry->host == host && !entry->stopped) {
            entry->stopped = true;
            if (!entry->running) entry->routine = Routine{};
        }
    }
}

void Engine::StopRoutinesOf(Component* host) {
    for (auto& entry : State().routines) {
        if (entry->host == host && !entry->stopped) {
            entry->stopped = true;
            if (!entry->running) entry->routine = Routine{};
        }
    }
}

void Engine::StopRoutinesOfHierarchy(GameObject* root) {
    // Covers disabled components too, since disabling one doesn't end its routines.
    for (auto& owned : root->m_Components) StopRoutinesOf(owned.get());
    for (Transform* child : root->transform()->children()) StopRoutinesOfHierarchy(child->gameObject());
}

bool Engine::IsRoutineRunning(uint64_t id) {
    for (const auto& entry : State().routines)
        if (entry->id == id) return !entry->stopped && !entry->routine.done();
    // An id no longer in the list counts as finished, so waiting on a purged routine ends.
    return false;
}

namespace {

bool IsReady(const RoutineWait& w, int pass, int64_t fixedSteps, bool (*running)(uint64_t)) {
    using K = RoutineWait::Kind;
    // These must match the RoutinePass values, which RunRoutines casts to int.
    constexpr int Frame = 0, EndOfFrame = 1, FixedStep = 2;
    // Keeps most waits from ending in the frame they began, even when their condition already
    // holds.
    const bool laterFrame = Time::frameCount() > w.startFrame;
    switch (w.kind) {
        case K::None:
            return pass == Frame;
        case K::NextFrame:
            return pass == Frame && laterFrame;
        case K::ScaledSeconds:
            // The small margin absorbs rounding in the summed frame times, so a wait isn't held
            // one frame too long.
            return pass == Frame && laterFrame && Time::timeAsDouble() + 1e-9 >= w.until;
        case K::RealSeconds:
            return pass == Frame && laterFrame && Time::realtimeSinceStartupAsDouble() + 1e-9 >= w.until;
        case K::Frames:
            // A wait of 3 begun in frame 10 ends in frame 13. With 0 it can end in the frame it
            // began, if that frame's routine pass is still to come.
            return pass == Frame && Time::frameCount() >= w.startFrame + w.frames;
        case K::EndOfFrame:
            return pass == EndOfFrame && (laterFrame || !w.startedAtEndOfFrame);
        case K::FixedUpdate:
            return pass == FixedStep && fixedSteps > w.startFixedStep;
        case K::Until:
            // The predicate is first called in a later frame. An empty one never ends this wait,
            // while WaitWhile treats an empty one as already false.
            return pass == Frame && laterFrame && w.predicate && w.predicate();
        case K::While:
            return pass == Frame && laterFrame && !(w.predicate && w.predicate());
        case K::Async:
            // A null operation counts as done.
            return pass == Frame && laterFrame && (!w.operation || w.operation->isDone());
        case K::Coroutine:
            return pass == Frame && laterFrame && !running(w.coroutineId);
        case K::Child:
            return false;
    }
    return false;
}

}  // namespace

void Engine::RunRoutines(RoutinePass pass) {
    EngineState& s = State();
    // Routines started during this pass have already run to their first wait, so they are left for
    // a later pass.
    const size_t count = s.routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry* entry = s.routines[i].get();
        if (entry->stopped || entry->running || entry->routine.done()) continue;
        Routine::Handle leaf = entry->routine.handle();
        // Follows nested routines down to the innermost one; only its wait is tested, and the
        // routines above stay parked on it.
        while (leaf.promise().wait.kind == RoutineWait::Kind::Child)
            leaf = Routine::Handle::from_address(leaf.promise().wait.child.address());
        if (!IsReady(leaf.promise().wait, static_cast<int>(pass), s.fixedSteps, &Engine::IsRoutineRunning))
            continue;
        // Cleared before resuming, because the routine stores its next wait during the resume and
        // clearing afterwards would erase it.
        leaf.promise().wait = RoutineWait{};
        entry->running = true;
        leaf.resume();
        entry->running = false;
        // A stop made while the routine was running could only set the flag, so it is destroyed
        // here.
        if (entry->stopped) entry->routine = Routine{};
    }
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    wait.startFrame = Time::frameCount();
    wait.startFixedStep = Engine::FixedStepCount();
    wait.startedAtEndOfFrame = State().inEndOfFrame;
    // Until this point until holds a duration; adding the current time makes it a deadline.
    // WaitForSeconds(2) awaited at time 10 ends at 12.
    if (wait.kind == RoutineWait::Kind::ScaledSeconds) wait.until += Time::timeAsDouble();
    if (wait.kind == RoutineWait::Kind::RealSeconds) wait.until += Time::realtimeSinceStartupAsDouble();
    h.promise().wait = std::move(wait);
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to sort it by type for the log. Since nothing escapes, resume returns
        // normally, the running flag is cleared, and the routine counts as done.
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("Routine ended with an unknown exception.");
    }
}

// This and the constructors below store only the kind of wait and its argument. The start is
// stamped in await_suspend, so a wait built early counts from its co_await.
NextFrame::NextFrame() {
    wait.kind = RoutineWait::Kind::NextFrame;
}
WaitForSeconds::WaitForSeconds(float seconds) {
    wait.kind = RoutineWait::Kind::ScaledSeconds;
    wait.until = seconds;
}
WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds) {
    wait.kind = RoutineWait::Kind::RealSeconds;
    wait.until = seconds;
}
WaitForFrames::WaitForFrames(int64_t frames) {
    wait.kind = RoutineWait::Kind::Frames;
    wait.frames = frames;
}
WaitForEndOfFrame::WaitForEndOfFrame() {
    wait.kind = RoutineWait::Kind::EndOfFrame;
}
WaitForFixedUpdate::WaitForFixedUpdate() {
    wait.kind = RoutineWait::Kind::FixedUpdate;
}
WaitUntil::WaitUntil(std::function<bool()> predicate) {
    wait.kind = RoutineWait::Kind::Until;
    wait.predicate = std::move(predicate);
}
WaitWhile::WaitWhile(std::function<bool()> predicate) {
    wait.kind = RoutineWait::Kind::While;
    wait.predicate = std::move(predicate);
}
WaitForOperation::WaitForOperation(std::shared_ptr<AsyncOperation> operation) {
    wait.kind = RoutineWait::Kind::Async;
    wait.operation = std::move(operation);
}
WaitForCoroutine::WaitForCoroutine(Coroutine coroutine) {
    wait.kind = RoutineWait::Kind::Coroutine;
    // Only the id is kept, so the awaited routine may be purged meanwhile without leaving a
    // dangling pointer.
    wait.coroutineId = coroutine.id;
}

}  // namespace engine
