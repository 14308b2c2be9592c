/*
 * Keeps the table of loaded scenes with their root objects, and builds, wakes, switches and
 * unloads them. A Scene is only a handle that is looked up in the shared SceneState on each query,
 * so one whose scene was unloaded simply finds nothing. LoadScene builds a scene dormant, makes it
 * active where needed, wakes its objects and then raises sceneLoaded. Reset supplies the
 * persistent scene and a first empty active one, so it belongs before other use.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;
Event<Scene, Scene> SceneManager::activeSceneChanged;

namespace {

struct SceneData {
    int32_t handle = 0;                 // identity
    std::string name;                   // registered name
    int32_t buildIndex = -1;            // order of registration, -1 for created scenes
    bool activated = true;              // dormant scenes keep their objects asleep
    std::vector<GameObject*> roots;     // root objects in order
};

struct SceneState {
    std::vector<std::pair<std::string, SceneManager::Builder>> builders;  // registered scenes
    std::vector<SceneData> loaded;      // loaded scenes in load order
    SceneData persistent;               // objects kept across loads
    int32_t activeHandle = 0;           // receives new objects
    int32_t buildTarget = 0;            // scene being built, overrides the active one
    int32_t nextHandle = 1;             // handles are never reused
};

SceneState& State() {
    static SceneState state;
    return state;
}

// Resolves a handle to its entry, or null if no such scene is loaded. The pointer may lead into
// the loaded vector, so it must not be kept across anything that adds or removes a scene.
SceneData* Find(int32_t handle) {
    SceneState& s = State();
    // The persistent entry has handle 0 until the first Reset; the test for 0 keeps "no scene"
    // from matching it.
    if (handle != 0 && handle == s.persistent.handle) return &s.persistent;
    for (auto& scene : s.loaded)
        if (scene.handle == handle) return &scene;
    return nullptr;
}

const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

Scene NewScene(const std::string& name, int32_t buildIndex, bool activated) {
    SceneState& s = State();
    SceneData data;
    data.handle = s.nextHandle++;
    data.name = name;
    data.buildIndex = buildIndex;
    data.activated = activated;
    s.loaded.push_back(std::move(data));
    return Scene(s.loaded.back().handle);
}

}  // namespace

bool Scene::IsValid() const { return Find(m_Handle) != nullptr; }
const std::string& Scene::name() const {
    const SceneData* data = Find(m_Handle);
    return data ? data->name : EmptyName();
}
int32_t Scene::buildIndex() const {
    const SceneData* data = Find(m_Handle);
    return data ? data->buildIndex : -1;
}
bool Scene::isLoaded() const { return IsValid(); }
int Scene::rootCount() const {
    const SceneData* data = Find(m_Handle);
    return data ? static_cast<int>(data->roots.size()) : 0;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const SceneData* data = Find(m_Handle);
    return data ? data->roots : std::vector<GameObject*>{};
}

// Drops the scene entries without destroying the objects listed in them. Registered builders stay,
// and nextHandle keeps counting so that old handles can't match new scenes: from a fresh start the
// persistent scene gets 1 and Untitled 2, and a second Reset straight after gives 3 and 4.
void SceneManager::Reset() {
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    activeSceneChanged.Clear();
    SceneState& s = State();
    s.loaded.clear();
    s.buildTarget = 0;
    s.persistent = SceneData{};
    s.persistent.handle = s.nextHandle++;
    s.persistent.name = "DontDestroyOnLoad";
    s.activeHandle = NewScene("Untitled", -1, true).handle();
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    auto& builders = State().builders;
    auto it = std::find_if(builders.begin(), builders.end(), [&](const auto& b) { return b.first == name; });
    if (it != builders.end()) {
        // Replacing the builder in place keeps the name's position, which is its build index.
        it->second = std::move(builder);
    } else {
        builders.emplace_back(name, std::move(builder));
    }
}

bool SceneManager::HasScene(const std::string& name) { return BuildIndexOf(name) >= 0; }

int32_t SceneManager::BuildIndexOf(const std::string& name) {
    const auto& builders = State().builders;
    for (size_t i = 0; i < builders.size(); ++i)
        if (builders[i].first == name) return static_cast<int32_t>(i);
    return -1;
}

// Creates the scene and runs its builder while the objects stay asleep. They remain so after
// EndBuild because the scene is marked as not activated; Activate has to follow.
Scene SceneManager::BuildDormant(const std::string& name) {
    SceneState& s = State();
    const int32_t index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.");
        return Scene();
    }
    const Scene scene = NewScene(name, index, false);
    // Restored afterwards rather than set to 0, so that builds can nest: if the builder of scene 5
    // builds scene 6, the target goes 5, 6 and back to 5.
    const int32_t previousTarget = s.buildTarget;
    s.buildTarget = scene.handle();
    Engine::BeginBuild();
    try {
        s.builders[static_cast<size_t>(index)].second(scene);
    } catch (const std::exception& e) {
        // The scene stays loaded with whatever the builder made before it threw, and its handle is
        // returned as usual.
        Debug::LogException(e);
    }
    Engine::EndBuild();
    s.buildTarget = previousTarget;
    return scene;
}

void SceneManager::Activate(Scene scene) {
    SceneData* data = Find(scene.handle());
    if (!data || data->activated) return;
    // Set before the walk, so IsActivated already answers true to code that runs while objects
    // wake.
    data->activated = true;
    const std::vector<GameObject*> roots = data->roots;
    // Waking objects can change the root list or destroy other roots. The walk therefore uses a
    // copy, and the Ref handles let it skip roots destroyed along the way.
    std::vector<Ref<GameObject>> alive(roots.begin(), roots.end());
    for (auto& root : alive)
        if (root) Engine::SyncHierarchy(root.Get());
}

bool SceneManager::IsActivated(Scene scene) {
    const SceneData* data = Find(scene.handle());
    return data && data->activated;
}

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // Checked before anything is unloaded, so an unknown name leaves the current scenes as they
    // are.
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.");
        return Scene();
    }
    SceneState& s = State();
    if (mode == LoadSceneMode::Single) {
        // Handles are copied out first because the loop below erases from loaded.
        std::vector<Scene> previous;
        for (const auto& data : s.loaded) previous.emplace_back(data.handle);
        for (Scene scene : previous) {
            // Destruction waits for the end of the frame, while the scene entry goes at once: a
            // sceneUnloaded listener gets a handle that is no longer valid.
            for (GameObject* root : scene.GetRootGameObjects()) Object::Destroy(root);
            std::erase_if(s.loaded, [&](const SceneData& d) { return d.handle == scene.handle(); });
            sceneUnloaded.Raise(scene);
        }
        // Makes activeSceneChanged report "no scene" as the previous one instead of a scene
        // already unloaded.
        s.activeHandle = 0;
    }
    const Scene scene = BuildDormant(name);
    // Done before Activate, so objects created while the scene wakes land in it after a single
    // load. An additive load takes over only when no scene is active.
    if (s.activeHandle == 0 || mode == LoadSceneMode::Single) SetActiveScene(scene);
    Activate(scene);
    sceneLoaded.Raise(scene, mode);
    return scene;
}

bool SceneManager::UnloadScene(Scene scene) {
    SceneState& s = State();
    SceneData* data = Find(scene.handle());
    if (!data || data == &s.persistent) return false;
    // One scene has to remain, as the code below takes its new active scene from the front of the
    // list.
    if (s.loaded.size() == 1) {
        Debug::LogWarning("Unloading the last loaded scene " + data->name + " is not supported.");
        return false;
    }
    for (GameObject* root : data->roots) Object::Destroy(root);
    // data points into loaded and is not valid after this erase; from here on only the handle is
    // used.
    std::erase_if(s.loaded, [&](const SceneData& d) { return d.handle == scene.handle(); });
    // The longest-loaded remaining scene takes over: with 2, 4 and 7 loaded and 4 active,
    // unloading 4 activates 2. Listeners hear activeSceneChanged before sceneUnloaded.
    if (s.activeHandle == scene.handle()) {
        s.activeHandle = 0;
        SetActiveScene(Scene(s.loaded.front().handle));
    }
    sceneUnloaded.Raise(scene);
    return true;
}

bool SceneManager::UnloadScene(const std::string& name) { return UnloadScene(GetSceneByName(name)); }

// Starts out activated, so it needs no Activate call.
Scene SceneManager::CreateScene(const std::string& name) { return NewScene(name, -1, true); }

Scene SceneManager::GetActiveScene() { return Scene(State().activeHandle); }

// Refuses unknown scenes and the persistent one. Choosing the scene that is already active
// succeeds without raising the event.
bool SceneManager::SetActiveScene(Scene scene) {
    SceneState& s = State();
    const SceneData* data = Find(scene.handle());
    if (!data || data == &s.persistent) return false;
    const Scene previous(s.activeHandle);
    if (previous == scene) return true;
    s.activeHandle = scene.handle();
    activeSceneChanged.Raise(previous, scene);
    return true;
}

// If several loaded scenes share the name, the one loaded first is answered.
Scene SceneManager::GetSceneByName(const std::string& name) {
    for (const auto& data : State().loaded)
        if (data.name == name) return Scene(data.handle);
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int32_t buildIndex) {
    for (const auto& data : State().loaded)
        if (data.buildIndex == buildIndex) return Scene(data.handle);
    return Scene();
}

int SceneManager::sceneCount() { return static_cast<int>(State().loaded.size()); }

Scene SceneManager::GetSceneAt(int index) {
    const auto& loaded = State().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size())) return Scene();
    return Scene(loaded[static_cast<size_t>(index)].handle);
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
    SceneData* target = Find(scene.handle());
    if (!object || !target) return;
    if (object->transform()->parent()) {
        Debug::LogError("Gameobject must be a root to be moved to another scene.", object);
        return;
    }
    // Read before the move, since a dormant target scene can put the object to sleep; its running
    // routines are then stopped below.
    const bool wasActive = object->activeInHierarchy();
    // RemoveRoot and AddRoot both find the list through m_SceneHandle, so the removal must come
    // before the handle changes and the adding after it.
    RemoveRoot(object);
    object->m_SceneHandle = scene.handle();
    AddRoot(object);
    Engine::SyncHierarchy(object);
    if (wasActive && !object->activeInHierarchy()) Engine::StopRoutinesOfHierarchy(object);
}

int32_t SceneManager::TargetSceneHandle() {
    const SceneState& s = State();
    return s.buildTarget != 0 ? s.buildTarget : s.activeHandle;
}

int32_t SceneManager::PersistentSceneHandle() { return State().persistent.handle; }

void SceneManager::AddRoot(GameObject* object) {
    if (SceneData* data = Find(object->m_SceneHandle)) data->roots.push_back(object);
}

// Does nothing when the object's scene is already unloaded, which is the case for roots destroyed
// at the end of the frame after a load.
void SceneManager::RemoveRoot(GameObject* object) {
    if (SceneData* data = Find(object->m_SceneHandle)) std::erase(data->roots, object);
}

}  // namespace engine
