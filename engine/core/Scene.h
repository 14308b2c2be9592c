#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A value handle to a loaded (or once loaded) scene.
class Scene {
public:
    Scene() = default;
    explicit Scene(int32_t handle) : m_Handle(handle) {}

    int32_t handle() const { return m_Handle; }
    bool IsValid() const;
    const std::string& name() const;
    int32_t buildIndex() const;
    bool isLoaded() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& other) const { return m_Handle == other.m_Handle; }

private:
    int32_t m_Handle = 0;  // 0 is no scene
};

}  // namespace engine
