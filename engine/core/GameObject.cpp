/*
 * Builds scene objects and answers questions about their place in the hierarchy. A new object is
 * handed to the engine, which owns it, then gets a transform in component slot 0 and joins its
 * scene's root list before any parent is set. Active state and scene are not cached but worked out
 * by climbing the transform parents to the root. Searches go down instead, depth first, and a
 * visitor's false ends the whole walk.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() {
    for (auto& c : m_Components) c->MarkDestroyed();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = CreateInScene(std::move(name), Scene(SceneManager::TargetSceneHandle()));
    if (parent) go->m_Transform->SetParent(parent, false);
    return go;
}

GameObject* GameObject::CreateInScene(std::string name, Scene scene) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    Engine::Register(go, std::move(owned));
    // An invalid scene falls back to the one that receives new objects.
    go->m_SceneHandle = scene.IsValid() ? scene.handle() : SceneManager::TargetSceneHandle();
    auto transform = std::make_unique<Transform>();
    transform->m_GameObject = go;
    go->m_Transform = transform.get();
    go->m_Components.push_back(std::move(transform));
    SceneManager::AddRoot(go);
    // Registered last, since activeInHierarchy reads both the transform and the scene handle.
    Engine::Register(go->m_Transform);
    return go;
}

// One switched-off ancestor is enough: with A on, B off and C on in a chain, C asks B and gets
// false. Only the root consults its scene.
bool GameObject::activeInHierarchy() const {
    if (!m_ActiveSelf) return false;
    if (const Transform* parent = m_Transform->parent()) return parent->gameObject()->activeInHierarchy();
    return SceneManager::IsActivated(Scene(m_SceneHandle));
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    Engine::SyncHierarchy(this);
    // Read afresh, because switching on under an inactive parent still leaves the object inactive.
    if (!activeInHierarchy()) Engine::StopRoutinesOfHierarchy(this);
}

Scene GameObject::scene() const {
    const GameObject* root = this;
    while (root->m_Transform->parent()) root = root->m_Transform->parent()->gameObject();
    // Only the root's handle counts; a child's own may differ.
    return Scene(root->m_SceneHandle);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->m_GameObject = this;
    m_Components.push_back(std::move(component));
    Engine::Register(raw);
}

// The old transform must outlive AdoptFrom and Unregister, so a local holds it until return;
// pointers to it are invalid afterwards.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    Transform* previous = m_Transform;
    transform->m_GameObject = this;
    transform->AdoptFrom(*previous);
    m_Transform = transform.get();
    std::unique_ptr<Component> old = std::move(m_Components[0]);
    m_Components[0] = std::move(transform);
    Engine::Unregister(old.get());
    Engine::Register(m_Transform);
}

GameObject* GameObject::Parent() const {
    const Transform* parent = m_Transform->parent();
    return parent ? parent->gameObject() : nullptr;
}

bool GameObject::IsRemoved(const Component* component) const { return component->m_Destroying; }

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> all;
    for (const auto& c : m_Components)
        if (!c->m_Destroying) all.push_back(c.get());
    return all;
}

void GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visitor) const {
    VisitHierarchyImpl(includeInactive, visitor);
}

bool GameObject::VisitHierarchyImpl(bool includeInactive,
                                    const std::function<bool(const GameObject&)>& visitor) const {
    // Answers true so that siblings are still visited; the subtree can be skipped because nothing
    // below an inactive object is active.
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!visitor(*this)) return false;
    for (const Transform* child : m_Transform->children())
        if (!child->gameObject()->VisitHierarchyImpl(includeInactive, visitor)) return false;
    return true;
}

void GameObject::ForEachRoot(const std::function<bool(GameObject&)>& visitor) {
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects())
            if (!visitor(*root)) return;
    }
    // Persistent objects come last, so a match in a listed scene wins.
    for (GameObject* root : Scene(SceneManager::PersistentSceneHandle()).GetRootGameObjects())
        if (!visitor(*root)) return;
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    ForEachRoot([&](GameObject& root) {
        root.VisitHierarchy(false, [&](const GameObject& go) {
            if (go.name() == name) found = const_cast<GameObject*>(&go);
            return found == nullptr;
        });
        // Stops the remaining roots; the inner false ends only this root's walk.
        return found == nullptr;
    });
    return found;
}

}  // namespace engine
