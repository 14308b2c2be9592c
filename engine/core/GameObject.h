#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class Transform;

namespace detail {
// A cast from one dynamic type to another, remembered: for a given type, where its T lies is fixed.
struct CastMemo {
    const std::type_info* from = nullptr;  // the component's dynamic type
    const std::type_info* to = nullptr;    // the type asked for
    std::ptrdiff_t offset = 0;             // from the component to its T, or kNotACast
};
inline constexpr std::ptrdiff_t kNotACast = PTRDIFF_MIN;
inline constexpr size_t kCastMemoSlots = 512;
// Remembered casts per thread, one per slot, a newer one replacing an older one in its slot.
inline thread_local CastMemo t_CastMemos[kCastMemoSlots];
inline size_t CastMemoSlot(const std::type_info* from, const std::type_info* to) {
    const auto a = reinterpret_cast<std::uintptr_t>(from) >> 3;
    const auto b = reinterpret_cast<std::uintptr_t>(to) >> 3;
    return (a * 31 + b) % kCastMemoSlots;
}

// dynamic_cast from a component to T through the memo: the cast itself compares type names up the
// bases, which lookups in a hot loop would pay for again and again.
template <class T>
T* ComponentCast(Component* component);
}  // namespace detail

// True when T, or a class between it and Component, overrides the hook. A hook that T does not let us
// name is one overridden in a protected or private section: Component's own are public.
#define ENGINE_OVERRIDES_HOOK(Hook)                                                 \
    template <class T>                                                              \
    inline constexpr bool kOverrides##Hook = [] {                                   \
        if constexpr (requires { &T::Hook; })                                       \
            return !std::is_same_v<decltype(&T::Hook), void (Component::*)()>;      \
        else                                                                        \
            return true;                                                            \
    }();
ENGINE_OVERRIDES_HOOK(OnGUI)
ENGINE_OVERRIDES_HOOK(Update)
ENGINE_OVERRIDES_HOOK(LateUpdate)
ENGINE_OVERRIDES_HOOK(FixedUpdate)
#undef ENGINE_OVERRIDES_HOOK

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
        raw->m_Passes = PassesOf<T>();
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
            if (auto* t = detail::ComponentCast<T>(c.get()); t && !IsRemoved(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : m_Components)
            if (auto* t = detail::ComponentCast<T>(c.get()); t && !IsRemoved(c.get())) found.push_back(t);
        return found;
    }
    // Fills out (cleared first) without allocating once it has the room.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        for (const auto& c : m_Components)
            if (auto* t = detail::ComponentCast<T>(c.get()); t && !IsRemoved(c.get())) out.push_back(t);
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
    // Calls visit on every component in order without copying the list: by position, up to the number
    // there were at the start (one destroyed at once shifts those after it), until this object is destroyed.
    template <class F>
    void ForEachComponent(F&& visit) const {
        const Ref<GameObject> alive(const_cast<GameObject*>(this));
        const size_t count = m_Components.size();
        for (size_t i = 0; i < count && i < m_Components.size() && alive; ++i)
            if (Component* c = m_Components[i].get(); !IsRemoved(c)) visit(*c);
    }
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
    // The frame passes whose hooks T overrides, as the engine's pass bits.
    template <class T>
    static constexpr uint8_t PassesOf();
    // Adds this object's and its descendants' components of type T to out, depth first.
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            for (const auto& c : go.m_Components)
                if (auto* t = detail::ComponentCast<T>(c.get()); t && !go.IsRemoved(c.get()))
                    out.push_back(t);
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

#include "engine/core/Component.h"

namespace engine {
template <class T>
T* detail::ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        const std::type_info* from = &typeid(*component);
        const std::type_info* to = &typeid(T);
        const auto address = reinterpret_cast<std::uintptr_t>(component);
        CastMemo& memo = t_CastMemos[CastMemoSlot(from, to)];
        if (memo.from == from && memo.to == to)
            return memo.offset == kNotACast ? nullptr : reinterpret_cast<T*>(address + memo.offset);
        T* cast = dynamic_cast<T*>(component);
        const std::uintptr_t castAddress = reinterpret_cast<std::uintptr_t>(cast);
        memo = {from, to, cast ? static_cast<std::ptrdiff_t>(castAddress - address) : kNotACast};
        return cast;
    }
}

template <class T>
constexpr uint8_t GameObject::PassesOf() {
    return static_cast<uint8_t>((kOverridesFixedUpdate<T> ? 1u << Component::kFixedUpdatePass : 0u) |
                                (kOverridesUpdate<T> ? 1u << Component::kUpdatePass : 0u) |
                                (kOverridesLateUpdate<T> ? 1u << Component::kLateUpdatePass : 0u) |
                                (kOverridesOnGUI<T> ? 1u << Component::kGuiPass : 0u));
}
}  // namespace engine
