#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Identifies a subscription made with a lambda, so it can be removed later.
struct ListenerToken {
    uint64_t value = 0;
    constexpr bool operator==(const ListenerToken&) const = default;
    explicit operator bool() const { return value != 0; }
};

namespace detail {
inline uint64_t NextListenerToken() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

template <class Signature>
class Delegate;

// A callable with identity: the same object and member function, the same free function, or the same
// lambda token compare equal.
template <class... Args>
class Delegate<void(Args...)> {
public:
    Delegate() = default;

    // A listener bound to an engine object does nothing once that object is destroyed.
    template <class T>
    static Delegate Bind(T* target, void (T::*method)(Args...)) {
        Delegate d;
        if constexpr (std::is_base_of_v<Object, T>) {
            d.m_Call = [target, method, life = target->Life()](Args... args) {
                if (life->alive.load(std::memory_order_acquire)) (target->*method)(std::forward<Args>(args)...);
            };
        } else {
            d.m_Call = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        }
        d.SetIdentity(target, method);
        d.SetTargetInfo(target);
        return d;
    }
    template <class T>
    static Delegate Bind(const T* target, void (T::*method)(Args...) const) {
        Delegate d;
        if constexpr (std::is_base_of_v<Object, T>) {
            d.m_Call = [target, method, life = target->Life()](Args... args) {
                if (life->alive.load(std::memory_order_acquire)) (target->*method)(std::forward<Args>(args)...);
            };
        } else {
            d.m_Call = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        }
        d.SetIdentity(target, method);
        d.SetTargetInfo(target);
        return d;
    }
    static Delegate Bind(void (*function)(Args...)) {
        Delegate d;
        d.m_Call = function;
        d.SetIdentity(nullptr, function);
        return d;
    }
    // A lambda or other callable; its identity is a fresh token.
    template <class F>
    static Delegate Lambda(F&& callable) {
        Delegate d;
        d.m_Call = std::forward<F>(callable);
        d.m_Token = ListenerToken{detail::NextListenerToken()};
        return d;
    }

    void operator()(Args... args) const { m_Call(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(m_Call); }
    ListenerToken token() const { return m_Token; }
    const void* target() const { return m_Target; }
    // The bound engine object, when the target is one (for listings).
    const Object* targetObject() const { return m_TargetObject; }
    // The bound target's type, or null for free functions and lambdas.
    const std::type_info* targetType() const { return m_TargetType; }
    // A label for listings, normally the method's name.
    const char* label() const { return m_Label; }
    Delegate& Named(const char* label) {
        m_Label = label;
        return *this;
    }

    bool operator==(const Delegate& other) const {
        if (m_Token || other.m_Token) return m_Token == other.m_Token;
        return m_Target == other.m_Target && m_Method == other.m_Method;
    }

private:
    template <class P>
    void SetIdentity(const void* target, P method) {
        static_assert(sizeof(P) <= sizeof(m_Method), "method pointer too large");
        m_Target = target;
        std::memcpy(m_Method.data(), &method, sizeof(P));
    }

    template <class T>
    void SetTargetInfo(const T* target) {
        m_TargetType = &typeid(T);
        if constexpr (std::is_base_of_v<Object, T>) m_TargetObject = target;
    }

    std::function<void(Args...)> m_Call;   // what runs
    const void* m_Target = nullptr;        // bound object, or null for free functions
    std::array<unsigned char, 16> m_Method{};  // bytes of the member or free function pointer
    ListenerToken m_Token;                 // identity of a lambda subscription
    const Object* m_TargetObject = nullptr;    // bound engine object, if any
    const std::type_info* m_TargetType = nullptr;  // bound target's type, if any
    const char* m_Label = nullptr;         // listing label (static text)
};

// A multicast event. Add appends; Remove drops the most recent equal subscription; Raise walks a
// snapshot, so changes made during a raise apply from the next one. Raising allocates nothing.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) {
        auto next = m_Listeners ? std::make_shared<std::vector<Listener>>(*m_Listeners)
                                : std::make_shared<std::vector<Listener>>();
        next->push_back(std::move(listener));
        m_Listeners = std::move(next);
    }
    template <class T>
    void Add(T* target, void (T::*method)(Args...)) { Add(Listener::Bind(target, method)); }
    template <class T>
    void Add(const T* target, void (T::*method)(Args...) const) { Add(Listener::Bind(target, method)); }
    void Add(void (*function)(Args...)) { Add(Listener::Bind(function)); }
    // Subscribes a lambda; keep the token to remove it.
    template <class F, class = std::enable_if_t<!std::is_convertible_v<F, Listener> &&
                                                std::is_invocable_v<F&, Args...>>>
    ListenerToken Add(F&& callable) {
        Listener listener = Listener::Lambda(std::forward<F>(callable));
        const ListenerToken token = listener.token();
        Add(std::move(listener));
        return token;
    }

    // Removes the most recent subscription equal to the listener; answers whether one was found.
    bool Remove(const Listener& listener) {
        if (!m_Listeners) return false;
        auto it = std::find(m_Listeners->rbegin(), m_Listeners->rend(), listener);
        if (it == m_Listeners->rend()) return false;
        auto next = std::make_shared<std::vector<Listener>>(*m_Listeners);
        next->erase(next->begin() + (std::distance(it, m_Listeners->rend()) - 1));
        m_Listeners = std::move(next);
        return true;
    }
    template <class T>
    bool Remove(T* target, void (T::*method)(Args...)) { return Remove(Listener::Bind(target, method)); }
    template <class T>
    bool Remove(const T* target, void (T::*method)(Args...) const) { return Remove(Listener::Bind(target, method)); }
    bool Remove(void (*function)(Args...)) { return Remove(Listener::Bind(function)); }
    bool Remove(ListenerToken token) {
        if (!m_Listeners || !token) return false;
        for (auto it = m_Listeners->rbegin(); it != m_Listeners->rend(); ++it) {
            if (it->token() == token) return Remove(*it);
        }
        return false;
    }
    // Drops every subscription whose bound object is the target.
    void RemoveAllOf(const void* target) {
        if (!m_Listeners || !target) return;
        auto next = std::make_shared<std::vector<Listener>>(*m_Listeners);
        std::erase_if(*next, [target](const Listener& l) { return l.target() == target; });
        m_Listeners = std::move(next);
    }
    void Clear() { m_Listeners.reset(); }

    size_t Count() const { return m_Listeners ? m_Listeners->size() : 0; }
    bool Empty() const { return Count() == 0; }
    // The current listeners in order (a snapshot).
    std::vector<Listener> Listeners() const { return m_Listeners ? *m_Listeners : std::vector<Listener>{}; }
    bool Contains(const Listener& listener) const {
        return m_Listeners && std::find(m_Listeners->begin(), m_Listeners->end(), listener) != m_Listeners->end();
    }

    // Calls every listener in order; a throwing listener stops the raise and the exception propagates.
    template <class... A>
    void Raise(A&&... args) const {
        const auto snapshot = m_Listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) listener(args...);
    }
    template <class... A>
    void operator()(A&&... args) const { Raise(std::forward<A>(args)...); }

    // Calls every listener; one that throws is reported to onError and the others still run.
    template <class OnError, class... A>
    void RaiseGuarded(OnError&& onError, A&&... args) const {
        const auto snapshot = m_Listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            try {
                listener(args...);
            } catch (const std::exception& e) {
                onError(e);
            }
        }
    }

private:
    std::shared_ptr<const std::vector<Listener>> m_Listeners;  // copy-on-write list
};

}  // namespace engine
