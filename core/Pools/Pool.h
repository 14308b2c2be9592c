#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/log/Debug.h"

namespace core {

template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T Create() = 0;
};

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual void Prewarm(int quantity) = 0;
    virtual T Request() = 0;
    virtual void Return(T member) = 0;
};

// A factory asset that makes pool members.
template <class T>
class FactorySO : public engine::DataAsset, public IFactory<T> {};

// A pool asset of idle members (last in, first out); members in use belong to the caller.
template <class T>
class PoolSO : public engine::DataAsset, public IPool<T> {
public:
    virtual IFactory<T>* Factory() const = 0;
    virtual void SetFactory(IFactory<T>* factory) = 0;
    bool HasBeenPrewarm() const { return m_HasBeenPrewarm; }
    size_t IdleCount() const { return m_Available.size(); }

    virtual T Create() { return Factory()->Create(); }

    void Prewarm(int quantity) override {
        if (m_HasBeenPrewarm) {
            engine::Debug::LogWarning("Pool " + name() + " has already been prewarm.", this);
            return;
        }
        for (int i = 0; i < quantity; ++i) m_Available.push_back(Create());
        m_HasBeenPrewarm = true;
    }

    T Request() override {
        if (m_Available.empty()) return Create();
        T member = m_Available.back();
        m_Available.pop_back();
        return member;
    }

    virtual std::optional<std::vector<T>> Request(int quantity) {
        if (quantity < 1) {
            engine::Debug::LogWarning("Quantity cannot be less than 1", this);
            return std::nullopt;
        }
        std::vector<T> members;
        for (int i = 0; i < quantity; ++i) members.push_back(Request());
        return members;
    }

    // A member that is already idle is refused, so it can never be handed out twice.
    void Return(T member) override {
        if (IsIdle(member)) {
            engine::Debug::LogWarning("Pool " + name() + " refused a member that is already idle.", this);
            return;
        }
        m_Available.push_back(member);
    }

    virtual void Return(const std::vector<T>& members) {
        for (const T& member : members) Return(member);
    }

    void OnDisable() override { OnObjectDisabled(); }
    virtual void OnObjectDisabled() {
        m_Available.clear();
        m_HasBeenPrewarm = false;
    }

protected:
    bool IsIdle(const T& member) const {
        return std::find(m_Available.begin(), m_Available.end(), member) != m_Available.end();
    }

private:
    std::vector<T> m_Available;     // idle members; the back is handed out next
    bool m_HasBeenPrewarm = false;  // Prewarm has run since the last disable
};

}  // namespace core
