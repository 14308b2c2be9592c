#pragma once

#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

namespace core {

// A component of which one instance lives: found or created on demand; later ones remove their objects.
template <class T>
class SingletonComponent : public engine::Component {
public:
    static T* Instance() {
        if (!s_Instance) {
            T* found = engine::GameObject::FindObjectOfType<T>();
            if (!found) found = engine::GameObject::Create(engine::ShortTypeName(typeid(T)))->template AddComponent<T>();
            s_Instance = found;
        }
        T* instance = s_Instance.Get();
        if (instance && instance->m_Persist) engine::Object::DontDestroyOnLoad(instance->gameObject());
        return instance;
    }
    static bool IsInstanceExisting() { return s_InstanceExisting; }

    void Awake() override { OnObjectCreated(); }
    void OnDestroy() override { OnObjectDestroyed(); }

    virtual void OnObjectCreated() {
        if (s_Instance && s_Instance.Get() != this) {
            engine::Object::Destroy(gameObject());
            return;
        }
        s_Instance = static_cast<T*>(this);
        s_InstanceExisting = true;
        if (m_Persist) engine::Object::DontDestroyOnLoad(gameObject());
    }
    virtual void OnObjectDestroyed() {
        if (s_Instance.Raw() == this) s_InstanceExisting = false;
    }

protected:
    bool m_Persist = true;  // keep the instance across scene loads

private:
    static inline engine::Ref<T> s_Instance;        // the current instance
    static inline bool s_InstanceExisting = false;  // an instance registered itself
};

}  // namespace core
