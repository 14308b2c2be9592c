#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class Transform;

// True when T, or a class between it and Component, overrides OnGUI.
template <class T>
inline constexpr bool kOverridesOnGUI = !std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>;

// A scene object: a transform, components, children, an active switch, a layer and a tag.
class GameObject final : public Object {
public:
    // Creates an empty active object in the scene that receives new objects (the active one by default).
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // Creates an empty root object directly in the given scene (also a dormant one).
    static GameObject* CreateInScene(std::string name, Scene scene);
    ~GameObject() override;

    Transform* transform() const { return m_Transform; }
    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    int32_t layer() const { return m_Layer; }
    void SetLayer(int32_t layer) { m_Layer = layer; }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_Tag == tag; }
    Scene scene() const;

    // Adds a component; a transform type replaces the current transform.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        raw->m_DrawsGUI = kOverridesOnGUI<T>;
        if constexpr (std::is_base_of_v<Transform, T>) {
            ReplaceTransform(std::move(component));
        } else {
            Attach(std::move(component));
        }
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(c.get())) found.push_back(t);
        return found;
    }
    // Fills out (cleared first) without allocating once it has the room.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(c.get())) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        AppendComponentsInChildren(found, includeInactive);
        return found;
    }
    // Fills out (cleared first) without allocating once it has the room.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        AppendComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->Parent())
            if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    // Every component in order, the transform first.
    std::vector<Component*> Components() const;
    // True when a component satisfies the predicate; allocates nothing.
    template <class P>
    bool AnyComponent(P&& predicate) const {
        for (const auto& c : m_Components)
            if (!IsRemoved(c.get()) && predicate(*c)) return true;
        return false;
    }

    // The first active object with this name, searched across loaded scenes.
    static GameObject* Find(const std::string& name);
    // The first active, enabled component of a type across loaded scenes.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachRoot([&](GameObject& root) {
            if (!found) found = root.GetComponentInChildren<T>(includeInactive);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        ForEachRoot([&](GameObject& root) {
            root.AppendComponentsInChildren(found, includeInactive);
            return true;
        });
        return found;
    }

private:
    friend class Engine;
    friend class Transform;
    friend class SceneManager;
    friend class Component;

    explicit GameObject(std::string name);
    // Adds this object's and its descendants' components of type T to out, depth first.
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            for (const auto& c : go.m_Components)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !go.IsRemoved(c.get())) out.push_back(t);
            return true;
        });
    }
    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    GameObject* Parent() const;
    bool IsRemoved(const Component* component) const;
    // Visits this object and its descendants depth first; the visitor answers whether to go on.
    void VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visitor) const;
    bool VisitHierarchyImpl(bool includeInactive, const std::function<bool(const GameObject&)>& visitor) const;
    static void ForEachRoot(const std::function<bool(GameObject&)>& visitor);

    std::vector<std::unique_ptr<Component>> m_Components;  // the transform first, then in order of addition
    Transform* m_Transform = nullptr;                      // m_Components[0]
    bool m_ActiveSelf = true;                              // own active switch
    int32_t m_Layer = 0;                                   // physics and render layer
    std::string m_Tag = "Untagged";                        // tag compared by triggers
    int32_t m_SceneHandle = 0;                             // scene of a root object
    bool m_Destroying = false;                             // destruction scheduled or running
};

}  // namespace engine
