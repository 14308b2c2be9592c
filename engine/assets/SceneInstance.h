#pragma once

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// A scene loaded by key. A scene loaded with deferred activation runs no component until activated.
class SceneInstance {
public:
    SceneInstance() = default;
    explicit SceneInstance(Scene scene, std::string key = {}, LoadSceneMode mode = LoadSceneMode::Additive)
        : m_Scene(scene), m_Key(std::move(key)), m_Mode(mode) {}

    Scene scene() const { return m_Scene; }
    // The key it was loaded by; empty for a scene loaded otherwise.
    const std::string& key() const { return m_Key; }
    // Activates the scene at the next frame start; the operation completes once it is active.
    std::shared_ptr<AsyncOperation> ActivateAsync() const;
    bool operator==(const SceneInstance& other) const { return m_Scene == other.m_Scene; }

private:
    Scene m_Scene;                                   // the loaded scene
    std::string m_Key;                               // catalogue key, for its simulation
    LoadSceneMode m_Mode = LoadSceneMode::Additive;  // how it was loaded, reported on activation
};

}  // namespace engine
