#pragma once

#include <atomic>
#include <chrono>

namespace engine {

// The real clock the frame loop reads; seconds since an arbitrary origin.
class IRealClock {
public:
    virtual ~IRealClock() = default;
    virtual double Now() const = 0;
};

// The machine's steady clock.
class SteadyClock final : public IRealClock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// A clock that moves only when told; tests drive frames with it.
class ManualClock final : public IRealClock {
public:
    double Now() const override { return m_Now.load(); }
    void Advance(double seconds) { m_Now.store(m_Now.load() + seconds); }
    void Set(double seconds) { m_Now.store(seconds); }

private:
    std::atomic<double> m_Now{0.0};  // current reading
};

}  // namespace engine
