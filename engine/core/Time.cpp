/*
 * Holds the timing values that the readers share. The checked setters log bad input and keep the
 * old value, and Reset puts back the same values the fields are defined with here, so the two
 * lists must stay in step.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

namespace engine {

double Time::s_Time = 0.0;
double Time::s_UnscaledTime = 0.0;
double Time::s_FixedTime = 0.0;
float Time::s_DeltaTime = 0.0f;
float Time::s_UnscaledDeltaTime = 0.0f;
float Time::s_FixedDeltaTime = 0.02f;
float Time::s_TimeScale = 1.0f;
float Time::s_MaximumDeltaTime = 0.3333333f;
int64_t Time::s_FrameCount = 0;
bool Time::s_InFixedStep = false;

void Time::SetFixedDeltaTime(float seconds) {
    // The negated test also rejects NaN, which fails every comparison.
    if (!(seconds > 0.0f)) {
        Debug::LogError("Time.fixedDeltaTime must be positive.");
        return;
    }
    // Tiny steps are raised to the floor: 0.00001 becomes 0.0001.
    s_FixedDeltaTime = std::max(seconds, 0.0001f);
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || scale > 100.0f) {
        Debug::LogError("Time.timeScale is out of range. The value must be between 0 and 100.");
        return;
    }
    s_TimeScale = scale;
}

void Time::Reset() {
    s_Time = s_UnscaledTime = s_FixedTime = 0.0;
    s_DeltaTime = s_UnscaledDeltaTime = 0.0f;
    s_FixedDeltaTime = 0.02f;
    s_TimeScale = 1.0f;
    s_MaximumDeltaTime = 0.3333333f;
    s_FrameCount = 0;
    s_InFixedStep = false;
}

}  // namespace engine
