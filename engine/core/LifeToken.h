#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

// Liveness of a plain (non-engine) object for callbacks that may outlive it: the object holds a token
// as a member, and callbacks keep the Ref it hands out, which reads as none once the object is gone.
template <class T>
class LifeToken {
public:
    explicit LifeToken(T* owner) : m_Owner(owner) {}
    ~LifeToken() { m_Life->alive.store(false, std::memory_order_release); }
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    Ref<T> Weak() const { return Ref<T>(m_Owner, m_Life); }

private:
    T* m_Owner;                                                           // the object this token lives in
    std::shared_ptr<ObjectLife> m_Life = std::make_shared<ObjectLife>();  // shared with the handed-out refs
};

}  // namespace engine
