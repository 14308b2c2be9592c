/*
 * Keeps a tree of local placements and derives world values from it on demand. World setters
 * convert into the parent's space and store local values; the placement setters finish in
 * MarkChanged, which drops cached world values down the subtree, and the next read rebuilds them
 * from the parents. SetParent changes the links on both sides and the scene's root list, and
 * settles the placement before it tells any component.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// A zero divisor gives 0 instead of infinity or NaN, for parents flattened on an axis.
float SafeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// Tells the whole subtree, by position and without copying lists (a handler may change them).
void NotifyParentChanged(Transform* t) {
    t->gameObject()->ForEachComponent([](Component& c) { c.OnTransformParentChanged(); });
    // The count is fixed up front, so children added by a handler are not visited; the second test
    // in the loop stops it when handlers have removed some.
    const size_t count = t->children().size();
    for (size_t i = 0; i < count && i < t->children().size(); ++i) NotifyParentChanged(t->children()[i]);
}

}  // namespace

Transform::~Transform() = default;

// Works from the top down: this transform's cached bits are cleared before OnPlacementChanged, so
// an override can read its new world values, while the children are cleared only afterwards. The
// write count rises once per transform visited, so a parent with three leaf children adds 4.
void Transform::MarkChanged() {
    ++s_WriteCount;
    m_HasChanged = true;
    m_CachedWorld = 0;
    OnPlacementChanged();
    for (Transform* child : m_Children) child->MarkChanged();
}

void Transform::SetLocalPosition(Vector3 p) {
    m_LocalPosition = p;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    m_LocalRotation = q.normalized();
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    m_LocalScale = s;
    MarkChanged();
}

Vector3 Transform::position() const {
    if (!m_Parent) return m_LocalPosition;
    // The parent's matrix gives the same sums as this transform's own, which may not be built yet.
    if (!(m_CachedWorld & kWorldMatrix)) return m_Parent->localToWorldMatrix().MultiplyPoint3x4(m_LocalPosition);
    // The fourth column of the matrix is the translation, which is the world position.
    return {m_LocalToWorld(0, 3), m_LocalToWorld(1, 3), m_LocalToWorld(2, 3)};
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
    if (!m_Parent) return m_LocalRotation;
    if (!(m_CachedWorld & kWorldRotation)) {
        // World rotation is parent times local, so the setters below get the local one by
        // multiplying with the parent's inverse on the left.
        m_WorldRotation = m_Parent->rotation() * m_LocalRotation;
        m_CachedWorld |= kWorldRotation;
    }
    return m_WorldRotation;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(m_Parent ? Quaternion::Inverse(m_Parent->rotation()) * q : q);
}

// Writes both values before one MarkChanged, so the subtree is walked once and no hook sees the
// new position with the old rotation.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    m_LocalPosition = m_Parent ? m_Parent->InverseTransformPoint(p) : p;
    m_LocalRotation = (m_Parent ? Quaternion::Inverse(m_Parent->rotation()) * q : q).normalized();
    MarkChanged();
}

// Multiplies scales axis by axis up to the root and ignores rotation: 3 under a parent of 2 gives
// 6. It is not cached, so each call walks the whole chain.
Vector3 Transform::lossyScale() const {
    return m_Parent ? Vector3::Scale(m_Parent->lossyScale(), m_LocalScale) : m_LocalScale;
}

// Building this matrix also fills the cache of each ancestor that lacks one. The returned
// reference points at the cache, so a caller that needs the old matrix after a change must copy
// it.
const Matrix4x4& Transform::localToWorldMatrix() const {
    if (!(m_CachedWorld & kWorldMatrix)) {
        const Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
        m_LocalToWorld = m_Parent ? m_Parent->localToWorldMatrix() * local : local;
        m_CachedWorld |= kWorldMatrix;
    }
    return m_LocalToWorld;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    if (!(m_CachedWorld & kWorldInverse)) {
        m_WorldToLocal = localToWorldMatrix().inverse();
        m_CachedWorld |= kWorldInverse;
    }
    return m_WorldToLocal;
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    // A Self delta is turned by the rotation but not scaled, so its length stays in world units.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the World case multiplies
        // on the left to turn about world axes.
        SetLocalRotation(m_LocalRotation * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Both arguments are computed from the old placement before either is stored. For example,
    // position (3,0,0) turned 180 degrees about the y axis through (1,0,0) has offset (2,0,0),
    // which becomes (-2,0,0), giving (-1,0,0).
    SetPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    // A target at this very position gives no direction, so the rotation is left as it is.
    if (direction.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds", this);
        return nullptr;
    }
    return m_Children[static_cast<size_t>(index)];
}

// Matches one name per level and backtracks: for "a/b", if the first child named "a" has no "b",
// the next child named "a" is tried. A path without a slash looks at direct children only.
Transform* Transform::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Transform* child : m_Children) {
        if (child->gameObject()->name() != head) continue;
        if (slash == std::string::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A transform counts as a child of itself, which SetParent relies on to refuse self-parenting.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!m_Parent) {
        const auto roots = gameObject()->scene().GetRootGameObjects();
        const auto it = std::find(roots.begin(), roots.end(), gameObject());
        // A root missing from its scene's list reports 0.
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C.
    // SetAsLastSibling passes 3 there, which is clamped to 2, the end of the shortened list.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    // Order alone moves nothing, but this raises the write count and calls OnPlacementChanged on
    // the parent and its subtree.
    m_Parent->MarkChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(m_Parent ? m_Parent->childCount() : 0); }

void Transform::DetachChildren() {
    // Copied because each SetParent call removes a child from m_Children.
    const std::vector<Transform*> children = m_Children;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) { std::erase(m_Children, child); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("A transform cannot be parented to itself or its own descendant.", this);
        return;
    }
    GameObject* go = gameObject();
    // World values and the active state are read while the old parent is still linked; after
    // relinking they could not be recovered.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = go->activeInHierarchy();

    if (m_Parent) {
        // The scene is looked up before the link is cut and stored on the object itself.
        go->m_SceneHandle = go->scene().handle();
        m_Parent->RemoveChild(this);
    } else {
        SceneManager::RemoveRoot(go);
    }
    m_Parent = parent;
    if (parent) {
        parent->m_Children.push_back(this);
    } else {
        SceneManager::AddRoot(go);
    }
    if (worldPositionStays) {
        m_LocalPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        m_LocalRotation = (parent ? Quaternion::Inverse(parent->rotation()) * worldRotation : worldRotation).normalized();
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 gives local 3.
        m_LocalScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                        SafeDivide(worldScale.z, parentScale.z)};
    }
    // Needed even when the local values are kept, since the cached world values came from the old
    // parent.
    MarkChanged();
    NotifyParentChanged(this);
    Engine::SyncHierarchy(go);
    // Routines stop only when the move itself turned an active object inactive.
    if (wasActive && !go->activeInHierarchy()) Engine::StopRoutinesOfHierarchy(go);
}

// Takes over the place of previous in the tree, leaving it with no parent and no children.
// Replacing the pointer inside the parent's list keeps the sibling index.
void Transform::AdoptFrom(Transform& previous) {
    m_LocalPosition = previous.m_LocalPosition;
    m_LocalRotation = previous.m_LocalRotation;
    m_LocalScale = previous.m_LocalScale;
    m_Parent = previous.m_Parent;
    m_Children = std::move(previous.m_Children);
    previous.m_Children.clear();
    if (m_Parent) std::replace(m_Parent->m_Children.begin(), m_Parent->m_Children.end(), &previous, this);
    for (Transform* child : m_Children) child->m_Parent = this;
    previous.m_Parent = nullptr;
    // Counted without MarkChanged: the children's cached world values still hold, as the local
    // values and ancestors above them are the same.
    ++s_WriteCount;
}

}  // namespace engine
