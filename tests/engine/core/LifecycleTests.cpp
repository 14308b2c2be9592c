/*
 * Runs small components through engine frames and compares the order of their hook calls with an
 * expected list. The components append to one global log, which the fixture clears before each
 * test, and many tests clear it again to drop the calls made during setup. Awake and OnEnable run
 * as soon as a component is added to an active object, while Start, the update passes and deferred
 * destruction need a frame. Other tests cover scenes, prefabs, transforms, phase hooks and
 * component lookups in the same engine.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_Calls;

// Logs each hook under its label. On an active object Awake and OnEnable run inside AddComponent,
// so a label assigned to the returned pointer shows only from Start on; the earlier two are logged
// as "r".
class Recorder : public Component {
public:
    std::string label = "r";
    void Awake() override { g_Calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_Calls.push_back(label + ".OnEnable"); }
    void Start() override { g_Calls.push_back(label + ".Start"); }
    void Update() override { g_Calls.push_back(label + ".Update"); }
    void LateUpdate() override { g_Calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_Calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_Calls.push_back(label + ".OnDestroy"); }
};

// Requests its own object's destruction in the middle of the update pass.
class SelfDestroyer : public Component {
public:
    bool destroyedSeenInUpdate = false;
    void Update() override {
        Object::Destroy(gameObject());
        destroyedSeenInUpdate = gameObject()->IsDestroyed();
    }
};

// Throws something that is not a standard exception from its update.
class IntThrower : public Component {
public:
    // An int does not match a handler for std::exception, so the engine needs a catch-all to
    // survive it.
    void Update() override { throw 7; }
};

// Draws immediate-mode GUI: records its pass.
class GuiRecorder : public Component {
public:
    std::string label = "g";
    void OnGUI() override { g_Calls.push_back(label + ".OnGUI"); }
};

// Inherits its OnGUI from a base.
class DerivedGuiRecorder final : public GuiRecorder {
public:
    // The empty override puts this type in the update pass as well, without adding anything to the
    // log.
    void Update() override {}
};

// Destroys another GUI component at once during the pass.
class GuiDestroyer final : public Component {
public:
    Component* victim = nullptr;
    void OnGUI() override {
        g_Calls.push_back("destroyer.OnGUI");
        if (victim) Object::DestroyImmediate(victim);
        // Forgets the destroyed component, so a second pass does not use a dangling pointer.
        victim = nullptr;
    }
};

// Steps with the physics: records its fixed steps only.
class FixedRecorder final : public Component {
public:
    std::string label = "f";
    void FixedUpdate() override { g_Calls.push_back(label + ".FixedUpdate"); }
};

// On its first update, acts on other components at once: disables one, destroys one and adds one.
class Meddler final : public Component {
public:
    Component* toDisable = nullptr;
    Component* toDestroy = nullptr;
    bool added = false;
    void Update() override {
        g_Calls.push_back("meddler.Update");
        // The call is logged before this test, so every update appears in the log while the
        // changes happen once.
        if (added) return;
        added = true;
        if (toDisable) toDisable->SetEnabled(false);
        if (toDestroy) Object::DestroyImmediate(toDestroy);
        GameObject::Create("newcomer")->AddComponent<Recorder>()->label = "new";
    }
};

// Activates another object from its OnEnable.
class Activator final : public Component {
public:
    GameObject* target = nullptr;
    void OnEnable() override {
        g_Calls.push_back("activator.OnEnable");
        if (target) target->SetActive(true);
    }
};

// Overrides its update in a protected section.
class ProtectedUpdater final : public Component {
protected:
    // The engine must detect and call the override even though outside code cannot name it through
    // this type.
    void Update() override { g_Calls.push_back("protected.Update"); }
};

// An interface that components carry at different places in their layout.
class IProbe {
public:
    virtual ~IProbe() = default;
    virtual int Id() const = 0;
};
class Padding {
public:
    virtual ~Padding() = default;
    // Takes up space so that the interface following this base lies further into the object than
    // it does in ProbeFirst.
    int64_t pad[3] = {};
};
class ProbeFirst final : public Component, public IProbe {
public:
    int Id() const override { return 1; }
};
// Converting this component to IProbe needs another pointer offset than for ProbeFirst, so an
// offset worked out for one type would give a wrong pointer for the other.
class ProbeAfterPadding final : public Component, public Padding, public IProbe {
public:
    int Id() const override { return 2; }
};

class LifecycleTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base setup has to run as well, since this override hides it from the test framework.
        EngineFixture::SetUp();
        g_Calls.clear();
    }
};

}  // namespace

// Start comes once, in the first frame, ahead of that frame's Update; the second frame adds only
// Update and LateUpdate. An object marked for destruction still gets a full last frame before
// OnDisable and OnDestroy.
TEST_F(LifecycleTest, HooksRunInEngineOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frame();
    Frame();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                                 "r.Update", "r.LateUpdate"}));
    g_Calls.clear();
    Object::Destroy(go);
    EXPECT_TRUE(g_Calls.empty()) << "destroy waits for the end of the frame";
    Frame();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

// A component under an inactive parent gets no hook, not even in a frame. Activating the parent
// runs Awake and OnEnable at once, before any further frame.
TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(g_Calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(g_Calls.back(), "r.OnDisable");
}

// Awake depends on the object being active, whereas OnEnable and Start also wait for the component
// to be enabled.
TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotEnable) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake"}));
    Frame();
    EXPECT_EQ(g_Calls.size(), 1u);
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRefReadsNoneAfterwards) {
    GameObject* go = GameObject::Create("a");
    auto* d = go->AddComponent<SelfDestroyer>();
    Ref<GameObject> ref(go);
    Ref<SelfDestroyer> componentRef(d);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    // The object count is back to zero, so the frame has finished the destruction and not just
    // marked the object.
    EXPECT_EQ(Engine::ObjectCount(), 0u);
}

// The prefab's builder sets labels after AddComponent, yet Awake already logs "built" and "wheel".
// Hooks are therefore held back until the whole template exists, then run for the root before its
// child.
TEST_F(LifecycleTest, TemplateFieldsAreSetBeforeAwake) {
    Prefab prefab{"car", [](GameObject& root) {
                      auto* r = root.AddComponent<Recorder>();
                      r->label = "built";
                      GameObject::Create("wheel", root.transform())->AddComponent<Recorder>()->label = "wheel";
                  }};
    GameObject* parent = GameObject::Create("parent");
    GameObject* car = Instantiate(prefab, parent->transform());
    EXPECT_EQ(car->transform()->parent(), parent->transform());
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"built.Awake", "built.OnEnable", "wheel.Awake", "wheel.OnEnable"}));
}

// Loading runs Awake and OnEnable without waiting for a frame. The later single load replaces the
// first scene with a new one of the same name, so the old handle no longer equals the active
// scene, while the object marked to be kept survives.
TEST_F(LifecycleTest, SceneLoadAndUnload) {
    SceneManager::RegisterScene("Race", [](Scene) { GameObject::Create("track")->AddComponent<Recorder>(); });
    const Scene race = SceneManager::LoadScene("Race", LoadSceneMode::Additive);
    EXPECT_EQ(race.rootCount(), 1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    GameObject* keeper = GameObject::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);
    SceneManager::LoadScene("Race", LoadSceneMode::Single);
    Frame();
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Race");
    EXPECT_NE(SceneManager::GetActiveScene(), race);
}

TEST_F(LifecycleTest, DormantSceneRunsNothingUntilActivated) {
    SceneManager::RegisterScene("Menu", [](Scene) { GameObject::Create("ui")->AddComponent<Recorder>(); });
    const Scene menu = SceneManager::BuildDormant("Menu");
    // Frames pass over the built objects without any hook; after activation, one frame is enough
    // to complete the whole sequence.
    Frames(3);
    EXPECT_TRUE(g_Calls.empty());
    SceneManager::Activate(menu);
    Frame();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ReparentingKeepsOrDropsWorldPlacement) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition({1, 2, 3});
    // With true the world position stays at (1, 2, 3) and the local one is recomputed; with false,
    // below, the local position stays and the world one follows the parent.
    a->transform()->SetParent(parent->transform(), true);
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({1, 0, 0});
    b->transform()->SetParent(parent->transform(), false);
    EXPECT_EQ(b->transform()->localPosition(), Vector3(1, 0, 0));
    // The parent's quarter turn about y takes local (1, 0, 0) to (0, 0, -1), and adding its
    // position (10, 0, 0) gives (10, 0, -1).
    EXPECT_NEAR(Vector3::Distance(b->transform()->position(), {10, 0, -1}), 0.0f, 1e-5f);
    EXPECT_EQ(parent->transform()->Find("b"), b->transform());
}

TEST_F(LifecycleTest, AHookMayRegisterAnotherWhileItsPhaseRuns) {
    // Static, so that lambdas without captures can reach them. They are reset below because
    // statics keep their values when the test is repeated in one process.
    static int runs = 0;
    static bool added = false;
    runs = 0;
    added = false;
    Engine::AddPhaseHook(FramePhase::AfterLate, [] {
        ++runs;
        if (added) return;
        added = true;
        // Many additions to the phase that is running make it likely that a growing list has to
        // move its storage while this hook is still executing.
        for (int i = 0; i < 64; ++i) Engine::AddPhaseHook(FramePhase::AfterLate, [] {});
    });
    Frame();
    Frame();
    EXPECT_EQ(runs, 2);
}

TEST_F(LifecycleTest, AThrowThatIsNoStandardExceptionIsLoggedAndTheFrameGoesOn) {
    ScopedLogCapture log;
    static int hooksAfter = 0;
    hooksAfter = 0;
    Engine::AddPhaseHook(FramePhase::AfterLate, [] { throw 7; });
    Engine::AddPhaseHook(FramePhase::AfterLate, [] { ++hooksAfter; });
    GameObject::Create("thrower")->AddComponent<IntThrower>();
    GameObject::Create("next")->AddComponent<Recorder>()->label = "next";
    // Drops the Awake and OnEnable entries made during creation, leaving only what the frame
    // itself logs.
    g_Calls.clear();
    Frame();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"next.Start", "next.Update", "next.LateUpdate"}));
    EXPECT_EQ(hooksAfter, 1);
    // One entry comes from the throwing phase hook and one from the throwing update. Neither stops
    // the hook or the component that follows it.
    EXPECT_EQ(log->Count(LogType::Exception), 2u);
    EXPECT_TRUE(log->Contains(LogType::Exception, "Unknown exception"));
}

// Order follows the creation of components, not their objects: "b" belongs to the first object but
// was added after the destroyer, so it comes after it. The disabled component is skipped, and the
// victim is destroyed before its turn.
TEST_F(LifecycleTest, TheGuiPassVisitsOnlyComponentsThatOverrideOnGuiInCreationOrder) {
    static_assert(!kOverridesOnGUI<Recorder>);
    static_assert(kOverridesOnGUI<GuiRecorder>);
    static_assert(kOverridesOnGUI<DerivedGuiRecorder>);
    GameObject* first = GameObject::Create("first");
    first->AddComponent<GuiRecorder>()->label = "a";
    auto* destroyer = GameObject::Create("second")->AddComponent<GuiDestroyer>();
    first->AddComponent<DerivedGuiRecorder>()->label = "b";
    auto* disabled = first->AddComponent<GuiRecorder>();
    disabled->label = "off";
    disabled->SetEnabled(false);
    auto* victim = GameObject::Create("third")->AddComponent<GuiRecorder>();
    victim->label = "victim";
    destroyer->victim = victim;
    Frame();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.OnGUI", "destroyer.OnGUI", "b.OnGUI"}));
    g_Calls.clear();
    disabled->SetEnabled(true);
    GameObject::Create("fourth")->AddComponent<GuiRecorder>()->label = "late";
    // Runs the GUI pass alone, without a frame. The re-enabled component appears at its creation
    // place, ahead of the one just added.
    Engine::SendOnGUI();
    EXPECT_EQ(g_Calls,
              (std::vector<std::string>{"a.OnGUI", "destroyer.OnGUI", "b.OnGUI", "off.OnGUI", "late.OnGUI"}));
}

TEST_F(LifecycleTest, TheTransformWriteCountGrowsOnEveryPlacementOrParentChangeAndOnNoRead) {
    Transform& parent = *GameObject::Create("parent")->transform();
    Transform& child = *GameObject::Create("child")->transform();
    // The rows run in this order on the same two transforms. The last one detaches the child, so
    // it relies on the earlier row that attached it. Lambdas without captures convert to the plain
    // function pointers stored here.
    const std::vector<std::pair<const char*, void (*)(Transform&, Transform&)>> writes{
        {"local position", [](Transform&, Transform& c) { c.SetLocalPosition({1.0f, 2.0f, 3.0f}); }},
        {"local rotation", [](Transform&, Transform& c) { c.SetLocalRotation(Quaternion::Euler(0, 30, 0)); }},
        {"local scale", [](Transform&, Transform& c) { c.SetLocalScale({2.0f, 2.0f, 2.0f}); }},
        {"world pose", [](Transform&, Transform& c) { c.SetPositionAndRotation({}, Quaternion::identity()); }},
        {"parent", [](Transform& p, Transform& c) { c.SetParent(&p, true); }},
        {"the parent's position", [](Transform& p, Transform&) { p.SetPosition({0.0f, 1.0f, 0.0f}); }},
        {"no parent", [](Transform&, Transform& c) { c.SetParent(nullptr, false); }},
    };
    for (const auto& [name, write] : writes) {
        const uint64_t before = Transform::WriteCount();
        // Each getter is compared with itself merely to call it; what matters is that the write
        // count stays the same afterwards.
        EXPECT_EQ(child.position(), child.position());
        EXPECT_EQ(child.lossyScale(), child.lossyScale());
        EXPECT_EQ(parent.childCount(), parent.childCount());
        EXPECT_EQ(Transform::WriteCount(), before) << "reads before " << name;
        write(parent, child);
        EXPECT_GT(Transform::WriteCount(), before) << name;
    }
}

// The grandchild is created after the hidden child yet listed before it, because the first child's
// whole subtree is visited first. Inactive objects are included only on request, and a derived
// recorder counts as its base type.
TEST_F(LifecycleTest, ComponentsInChildrenFillAListOrAnswerOneInDepthFirstOrder) {
    GameObject* root = GameObject::Create("root");
    auto* a = root->AddComponent<GuiRecorder>();
    GameObject* child = GameObject::Create("child", root->transform());
    auto* b = child->AddComponent<DerivedGuiRecorder>();
    auto* hidden = GameObject::Create("hidden", root->transform())->AddComponent<GuiRecorder>();
    hidden->gameObject()->SetActive(false);
    auto* c = GameObject::Create("grandchild", child->transform())->AddComponent<GuiRecorder>();
    root->AddComponent<Recorder>();

    const std::vector<GuiRecorder*> active{a, b, c};
    const std::vector<GuiRecorder*> all{a, b, c, hidden};
    // Starts with five stale entries, more than either result holds, so leftovers would show if
    // the list were not cleared.
    std::vector<GuiRecorder*> out{hidden, hidden, hidden, hidden, hidden};
    root->GetComponentsInChildren(out);
    EXPECT_EQ(out, active) << "cleared first";
    EXPECT_EQ(root->GetComponentsInChildren<GuiRecorder>(), active);
    root->GetComponentsInChildren(out, true);
    EXPECT_EQ(out, all);
    EXPECT_EQ(root->GetComponentsInChildren<GuiRecorder>(true), all);
    // The search over all objects gives the same hierarchy order, not the creation order, in which
    // the hidden one would precede "c".
    EXPECT_EQ(GameObject::FindObjectsOfType<GuiRecorder>(true), all);
}

TEST_F(LifecycleTest, EachPassCallsOnlyItsOverridersInCreationOrder) {
    // Membership of a pass is decided at compile time from the overrides, including inherited and
    // protected ones.
    static_assert(kOverridesUpdate<Recorder> && kOverridesLateUpdate<Recorder>);
    static_assert(!kOverridesFixedUpdate<Recorder>);
    static_assert(kOverridesFixedUpdate<FixedRecorder> && !kOverridesUpdate<FixedRecorder>);
    static_assert(kOverridesUpdate<DerivedGuiRecorder> && !kOverridesLateUpdate<DerivedGuiRecorder>);
    static_assert(kOverridesUpdate<ProtectedUpdater>);
    GameObject* first = GameObject::Create("first");
    first->AddComponent<Recorder>()->label = "a";
    first->AddComponent<ProtectedUpdater>();
    first->AddComponent<FixedRecorder>()->label = "fa";
    auto* b = GameObject::Create("second")->AddComponent<Recorder>();
    b->label = "b";
    first->AddComponent<FixedRecorder>()->label = "fb";
    first->AddComponent<Recorder>()->label = "c";
    // Uses up the Start calls, so the frame compared below contains the three passes alone.
    Frame();
    b->SetEnabled(false);
    b->SetEnabled(true);  // enabled again, it keeps its place
    g_Calls.clear();
    Frame();
    // The fixed step comes first, then all updates, then all late updates. Components of the two
    // objects interleave by creation, so "b" of the second object sits between two of the first.
    EXPECT_EQ(g_Calls,
              (std::vector<std::string>{"fa.FixedUpdate", "fb.FixedUpdate", "a.Update", "protected.Update",
                                        "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

// All pending Start calls run before the first Update, so even the components about to be disabled
// or destroyed get theirs. After the meddler acts, neither is updated in that frame. The newcomer
// wakes at once under its default label but waits until the next frame for Start and its updates.
TEST_F(LifecycleTest, ComponentsChangedDuringTheUpdatePassAreSeenAsTheyNowAre) {
    auto* meddler = GameObject::Create("meddler")->AddComponent<Meddler>();
    auto* disabled = GameObject::Create("disabled")->AddComponent<Recorder>();
    disabled->label = "disabled";
    auto* destroyed = GameObject::Create("destroyed")->AddComponent<Recorder>();
    destroyed->label = "destroyed";
    GameObject::Create("last")->AddComponent<Recorder>()->label = "last";
    meddler->toDisable = disabled;
    meddler->toDestroy = destroyed;
    g_Calls.clear();
    Frame();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"disabled.Start", "destroyed.Start", "last.Start",
                                                 "meddler.Update", "disabled.OnDisable", "destroyed.OnDisable",
                                                 "destroyed.OnDestroy", "r.Awake", "r.OnEnable", "last.Update",
                                                 "last.LateUpdate"}));
    g_Calls.clear();
    Frame();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"new.Start", "meddler.Update", "last.Update", "new.Update",
                                                 "last.LateUpdate", "new.LateUpdate"}));
}

// Of 100 recorders, the 25 at multiples of four stay. Number 40 is then destroyed at once and
// number 8 at the end of the next frame, so 24 updates are expected in the first frame and 23 in
// the second, still in creation order.
TEST_F(LifecycleTest, PassListsStayInOrderWhenDestroyedComponentsAreSweptOut) {
    std::vector<Recorder*> recorders;
    for (int i = 0; i < 100; ++i) {
        recorders.push_back(GameObject::Create("r")->AddComponent<Recorder>());
        recorders.back()->label = std::to_string(i);
    }
    Frame();
    for (int i = 0; i < 100; ++i)
        if (i % 4 != 0) Object::Destroy(recorders[static_cast<size_t>(i)]->gameObject());
    Frame();  // the holes are swept out at the end of this frame
    // Only the pointers at multiples of four may be used here, since the other recorders were
    // destroyed by the last frame.
    Object::DestroyImmediate(recorders[40]);
    Object::Destroy(recorders[8]);
    g_Calls.clear();
    Frame();
    Frame();
    std::vector<std::string> updates;
    // The leading dot keeps LateUpdate entries out, as ".LateUpdate" does not end with ".Update".
    for (const std::string& call : g_Calls)
        if (call.ends_with(".Update")) updates.push_back(call.substr(0, call.find('.')));
    std::vector<std::string> expected;
    for (int frame = 0; frame < 2; ++frame)
        for (int i = 0; i < 100; i += 4)
            if (i != 40 && (i != 8 || frame == 0)) expected.push_back(std::to_string(i));
    EXPECT_EQ(updates, expected);
}

TEST_F(LifecycleTest, AnActivationNestedInAnotherSyncsBothHierarchiesInOrder) {
    GameObject* other = GameObject::Create("other");
    other->SetActive(false);
    for (const char* label : {"d", "e"})
        GameObject::Create(label, other->transform())->AddComponent<Recorder>()->label = label;
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The parent is inactive, so OnEnable has not run yet and the target is set in time for the
    // activation below.
    GameObject::Create("a", parent->transform())->AddComponent<Activator>()->target = other;
    for (const char* label : {"b", "c"})
        GameObject::Create(label, parent->transform())->AddComponent<Recorder>()->label = label;
    parent->SetActive(true);
    // The nested activation completes "d" and "e" inside the activator's OnEnable; the outer one
    // then resumes with "b" and "c", neither skipping nor repeating a component.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"activator.OnEnable", "d.Awake", "d.OnEnable", "e.Awake",
                                                 "e.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, LookupsByInterfaceFindEachTypesPartEveryTime) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Recorder>();
    auto* first = go->AddComponent<ProbeFirst>();
    GameObject* other = GameObject::Create("other");
    auto* padded = other->AddComponent<ProbeAfterPadding>();
    for (int round = 0; round < 2; ++round) {  // the second round reads what the first one worked out
        // Comparing with static_cast requires the lookup to return a pointer adjusted to the
        // interface inside the component, not the component's own address.
        EXPECT_EQ(go->GetComponent<IProbe>(), static_cast<IProbe*>(first));
        EXPECT_EQ(other->GetComponent<IProbe>(), static_cast<IProbe*>(padded));
        EXPECT_EQ(other->GetComponent<IProbe>()->Id(), 2);
        EXPECT_EQ(go->GetComponents<IProbe>(), std::vector<IProbe*>{first});
        EXPECT_EQ(other->GetComponent<Recorder>(), nullptr);
        EXPECT_EQ(other->GetComponent<Padding>(), static_cast<Padding*>(padded));
        // Every component matches its base type, and the transform is the first one found.
        EXPECT_EQ(go->GetComponent<Component>(), go->transform());
    }
}
