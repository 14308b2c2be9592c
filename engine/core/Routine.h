#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Frames, EndOfFrame, FixedUpdate, Until,
                      While, Async, Child, Coroutine };
    Kind kind = Kind::None;
    double until = 0.0;                      // time to reach for the timed waits
    int64_t startFrame = 0;                  // frame in which the wait began
    int64_t startFixedStep = 0;              // fixed step in which the wait began
    int64_t frames = 0;                      // frame count to wait for
    bool startedAtEndOfFrame = false;        // began inside the end-of-frame pass
    std::function<bool()> predicate;         // for Until and While
    std::shared_ptr<AsyncOperation> operation;  // for Async
    uint64_t coroutineId = 0;                // for Coroutine
    std::coroutine_handle<> child;           // for Child
};

// A routine: a coroutine started on a component with StartCoroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;                     // what it waits for now
        std::coroutine_handle<promise_type> parent;  // routine awaiting this one
        bool done = false;                    // ran to its end

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                h.promise().done = true;
                if (auto parent = h.promise().parent) {
                    parent.promise().wait = RoutineWait{};
                    return parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    Handle handle() const { return m_Handle; }
    bool done() const { return !m_Handle || m_Handle.promise().done; }

    // Awaiting a routine runs it as a child; the awaiting one resumes as soon as the child ends.
    bool await_ready() const noexcept { return done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
        m_Handle.promise().parent = Handle::from_address(awaiting.address());
        RoutineWait wait;
        wait.kind = RoutineWait::Kind::Child;
        wait.child = m_Handle;
        awaiting.promise().wait = std::move(wait);
        return m_Handle;
    }
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    Handle m_Handle;  // owned coroutine frame
};

// Handle to a running routine, answered by StartCoroutine. Awaiting it waits for its end.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

namespace detail {
// Base of the wait awaitables: stores the wait in the awaiting routine.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame.
struct NextFrame : detail::WaitAwaiter {
    NextFrame();
};
// Resumes once the given scaled seconds have passed (frozen at time scale 0).
struct WaitForSeconds : detail::WaitAwaiter {
    explicit WaitForSeconds(float seconds);
};
// Resumes once the given real seconds have passed.
struct WaitForSecondsRealtime : detail::WaitAwaiter {
    explicit WaitForSecondsRealtime(float seconds);
};
// Resumes after the given number of frames.
struct WaitForFrames : detail::WaitAwaiter {
    explicit WaitForFrames(int64_t frames);
};
// Resumes at the end of the current frame, after rendering.
struct WaitForEndOfFrame : detail::WaitAwaiter {
    WaitForEndOfFrame();
};
// Resumes after the next fixed step.
struct WaitForFixedUpdate : detail::WaitAwaiter {
    WaitForFixedUpdate();
};
// Resumes in the first later frame in which the predicate holds.
struct WaitUntil : detail::WaitAwaiter {
    explicit WaitUntil(std::function<bool()> predicate);
};
// Resumes in the first later frame in which the predicate no longer holds.
struct WaitWhile : detail::WaitAwaiter {
    explicit WaitWhile(std::function<bool()> predicate);
};
// Resumes once the operation is done.
struct WaitForOperation : detail::WaitAwaiter {
    explicit WaitForOperation(std::shared_ptr<AsyncOperation> operation);
};
// Resumes once the routine started with StartCoroutine has ended.
struct WaitForCoroutine : detail::WaitAwaiter {
    explicit WaitForCoroutine(Coroutine coroutine);
};

}  // namespace engine
