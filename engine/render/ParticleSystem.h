#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// Emits particles along the object's forward; each lives its start lifetime and then dies.
// Simulation runs on scaled time (unscaled on request) times the simulation speed, in Update.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;              // seconds of one emission cycle
        bool loop = true;                   // cycles repeat
        float startDelay = 0.0f;            // seconds before emission begins
        float startLifetime = 5.0f;         // seconds a particle lives
        float startSpeed = 5.0f;            // units per second along the emit direction
        float startSize = 1.0f;             // particle size
        Color startColor = Color::white();  // particle colour at birth
        bool playOnAwake = true;            // play when enabled
        float simulationSpeed = 1.0f;       // time multiplier
        bool useUnscaledTime = false;       // ignore the time scale
        int32_t maxParticles = 1000;        // live particles at most
    };
    struct EmissionModule {
        bool enabled = true;         // emits over time
        float rateOverTime = 10.0f;  // particles per second
    };
    struct Particle {
        Vector3 position;                // world position
        Vector3 velocity;                // units per second
        float remainingLifetime = 0.0f;  // seconds left
        float startLifetime = 0.0f;      // seconds it had at birth
        float size = 1.0f;               // size
        Color color;                     // colour
    };

    MainModule& main() { return m_Main; }
    const MainModule& main() const { return m_Main; }
    EmissionModule& emission() { return m_Emission; }
    const EmissionModule& emission() const { return m_Emission; }

    // Starts (or resumes after a pause) emitting from the start of a cycle.
    void Play();
    // Stops emitting; with StopEmittingAndClear the live particles go too, else they live out.
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes emission and particles.
    void Pause();
    // Removes every live particle.
    void Clear();
    // Emits count particles at once, whether playing or not.
    void Emit(int32_t count);
    // Runs the system for t seconds at once and leaves it paused; restart first clears and rewinds.
    void Simulate(float t, bool restart = true);

    bool isPlaying() const { return m_State == State::Playing; }
    bool isPaused() const { return m_State == State::Paused; }
    // Not playing and no particle alive.
    bool isStopped() const { return m_State == State::Stopped && m_Particles.empty(); }
    bool isEmitting() const { return m_State == State::Playing && m_Emitting; }
    int32_t particleCount() const { return static_cast<int32_t>(m_Particles.size()); }
    const std::vector<Particle>& particles() const { return m_Particles; }
    // Seconds into the current cycle.
    float time() const { return m_Time; }
    void SetRandomSeed(int32_t seed) { m_Random.InitState(seed); }

    void OnEnable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    void Step(float delta);
    void Spawn(int32_t count);

    MainModule m_Main;                  // main settings
    EmissionModule m_Emission;          // emission settings
    std::vector<Particle> m_Particles;  // live particles
    State m_State = State::Stopped;     // play state
    bool m_Emitting = false;            // the current cycle still emits
    float m_Time = 0.0f;                // seconds into the cycle
    float m_Elapsed = 0.0f;             // seconds since Play (for the start delay)
    float m_EmitCarry = 0.0f;           // fractional particles owed
    RandomGenerator m_Random{0};        // per-particle variation
};

}  // namespace engine
