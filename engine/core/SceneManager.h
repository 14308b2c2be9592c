#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// Builds, loads and unloads scenes. A scene is made by a registered builder function.
class SceneManager {
public:
    using Builder = std::function<void(Scene)>;

    // Registers a builder under a name; the build index is the order of registration.
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static int32_t BuildIndexOf(const std::string& name);

    // Loads synchronously. Single unloads every other loaded scene first (persistent objects stay).
    static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool UnloadScene(Scene scene);
    static bool UnloadScene(const std::string& name);
    // An empty loaded scene.
    static Scene CreateScene(const std::string& name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByBuildIndex(int32_t buildIndex);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static void MoveGameObjectToScene(GameObject* object, Scene scene);

    // For asynchronous loaders: builds a scene whose objects stay dormant until activated.
    static Scene BuildDormant(const std::string& name);
    static void Activate(Scene scene);
    static bool IsActivated(Scene scene);

    static Event<Scene, LoadSceneMode> sceneLoaded;
    static Event<Scene> sceneUnloaded;
    static Event<Scene, Scene> activeSceneChanged;

private:
    friend class Engine;
    friend class GameObject;
    friend class Scene;
    friend class Transform;
    friend class Object;
    static void Reset();
    // The scene that receives objects created now.
    static int32_t TargetSceneHandle();
    static int32_t PersistentSceneHandle();
    static void AddRoot(GameObject* object);
    static void RemoveRoot(GameObject* object);
};

}  // namespace engine
