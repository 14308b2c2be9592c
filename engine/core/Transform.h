#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale in a parent's space, with ordered children.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    // Both kept until this transform or an ancestor changes.
    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return m_Parent; }
    // Reparents; with worldPositionStays the world placement is kept, otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_Children; }
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Set whenever this transform or an ancestor moves; readers clear it.
    bool hasChanged() const { return m_HasChanged; }
    void SetHasChanged(bool changed) { m_HasChanged = changed; }

    // Grows whenever any transform's local values or parent change: an unchanged count means that no
    // placement anywhere changed in between.
    static uint64_t WriteCount() { return s_WriteCount; }

protected:
    // Called after any change of placement (rect transforms mark layout dirty).
    virtual void OnPlacementChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    void MarkChanged();
    void RemoveChild(Transform* child);
    void AdoptFrom(Transform& previous);

    static inline uint64_t s_WriteCount = 0;  // see WriteCount

    Vector3 m_LocalPosition;                       // in the parent's space
    Quaternion m_LocalRotation;                    // in the parent's space
    Vector3 m_LocalScale = Vector3::one();         // in the parent's space
    Transform* m_Parent = nullptr;                 // null for a root
    std::vector<Transform*> m_Children;            // in sibling order
    bool m_HasChanged = true;                      // moved since last cleared

    // World values derived from the chain of parents, cleared by MarkChanged.
    enum CachedWorld : uint8_t { kWorldMatrix = 1, kWorldInverse = 2, kWorldRotation = 4 };
    mutable uint8_t m_CachedWorld = 0;  // CachedWorld bits of the values below that are current
    mutable Matrix4x4 m_LocalToWorld;
    mutable Matrix4x4 m_WorldToLocal;
    mutable Quaternion m_WorldRotation;
};

}  // namespace engine
