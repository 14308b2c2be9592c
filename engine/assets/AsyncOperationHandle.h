#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

// The shared state behind every copy of an operation handle.
class OperationState : public std::enable_shared_from_this<OperationState> {
public:
    using Callback = std::function<void(const std::shared_ptr<OperationState>&)>;

    explicit OperationState(std::string debugName) : m_DebugName(std::move(debugName)) {}

    const std::string& debugName() const { return m_DebugName; }
    bool isDone() const { return m_Done; }
    bool isReleased() const { return m_Released; }
    float percentComplete() const { return m_Done ? 1.0f : m_Percent; }
    AsyncOperationStatus status() const { return m_Status; }
    const std::string& exception() const { return m_Exception; }
    const std::any& result() const { return m_Result; }

    void SetPercent(float percent) { m_Percent = percent; }
    void Succeed(std::any result);
    void Fail(std::string exception);
    void MarkReleased();
    // Queues a one-shot completion callback; the owner delivers it.
    void AddCompleted(Callback callback) { m_Completed.push_back(std::move(callback)); }
    bool HasCompleted() const { return !m_Completed.empty(); }
    // Runs and clears the queued callbacks; a throwing one is logged and the others still run.
    void DeliverCompleted(const std::shared_ptr<OperationState>& self);

private:
    std::string m_DebugName;  // key or kind, for messages
    bool m_Done = false;      // finished, whatever the outcome
    bool m_Released = false;  // released by its owner: handles read as invalid
    float m_Percent = 0.0f;   // 0 to 1 while running
    AsyncOperationStatus m_Status = AsyncOperationStatus::None;  // outcome once done
    std::string m_Exception;                                     // why it failed
    std::any m_Result;                                           // the typed result once succeeded
    std::vector<Callback> m_Completed;                           // one-shot callbacks not yet delivered
};

namespace detail {
// Asks the keyed-asset service to deliver the completion callbacks of a finished operation next frame.
void DeferCompleted(const std::shared_ptr<OperationState>& state);
// Finishes a running operation now (a blocking wait).
void FinishNow(const std::shared_ptr<OperationState>& state);

// Scene objects are kept as weak handles, so a result never dangles.
template <class T>
struct StoredResult {
    using type = T;
    static T Read(const T& stored) { return stored; }
};
template <class T>
requires std::is_base_of_v<Object, T>
struct StoredResult<T*> {
    using type = Ref<T>;
    static T* Read(const Ref<T>& stored) { return stored.Get(); }
};
template <class T>
std::any StoreResult(const T& value) {
    return typename StoredResult<T>::type(value);
}
}  // namespace detail

// A copyable handle to an asynchronous operation. Completed callbacks arrive on the main thread between
// frames, never inside the call that adds them.
class AsyncOperationHandleBase {
public:
    AsyncOperationHandleBase() = default;
    explicit AsyncOperationHandleBase(std::shared_ptr<OperationState> state) : m_State(std::move(state)) {}

    // False for an empty handle and once the operation has been released.
    bool IsValid() const { return m_State && !m_State->isReleased(); }
    bool IsDone() const { return m_State && m_State->isDone(); }
    float PercentComplete() const { return m_State ? m_State->percentComplete() : 0.0f; }
    AsyncOperationStatus Status() const { return m_State ? m_State->status() : AsyncOperationStatus::None; }
    // Why the operation failed; empty otherwise.
    std::string OperationException() const { return m_State ? m_State->exception() : std::string(); }
    std::string DebugName() const { return m_State ? m_State->debugName() : std::string(); }
    const std::shared_ptr<OperationState>& State() const { return m_State; }
    bool operator==(const AsyncOperationHandleBase& other) const { return m_State == other.m_State; }

protected:
    std::shared_ptr<OperationState> m_State;  // shared by every copy
};

template <class T>
class AsyncOperationHandle : public AsyncOperationHandleBase {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<OperationState> state)
        : AsyncOperationHandleBase(std::move(state)) {}

    // The result once succeeded; a default value before, on failure and after release.
    T Result() const requires(!std::is_void_v<T>) {
        if (!IsValid() || Status() != AsyncOperationStatus::Succeeded) return T{};
        using Stored = typename detail::StoredResult<T>::type;
        const auto* stored = std::any_cast<Stored>(&m_State->result());
        return stored ? detail::StoredResult<T>::Read(*stored) : T{};
    }

    // Adds a one-shot completion callback; on a finished operation it runs next frame.
    void Completed(std::function<void(const AsyncOperationHandle&)> callback) const {
        if (!m_State || !callback) return;
        m_State->AddCompleted([callback = std::move(callback)](const std::shared_ptr<OperationState>& state) {
            callback(AsyncOperationHandle(state));
        });
        if (m_State->isDone()) detail::DeferCompleted(m_State);
    }

    // Finishes the operation now, delivering its callbacks, and answers the result.
    T WaitForCompletion() const {
        if (m_State && !m_State->isDone()) detail::FinishNow(m_State);
        if constexpr (!std::is_void_v<T>) return Result();
    }
};

}  // namespace engine
