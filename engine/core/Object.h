#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

// Liveness flag shared between an object and the weak handles that point at it.
struct ObjectLife {
    std::atomic<bool> alive{true};  // false once the object is destroyed
};

// Base of every engine object: a stable instance id, a name and a destroyed test.
class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int32_t GetInstanceID() const { return m_InstanceId; }
    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // True once destruction has begun; such an object reads as none through Ref.
    bool IsDestroyed() const { return !m_Life->alive.load(std::memory_order_acquire); }
    const std::shared_ptr<ObjectLife>& Life() const { return m_Life; }

    // Schedules destruction at the end of the frame (a scene object or a component).
    static void Destroy(Object* object);
    // Destroys at once.
    static void DestroyImmediate(Object* object);
    // Keeps a scene object (its root) alive across scene loads.
    static void DontDestroyOnLoad(Object* object);

protected:
    // Marks the object destroyed for every weak handle.
    void MarkDestroyed() { m_Life->alive.store(false, std::memory_order_release); }

private:
    int32_t m_InstanceId;                 // unique for the process
    std::string m_Name;                   // display and lookup name
    std::shared_ptr<ObjectLife> m_Life;   // shared with Ref handles
};

template <class T>
class LifeToken;

// A weak handle: reads as none once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* pointer) { Reset(pointer); }  // NOLINT: converts like a pointer
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : m_Life(other.LifeHandle()), m_Pointer(other.Raw()) {}  // NOLINT

    T* Get() const { return m_Pointer && m_Life && m_Life->alive.load(std::memory_order_acquire) ? m_Pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    // The pointer as stored, whether alive or not (identity comparisons only).
    T* Raw() const { return m_Pointer; }
    const std::shared_ptr<ObjectLife>& LifeHandle() const { return m_Life; }

private:
    friend class LifeToken<T>;
    Ref(T* pointer, std::shared_ptr<ObjectLife> life) : m_Life(std::move(life)), m_Pointer(pointer) {}

    void Reset(T* pointer) {
        m_Pointer = pointer;
        if (!pointer) return;
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = pointer;
        } else {
            object = dynamic_cast<const Object*>(pointer);
        }
        if (object) {
            m_Life = object->Life();
        } else {
            m_Pointer = nullptr;
        }
    }

    std::shared_ptr<ObjectLife> m_Life;  // liveness of the referenced object
    T* m_Pointer = nullptr;              // the object as T
};

}  // namespace engine
