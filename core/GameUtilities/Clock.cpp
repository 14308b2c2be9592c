/*
 * Tells the time by adding elapsed engine time to a single reading of the device clock. Clock
 * forwards to the installed IClock and reads the device directly while there is none.
 */
#include "core/GameUtilities/Clock.h"

#include "engine/core/Time.h"

namespace core {

std::unique_ptr<IClock> Clock::s_Clock;

SystemClock::SystemClock()
    : SystemClock(engine::DateTime::Now(), engine::DateTime::UtcNow(), engine::Time::realtimeSinceStartupAsDouble()) {}

SystemClock::SystemClock(engine::DateTime local, engine::DateTime utc, double timeSinceStartup)
    : m_TimeInit(local), m_TimeUtcInit(utc), m_TimeSinceStartup(timeSinceStartup) {}

engine::DateTime SystemClock::Now() const {
    // Built at 12:00:00 with the engine at 5 s, the clock answers 12:01:00 when the engine reaches
    // 65 s.
    return m_TimeInit.AddSeconds(engine::Time::realtimeSinceStartupAsDouble() - m_TimeSinceStartup);
}

engine::DateTime SystemClock::UtcNow() const {
    return m_TimeUtcInit.AddSeconds(engine::Time::realtimeSinceStartupAsDouble() - m_TimeSinceStartup);
}

// Replaces whatever clock is installed, so a test clock must be installed after this has run.
void Clock::Initialization() { s_Clock = std::make_unique<SystemClock>(); }

engine::DateTime Clock::Now() { return s_Clock ? s_Clock->Now() : engine::DateTime::Now(); }

engine::DateTime Clock::UtcNow() { return s_Clock ? s_Clock->UtcNow() : engine::DateTime::UtcNow(); }

}  // namespace core
