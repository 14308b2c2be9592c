#pragma once

#include "core/Pools/Pool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace core {

// A pool of components whose idle members wait, inactive, under a parking object named after the pool.
template <class T>
class ComponentPoolSO : public PoolSO<T*> {
public:
    using Base = PoolSO<T*>;
    using Base::Request;
    using Base::Return;

    engine::Transform* PoolRoot() {
        ForgetIfParkingLost();
        if (!m_PoolRoot) {
            engine::GameObject* root = engine::GameObject::Create(this->name());
            m_PoolRoot = root->transform();
            m_HasParking = true;
            if (m_Parent) m_PoolRoot->SetParent(m_Parent.Get(), true);
        }
        return m_PoolRoot.Get();
    }

    void SetParent(engine::Transform* parent) {
        m_Parent = parent;
        PoolRoot()->SetParent(parent, true);
    }

    T* Create() override {
        T* member = Base::Create();
        if (!member) return nullptr;
        member->transform()->SetParent(PoolRoot(), true);
        member->gameObject()->SetActive(false);
        return member;
    }

    void Prewarm(int quantity) override {
        ForgetIfParkingLost();
        Base::Prewarm(quantity);
    }

    T* Request() override {
        ForgetIfParkingLost();
        T* member = Base::Request();
        if (member) member->gameObject()->SetActive(true);
        return member;
    }

    void Return(T* member) override {
        if (!member || this->IsIdle(member)) {
            Base::Return(member);
            return;
        }
        member->transform()->SetParent(PoolRoot(), true);
        member->gameObject()->SetActive(false);
        Base::Return(member);
    }

    void OnObjectDisabled() override {
        Base::OnObjectDisabled();
        if (m_PoolRoot) engine::Object::Destroy(m_PoolRoot->gameObject());
        m_PoolRoot = nullptr;
        m_HasParking = false;
    }

private:
    // Idle members die with their parking object (a scene change, say): forget them and allow a new prewarm.
    void ForgetIfParkingLost() {
        if (!m_HasParking || m_PoolRoot) return;
        m_HasParking = false;
        Base::OnObjectDisabled();
    }

    engine::Ref<engine::Transform> m_PoolRoot;  // parking object, made on first use
    engine::Ref<engine::Transform> m_Parent;    // where the parking object hangs
    bool m_HasParking = false;                  // a parking object was made and not yet forgotten
};

}  // namespace core
