#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Behaviour attached to a scene object. The engine calls the hooks below; every hook is optional.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return m_GameObject; }
    Transform* transform() const;
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;

    // Routines run on this component until stopped, until its object is deactivated, or until it is
    // destroyed. Disabling the component alone does not stop them.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnGUI() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnCanvasGroupChanged() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // Frame passes that call one hook, each only on the components whose type overrides it.
    enum Pass : uint8_t { kFixedUpdatePass, kUpdatePass, kLateUpdatePass, kGuiPass, kPassCount };

private:
    friend class GameObject;
    friend class Engine;

    GameObject* m_GameObject = nullptr;   // owner
    bool m_Enabled = true;                // the enabled switch
    bool m_Awoken = false;                // Awake has run
    bool m_Live = false;                  // OnEnable has run and OnDisable has not since
    bool m_Started = false;               // Start has run
    bool m_Destroying = false;            // destruction scheduled or running
    size_t m_EngineIndex = 0;             // slot in the engine's list of every component
    uint8_t m_Passes = 0;                 // a bit per pass whose hook its type overrides
    size_t m_PassIndex[kPassCount] = {};  // slot in each of those passes' lists
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return m_GameObject ? m_GameObject->GetComponent<T>() : nullptr;
}
}  // namespace engine
