/*
 * Drives the Addressables system frame by frame and checks when loads finish, what they leave
 * behind and how releases take effect. The fixture fills the catalogue with a scene, a template, a
 * data asset and a data file, and the tests start operations on these by key. Nothing advances
 * unless a test calls Frame, so delays and failures set up through Simulate happen at exact
 * frames. Probe components show which lifecycle calls a loaded object has received, and counts
 * taken before an operation show whether it left objects, scenes or assets behind.
 */
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Counts the lifecycle calls it receives.
class Probe : public Component {
public:
    int awake = 0, enabled = 0, started = 0, updates = 0;
    void Awake() override { ++awake; }
    void OnEnable() override { ++enabled; }
    void Start() override { ++started; }
    void Update() override { ++updates; }
};

// Latency counts frames and not time, so the tests don't depend on the machine's speed.
LoadSimulation Latency(int frames) {
    LoadSimulation simulation;
    simulation.latencyFrames = frames;
    return simulation;
}

// The failure text comes back as the handle's OperationException, which lets a test recognise its
// own injected error.
LoadSimulation Failing(std::string failure, int frames = 1) {
    LoadSimulation simulation = Latency(frames);
    simulation.failure = std::move(failure);
    return simulation;
}

struct Settings : DataAsset {
    int laps = 3;
};

// Starts with initialisation already finished, so the frames counted in a test belong to its own
// operation.
class AddressablesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The name registered with SceneManager is "Race", while the catalogue key is "race". The
        // entry added below ties the two together, and loads use the key.
        SceneManager::RegisterScene("Race", [](Scene) {
            GameObject::Create("Track")->AddComponent<Probe>();
            GameObject::Create("Cars");
        });
        Addressables::Catalog().AddScene("race", "Race");
        Addressables::Catalog().AddTemplate("car",
                                            Prefab{"Car", [](GameObject& go) { go.AddComponent<Probe>(); }});
        Addressables::Catalog().AddDataAsset("settings", [] { return std::make_unique<Settings>(); });
        Addressables::Catalog().AddDataFile("track", RACER_SOURCE_DIR "/tests/data/assets/track.json");
        Addressables::InitializeAsync();
        // One frame lets the initialisation complete. Without it the first load of each test would
        // also wait for that.
        Frame();
    }
    void TearDown() override {
        // The catalogue is reached through a static call and outlives the fixture, so it is
        // emptied before the next test adds its entries.
        Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }
    // Stops after the limit so that an operation that never ends can't hang the run. It reports
    // nothing in that case, so the caller has to check the status itself.
    static void FramesUntilDone(const AsyncOperationHandleBase& handle, int limit = 20) {
        for (int i = 0; i < limit && !handle.IsDone(); ++i) Frame();
    }
    // Returns null when the scene has no root called "Track", or when that root has no Probe.
    static Probe* TrackProbe(Scene scene) {
        for (GameObject* root : scene.GetRootGameObjects())
            if (root->name() == "Track") return root->GetComponent<Probe>();
        return nullptr;
    }
};

TEST_F(AddressablesTest, ASceneLoadedWithDeferredActivationRunsNothingUntilActivated) {
    int loadedEvents = 0;
    // Counts the event separately from the load, because a deferred scene is loaded at one point
    // and announced at another.
    const ListenerToken token = SceneManager::sceneLoaded.Add([&](Scene, LoadSceneMode) { ++loadedEvents; });
    // The last argument turns off activation on load. The operation still succeeds, and its
    // objects exist but stay inactive.
    auto load = Addressables::LoadSceneAsync("race", LoadSceneMode::Additive, false);
    FramesUntilDone(load);
    ASSERT_EQ(load.Status(), AsyncOperationStatus::Succeeded);
    const Scene scene = load.Result().scene();
    ASSERT_TRUE(scene.IsValid());
    Probe* probe = TrackProbe(scene);
    ASSERT_NE(probe, nullptr);
    // Several frames pass to show that the scene stays dormant by itself and isn't just a frame
    // late.
    Frames(3);
    EXPECT_EQ(probe->awake + probe->enabled + probe->started + probe->updates, 0);
    EXPECT_FALSE(probe->gameObject()->activeInHierarchy());
    EXPECT_EQ(loadedEvents, 0);

    bool activated = false;
    auto activation = load.Result().ActivateAsync();
    activation->OnCompleted([&](AsyncOperation&) { activated = true; });
    // Asking for activation runs nothing at once. The next frame wakes the objects, fires
    // sceneLoaded and calls the completion.
    EXPECT_FALSE(activated);
    EXPECT_EQ(probe->awake, 0);
    Frame();
    EXPECT_TRUE(activated);
    EXPECT_EQ(probe->awake, 1);
    EXPECT_EQ(probe->enabled, 1);
    EXPECT_EQ(probe->started, 1);
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_TRUE(probe->gameObject()->activeInHierarchy());
    // The listener refers to a local variable, so it has to be removed before the test returns.
    SceneManager::sceneLoaded.Remove(token);
}

