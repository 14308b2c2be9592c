#pragma once

#include <cstdint>

namespace engine {

// Frame timing as the game reads it. Written by the frame loop.
class Time {
public:
    static float time() { return static_cast<float>(s_InFixedStep ? s_FixedTime : s_Time); }
    static double timeAsDouble() { return s_InFixedStep ? s_FixedTime : s_Time; }
    static float unscaledTime() { return static_cast<float>(s_UnscaledTime); }
    static double unscaledTimeAsDouble() { return s_UnscaledTime; }
    static float deltaTime() { return s_InFixedStep ? s_FixedDeltaTime : s_DeltaTime; }
    static float unscaledDeltaTime() { return s_UnscaledDeltaTime; }
    static float fixedDeltaTime() { return s_FixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime() { return static_cast<float>(s_FixedTime); }
    static float timeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale);
    static float maximumDeltaTime() { return s_MaximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds) { s_MaximumDeltaTime = seconds; }
    static int64_t frameCount() { return s_FrameCount; }
    static bool inFixedTimeStep() { return s_InFixedStep; }
    // Real seconds since start-up, from the engine clock; readable from any thread.
    static float realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
    static double realtimeSinceStartupAsDouble();

private:
    friend class Engine;
    static void Reset();

    static double s_Time;             // scaled seconds at the start of this frame
    static double s_UnscaledTime;     // real seconds at the start of this frame
    static double s_FixedTime;        // scaled seconds at the current fixed step
    static float s_DeltaTime;         // scaled seconds of this frame
    static float s_UnscaledDeltaTime; // real seconds of this frame
    static float s_FixedDeltaTime;    // length of a fixed step
    static float s_TimeScale;         // scale of game time against real time
    static float s_MaximumDeltaTime;  // most scaled time fed to fixed steps in one frame
    static int64_t s_FrameCount;      // frames run so far
    static bool s_InFixedStep;        // inside the fixed-step phase
};

}  // namespace engine
