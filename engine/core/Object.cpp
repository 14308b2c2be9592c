/*
 * Gives engine objects their id and liveness flag, and passes requests to destroy or keep them on
 * to Engine and SceneManager. The static requests ignore null and objects already marked
 * destroyed.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {
// Objects may be made on several threads; relaxed order is enough because only the uniqueness of
// the number matters.
std::atomic<int32_t> g_NextInstanceId{1};
}

Object::Object(std::string name)
    : m_InstanceId(g_NextInstanceId.fetch_add(1, std::memory_order_relaxed)),
      m_Name(std::move(name)),
      m_Life(std::make_shared<ObjectLife>()) {}

// Ref handles share m_Life and can outlive the object, so the flag is cleared here even when the
// object is deleted directly.
Object::~Object() { MarkDestroyed(); }

void Object::Destroy(Object* object) {
    if (object && !object->IsDestroyed()) Engine::ScheduleDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (object && !object->IsDestroyed()) Engine::DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || object->IsDestroyed()) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    // A component stands for the GameObject it sits on; other kinds of Object are ignored.
    if (!go) {
        if (auto* component = dynamic_cast<Component*>(object)) go = component->gameObject();
    }
    if (!go) return;
    if (go->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.",
                          go);
        return;
    }
    SceneManager::MoveGameObjectToScene(go, Scene(SceneManager::PersistentSceneHandle()));
}

}  // namespace engine
