#pragma once

#include <memory>

#include "engine/core/DateTime.h"

namespace core {

class IClock {
public:
    virtual ~IClock() = default;
    virtual engine::DateTime Now() const = 0;
    virtual engine::DateTime UtcNow() const = 0;
};

// The device clock read once; afterwards it advances with the engine's real time, so device-clock
// changes during a run are not seen.
class SystemClock final : public IClock {
public:
    SystemClock();
    SystemClock(engine::DateTime local, engine::DateTime utc, double timeSinceStartup);
    engine::DateTime Now() const override;
    engine::DateTime UtcNow() const override;

private:
    engine::DateTime m_TimeInit;     // device local time at construction
    engine::DateTime m_TimeUtcInit;  // device UTC time at construction
    double m_TimeSinceStartup;       // engine real time at construction
};

// The one source of "now".
class Clock {
public:
    // Installs a system clock snapshot (run once at start-up, before the first scene).
    static void Initialization();
    static engine::DateTime Now();
    static engine::DateTime UtcNow();
    static bool IsInitialized() { return s_Clock != nullptr; }
    // Tests install their own clock; null returns to the uninitialised state.
    static void Install(std::unique_ptr<IClock> clock) { s_Clock = std::move(clock); }

private:
    static std::unique_ptr<IClock> s_Clock;  // none until initialised
};

}  // namespace core