TEST_F(AddressablesTest, ASceneActivatedOnLoadRunsItsComponentsWhenTheLoadCompletes) {
    auto load = Addressables::LoadSceneAsync("race");
    // -1 tells a callback that never ran from one that ran before Awake, which would leave 0.
    int awakeSeenByCompletion = -1;
    load.Completed([&](const AsyncOperationHandle<SceneInstance>& done) {
        awakeSeenByCompletion = TrackProbe(done.Result().scene())->awake;
    });
    FramesUntilDone(load);
    EXPECT_EQ(awakeSeenByCompletion, 1);
    EXPECT_TRUE(SceneManager::IsActivated(load.Result().scene()));
}

TEST_F(AddressablesTest, ProgressGoesFromZeroToOneAndTheCompletionComesBetweenFrames) {
    Addressables::Simulate("race", Latency(4));
    auto load = Addressables::LoadSceneAsync("race");
    // The starting value is recorded before any frame, so four frames of latency give five
    // entries, rising by 0.25 each time.
    std::vector<float> seen{load.PercentComplete()};
    int completions = 0;
    load.Completed([&](const auto&) { ++completions; });
    while (!load.IsDone() && seen.size() < 20) {
        // Checked before each frame, so a completion that came while the operation was still
        // running would fail here.
        EXPECT_EQ(completions, 0);
        Frame();
        seen.push_back(load.PercentComplete());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(completions, 1);

    // A callback added to a finished operation still waits for the next frame.
    load.Completed([&](const auto&) { ++completions; });
    EXPECT_EQ(completions, 1);
    Frame();
    EXPECT_EQ(completions, 2);
    Frame();
    // The second callback has run once already, and another frame must not run it again.
    EXPECT_EQ(completions, 2);
}

TEST_F(AddressablesTest, AnUnloadDestroysTheScenesObjectsAndReleasesItsLoad) {
    auto load = Addressables::LoadSceneAsync("race");
    FramesUntilDone(load);
    const Scene scene = load.Result().scene();
    // A Ref tests false once its object has been destroyed, so it can be examined after the
    // unload, when a raw pointer would dangle.
    Ref<GameObject> track = scene.GetRootGameObjects().at(0);
    Ref<GameObject> moved = GameObject::Create("Moved");
    // Membership at the time of unloading is what counts: this object was made outside the scene
    // but goes down with it.
    SceneManager::MoveGameObjectToScene(moved.Get(), scene);

    auto unload = Addressables::UnloadSceneAsync(load);
    bool reported = false;
    unload.Completed([&](const auto& done) { reported = done.Status() == AsyncOperationStatus::Succeeded; });
    FramesUntilDone(unload);
    EXPECT_TRUE(reported);
    EXPECT_FALSE(scene.IsValid());
    EXPECT_FALSE(track);
    EXPECT_FALSE(moved);
    // The unload also gives up the load's handle, so the caller has no separate release to make.
    EXPECT_FALSE(load.IsValid());
}

TEST_F(AddressablesTest, AFailedUnloadKeepsTheSceneAndReportsFailure) {
    auto load = Addressables::LoadSceneAsync("race");
    FramesUntilDone(load);
    LoadSimulation busy;
    busy.unloadFailure = "disk busy";
    // Set up after the load has finished, so only the unload fails. The scene and the load's
    // handle then stay valid and can be used further.
    Addressables::Simulate("race", busy);
    auto unload = Addressables::UnloadSceneAsync(load);
    FramesUntilDone(unload);
    EXPECT_EQ(unload.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(unload.OperationException(), "disk busy");
    EXPECT_TRUE(load.Result().scene().IsValid());
    EXPECT_TRUE(load.IsValid());
}

TEST_F(AddressablesTest, AnInjectedFailureReportsFailureAndLeavesNothingBehind) {
    struct Case {
        const char* key;
        // The common base handle lets a scene, an instance and a data asset, whose typed handles
        // differ, go through the same loop.
        std::function<AsyncOperationHandleBase()> start;
    };
    const std::vector<Case> cases = {
        {"race", [] { return Addressables::LoadSceneAsync("race", LoadSceneMode::Additive, false); }},
        {"car", [] { return Addressables::InstantiateAsync("car"); }},
        {"settings", [] { return Addressables::LoadAssetAsync<Settings>("settings"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ScopedLogCapture log;
        Addressables::Simulate(c.key, Failing("injected", 2));
        // The three counts are taken before the operation starts, so anything half-built and left
        // over by the failure shows as a difference.
        const size_t objects = Engine::ObjectCount();
        const int scenes = SceneManager::sceneCount();
        const size_t assets = AssetDatabase::All().size();
        AsyncOperationHandleBase handle = c.start();
        FramesUntilDone(handle);
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(handle.OperationException(), "injected");
        EXPECT_TRUE(log->Contains(LogType::Error, "injected"));
        EXPECT_EQ(Engine::ObjectCount(), objects);
        EXPECT_EQ(SceneManager::sceneCount(), scenes);
        EXPECT_EQ(AssetDatabase::All().size(), assets);
        // A failed operation still holds its handle until it is released.
        Addressables::Release(handle);
        EXPECT_FALSE(handle.IsValid());
    }
}

TEST_F(AddressablesTest, InstancesAreMadeUnderTheParentAndReleasedOnlyWhenTracked) {
    GameObject* container = GameObject::Create("Container");
    auto made = Addressables::InstantiateAsync("car", container->transform());
    FramesUntilDone(made);
    ASSERT_EQ(made.Status(), AsyncOperationStatus::Succeeded);
    Ref<GameObject> car = made.Result();
    ASSERT_TRUE(car);
    EXPECT_EQ(car->name(), "Car");
    EXPECT_EQ(car->transform()->parent(), container->transform());

    GameObject* stranger = GameObject::Create("Stranger");
    // Only instances made through Addressables are tracked. For others the call returns false and
    // leaves the object alone, as the last line of the test confirms.
    EXPECT_FALSE(Addressables::ReleaseInstance(stranger));
    EXPECT_TRUE(Addressables::ReleaseInstance(car.Get()));
    // The first release ended the tracking, so a second one for the same object finds nothing to
    // release.
    EXPECT_FALSE(Addressables::ReleaseInstance(car.Get()));
    EXPECT_FALSE(made.IsValid());
    // The instance goes away by the next frame, while the handle is invalid straight after the
    // release.
    Frame();
    EXPECT_FALSE(car);
    EXPECT_FALSE(stranger->IsDestroyed());
}

TEST_F(AddressablesTest, ReleasingAnInstantiateHandleDestroysTheInstance) {
    auto made = Addressables::InstantiateAsync("car");
    FramesUntilDone(made);
    Ref<GameObject> car = made.Result();
    // Releasing the handle has the same effect as releasing the instance, so code that keeps only
    // the handle can still clean up.
    Addressables::Release(made);
    Frame();
    EXPECT_FALSE(car);
    EXPECT_EQ(made.Result(), nullptr);
}

TEST_F(AddressablesTest, AnInstantiateWhoseParentDiedFailsWithoutAnObject) {
    GameObject* container = GameObject::Create("Container");
    auto made = Addressables::InstantiateAsync("car", container->transform());
    // The parent goes while the operation is still pending. The count is taken after this, so that
    // the lost container isn't part of the comparison.
    Object::DestroyImmediate(container);
    const size_t objects = Engine::ObjectCount();
    FramesUntilDone(made);
    EXPECT_EQ(made.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(Engine::ObjectCount(), objects);
}

TEST_F(AddressablesTest, ReleasingARunningOperationCancelsIt) {
    bool called = false;
    auto made = Addressables::InstantiateAsync("car");
    made.Completed([&](const auto&) { called = true; });
    const size_t objects = Engine::ObjectCount();
    // The release comes before any frame has run. The callback must not fire later and no car may
    // appear, and the handle never counts as done.
    Addressables::Release(made);
    Frames(3);
    EXPECT_FALSE(called);
    EXPECT_FALSE(made.IsDone());
    EXPECT_EQ(Engine::ObjectCount(), objects);
}

TEST_F(AddressablesTest, DataAssetsAreSharedPerKeyAndUnloadedWhenTheLastLoadIsReleased) {
    int made = 0;
    Addressables::Catalog().AddDataAsset("scratch", [&] {
        ++made;
        auto asset = std::make_unique<Settings>();
        // Lets the asset be unloaded when its last load is released, which the end of this test
        // checks.
        asset->SetNeverUnload(false);
        return asset;
    });
    auto first = Addressables::LoadAssetAsync<Settings>("scratch");
    auto second = Addressables::LoadAssetAsync<Settings>("scratch");
    FramesUntilDone(second);
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(first.Result()->name(), "scratch");
    // Two loads of one key ran the factory once and share the result.
    EXPECT_EQ(made, 1);
    Ref<DataAsset> asset = first.Result();
    Addressables::Release(first);
    // The second load still holds the asset. It goes with the last release at once, without
    // waiting for a frame.
    EXPECT_TRUE(asset);
    Addressables::Release(second);
    EXPECT_FALSE(asset);
    Addressables::Release(second);  // twice: a warning, nothing else
}

TEST_F(AddressablesTest, LoadsAnswerTheAssetOfTheirKindOrFailWithTheReason) {
    auto file = Addressables::LoadAssetAsync<TextAsset>("track");
    auto prefab = Addressables::LoadAssetAsync<Prefab>("car");
    // The key exists but holds a Settings, so the load fails with a null result instead of handing
    // back an object of the wrong type.
    auto wrongType = Addressables::LoadAssetAsync<TextAsset>("settings");
    auto missing = Addressables::LoadAssetAsync<Settings>("nowhere");
    Addressables::Catalog().AddDataFile("lost", RACER_SOURCE_DIR "/tests/data/assets/missing.json");
    auto unreadable = Addressables::LoadAssetAsync<TextAsset>("lost");
    // Waits on the load that was started last, and the results of the earlier ones are read after
    // it.
    FramesUntilDone(unreadable);
    ASSERT_NE(file.Result(), nullptr);
    EXPECT_EQ(file.Result()->text(), "{ \"laps\": 3, \"name\": \"Harbour\" }\n");
    ASSERT_NE(prefab.Result(), nullptr);
    EXPECT_EQ(prefab.Result()->name, "Car");
    EXPECT_EQ(wrongType.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(wrongType.Result(), nullptr);
    EXPECT_EQ(missing.OperationException(), "Invalid key 'nowhere': no such keyed asset.");
    EXPECT_EQ(unreadable.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AddressablesTest, ScenesFinishingTogetherCompleteInPriorityOrder) {
    SceneManager::RegisterScene("Menu", [](Scene) {});
    Addressables::Catalog().AddScene("menu", "Menu");
    std::vector<std::string> order;
    // The last argument is the priority. The menu is started first with 10 and the race second
    // with 100, so the expected order can't come from the order of starting.
    auto low = Addressables::LoadSceneAsync("menu", LoadSceneMode::Additive, true, 10);
    auto high = Addressables::LoadSceneAsync("race", LoadSceneMode::Additive, true, 100);
    low.Completed([&](const auto&) { order.push_back("menu"); });
    high.Completed([&](const auto&) { order.push_back("race"); });
    FramesUntilDone(low);
    EXPECT_EQ(order, (std::vector<std::string>{"race", "menu"}));
}

TEST_F(AddressablesTest, WaitForCompletionFinishesAtOnce) {
    Addressables::Simulate("car", Latency(10));
    auto made = Addressables::InstantiateAsync("car");
    bool called = false;
    made.Completed([&](const auto&) { called = true; });
    // Completes ten frames' worth of latency inside the call, callbacks included, without a single
    // Frame.
    GameObject* car = made.WaitForCompletion();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(made.IsDone());
    EXPECT_TRUE(called);
}

// Leaves initialisation to the tests, unlike the fixture above, so that they can delay it or make
// it fail before it starts.
class AddressablesInitTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Addressables::Catalog().AddTemplate("car", Prefab{"Car", [](GameObject&) {}});
    }
    void TearDown() override {
        Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }
};

TEST_F(AddressablesInitTest, LoadsWaitForTheInitialisation) {
    Addressables::SimulateInitialize(Latency(3));
    auto made = Addressables::InstantiateAsync("car");
    auto init = Addressables::InitializeAsync();
    // Asking again while the first request is running returns the same operation rather than
    // starting another.
    EXPECT_EQ(init, Addressables::InitializeAsync());
    Frames(3);
    EXPECT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
    // The instantiate was requested first but begins its own work only after the initialisation,
    // so it ends one frame later, on the fourth.
    EXPECT_FALSE(made.IsDone());
    Frame();
    EXPECT_EQ(made.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AddressablesInitTest, AFailedInitialisationFailsTheLoadsThatWaitOnIt) {
    ScopedLogCapture log;
    Addressables::SimulateInitialize(Failing("no catalogue"));
    auto init = Addressables::InitializeAsync();
    auto made = Addressables::InstantiateAsync("car");
    const size_t objects = Engine::ObjectCount();
    Frames(3);
    EXPECT_EQ(init.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(made.Status(), AsyncOperationStatus::Failed);
    // The load passes on the reason of the failed initialisation behind its own prefix, so the
    // root cause can be read from either handle.
    EXPECT_EQ(made.OperationException(), "Addressables could not be initialised: no catalogue");
    EXPECT_EQ(Engine::ObjectCount(), objects);
}

}  // namespace
